#pragma once

#include "doubles/recording_windows.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "workspace/console_model.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::testing {

// Everything a Session refers to, owned together so a fixture gets a whole session by deriving
// from this. The members carry the fixture-member names, so a test body reads the same whether
// it sits in such a fixture or declares the parts itself.
struct SessionParts {
    explicit SessionParts(TempDrive::Contents contents = TempDrive::Contents::Empty)
        : drive_(contents) {}

    TempDrive drive_;
    Workspace ws_;
    ScriptedServices services_;
    SequentialFiles files_;
    RecordingWindows windows_;
    InfoWindows info_;
    Session session_{ws_, services_, drive_.drive(), files_, windows_, info_};

    // A console, an initial matrix, identifiers, clipboards and a bookmark from an earlier load:
    // what a failed import must leave as it was. The window log starts empty afterwards.
    void holdEarlierMatrix() {
        FlexGrid& grid = windows_.loadConsole().CCost;
        grid.resize(3, 3);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                grid.setTextAt(r, c, QStringLiteral("old%1%2").arg(r).arg(c));
            }
        }
        grid.setCurrentCell(2, 1);
        ws_.InitRows = 3;
        ws_.InitFields = 2;
        ws_.InitMatrix.resize(4, 4);
        ws_.InitMatrix.set(1, 1, QStringLiteral("kept"));
        ws_.RecordIds = {"", "r1", "r2"};
        ws_.FieldIds = {"", "f1", "f2"};
        Workspace::resizeClip(ws_.FieldClip, 3);
        Workspace::resizeClip(ws_.RecordClip, 2);
        ws_.BookmarkTaken = true;
        ws_.BookRows = 3;
        ws_.BookCols = 3;
        ws_.BookMatrix.resize(3, 3);
        ws_.BookMatrix.set(1, 1, QStringLiteral("booked"));
        windows_.log.clear();
    }
};

}  // namespace vorn::testing
