// The password file: its stored item and the check of a typed password against it, plain or
// hashed (a hash names its own cost, which must not be taken on trust).
#include "scratch_drive.h"
#include "start/password_lock.h"
#include "workspace/sequential_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::SequentialFiles files;
    const vorn::fuzz::ScratchDrive& scratch = vorn::fuzz::scratch();
    scratch.put(vorn::PasswordLock::kReadPath, data, size);
    vorn::PasswordLock lock(scratch.drive(), files, vorn::PasswordLock::minimalCost());
    lock.verify(QStringLiteral("secret"));
    return 0;
}
