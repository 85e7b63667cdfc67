// The information texts shown in message boxes, read item by item up to "<EOF>".
#include "scratch_drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::SequentialFiles files;
    const QString path = vorn::fuzz::scratch().put("\\VORN\\Text\\Info.txt", data, size);
    const vorn::InfoReading reading = vorn::readInformation(path, files);
    (void)reading;
    return 0;
}
