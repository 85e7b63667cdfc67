// A thought file, read into lines for the pad.
#include "scratch_drive.h"
#include "thoughts/thought_folder.h"

// Writes each input as a thought file on the shared scratch drive, then reads it into lines by the
// same bare name; the answer is dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vorn::fuzz::ScratchDrive& scratch = vorn::fuzz::scratch();
    scratch.put("c:\\vorn\\thoughts\\04-01-2009134530.txt", data, size);
    const vorn::ThoughtFolder folder(scratch.drive());
    const std::optional<QStringList> lines = folder.lines(QStringLiteral("04-01-2009134530.txt"));
    (void)lines;
    return 0;
}
