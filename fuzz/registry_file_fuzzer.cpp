// The registry stand-in: keys, values and dword values.
#include "scratch_drive.h"
#include "workspace/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Puts the fuzz input where the registry file is expected.
    const QString path = vorn::fuzz::scratch().put(vorn::RegistryFile::kPath, data, size);
    const vorn::RegistryFile registry(path);
    // The result is discarded: only a crash or hang while reading counts as a finding.
    const std::optional<QString> value =
        registry.read(QString::fromLatin1(vorn::RegistryFile::kSysInfoKey),
                      QString::fromLatin1(vorn::RegistryFile::kSysInfoValue));
    (void)value;
    return 0;
}
