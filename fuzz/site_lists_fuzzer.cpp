// The search-engine and favourites lists.
#include "navigator/site_lists.h"
#include "scratch_drive.h"
#include "workspace/sequential_files.h"

// Writes each input as the engines list and reads it back; the answer is dropped, so only crashes
// and sanitizer reports count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::SequentialFiles files;
    const QString path = vorn::fuzz::scratch().put(vorn::SiteLists::kEnginesPath, data, size);
    const std::optional<QStringList> entries = vorn::SiteLists::read(files, path);
    (void)entries;
    return 0;
}
