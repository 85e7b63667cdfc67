#pragma once

#include <QString>
#include <optional>

namespace vorn {

class Drive;

// Linux has no registry; the few machine values the programs read (where the system
// information tool is) live in a small read-only text file of the drive:
//
//   [SOFTWARE\Microsoft\Shared Tools\MSINFO]
//   PATH=/usr/bin/hardinfo
//
// Key and value names compare without regard to case. A value written as dword:0000001F reads
// as hexadecimal text "&h1f", as a 32-bit registry value does.
class RegistryFile {
public:
    static constexpr const char* kPath = "\\VORN\\Settings\\Registry.txt";
    static constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    static constexpr const char* kSysInfoValue = "PATH";

    explicit RegistryFile(QString localPath) : path_(std::move(localPath)) {}

    std::optional<QString> read(const QString& key, const QString& valueName) const;

    // Writes the file on first start, naming the first system information program found on
    // PATH; an existing file is left alone.
    static void seed(const Drive& drive);

private:
    QString path_;
};

}  // namespace vorn
