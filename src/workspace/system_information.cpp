/*
 * Starts the system information tool through the services: first the command line stored under
 * RegistryFile's key, else MSINFO32.EXE in the shared tools folder; a message box tells the user
 * when neither starts.
 */
#include "workspace/system_information.h"

#include <QFileInfo>
#include <optional>

#include "workspace/drive.h"
#include "workspace/registry_file.h"
#include "workspace/services.h"

namespace vorn {

void startSystemInformation(Services& services, const Drive& drive) {
    const std::optional<QString> command =
        services.registryRead(QString::fromLatin1(RegistryFile::kSysInfoKey),
                              QString::fromLatin1(RegistryFile::kSysInfoValue));
    if (command && !command->trimmed().isEmpty()) {
        // A stored command that fails to start goes straight to the message, because the shared
        // tools folder is tried only when no command is stored.
        if (services.startProgram(*command, WindowStyle::NormalFocus)) {
            return;
        }
    } else if (const std::optional<QString> folder = services.registryRead(
                   QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                   QStringLiteral("MSINFO"))) {
        // An absolute folder without backslashes is a native path and is used as it is; any other
        // folder is taken as a Windows path and goes through drive.resolve.
        const QString program =
            QFileInfo(*folder).isAbsolute() && !folder->contains(QLatin1Char('\\'))
                ? *folder + QStringLiteral("/MSINFO32.EXE")
                : drive.resolve(*folder + QStringLiteral("\\MSINFO32.EXE"));
        if (QFileInfo(program).isFile() &&
            services.startProgram(QStringLiteral("\"%1\"").arg(program),
                                  WindowStyle::NormalFocus)) {
            return;
        }
    }
    services.msgBox(QStringLiteral("System Information Is Unavailable At This Time"), Buttons::Ok,
                    Icon::None, QString());
}

}  // namespace vorn
