#pragma once

#include <QDir>
#include <QString>

#include "doubles/quiet_services.h"
#include "doubles/recording_windows.h"
#include "workspace/drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::testing {

// A whole session with nothing outside: messages are answered OK, windows only recorded, the
// drive is `driveRoot` (the temporary folder unless given).
struct QuietSession {
    explicit QuietSession(const QString& driveRoot = QDir::tempPath()) : drive(driveRoot) {}

    Workspace ws;
    QuietServices services;
    Drive drive;
    SequentialFiles files;
    RecordingWindows windows;
    InfoWindows info;
    Session session{ws, services, drive, files, windows, info};
    ConsoleModel& console = windows.loadConsole();
};

}  // namespace vorn::testing
