#pragma once

#include <QString>
#include <optional>

#include "workspace/history.h"

namespace vorn {

struct Session;

// A load, import or new matrix that replaces the console's matrix, as one step the user can
// undo. Made before the console is filled: it takes the state to go back to, which is the
// console's own when one is loaded, or the one the last console left when it closed (nothing
// when no matrix was there before). done() records the step once the new matrix is in.
class MatrixReplacement {
public:
    MatrixReplacement(Session& session, QString what);
    void done();

private:
    Session& session_;
    QString what_;
    std::optional<MatrixState> before_;
};

}  // namespace vorn
