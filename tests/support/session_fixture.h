#pragma once

#include "doubles/recording_windows.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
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
};

}  // namespace vorn::testing
