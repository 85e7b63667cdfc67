#pragma once

namespace vorn::cli {

// tabrix-cli's exit statuses, the same for every command: scripts tell a fault in their own call
// (2) from a fault in the data or a file they handed over (1).
enum ExitStatus : int {
    kDone = 0,
    kBadData = 1,  // an input that cannot be read or used, an output that cannot be written
    kMisused = 2,  // an unknown command, option or field, a missing or out-of-range value
};

}  // namespace vorn::cli
