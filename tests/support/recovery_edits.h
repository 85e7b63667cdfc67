#pragma once

#include <QString>

#include "workspace/text_matrix.h"

namespace vorn::testing {

// The cells the recovery tests' child types, one after another, into a new matrix of 25 x 10
// grid cells: each edit's text names it, and later edits overwrite earlier ones.
struct RecoveryEdit {
    int row = 0;
    int col = 0;
    QString text;
};

inline RecoveryEdit recoveryEdit(int index) {
    return {1 + index % 24, 1 + (index / 24) % 9, QStringLiteral("e%1").arg(index)};
}

// The texts of the new matrix after the first `count` edits.
inline TextMatrix afterRecoveryEdits(int count) {
    TextMatrix texts(25, 10);
    for (int i = 0; i < count; ++i) {
        const RecoveryEdit edit = recoveryEdit(i);
        texts.set(edit.row, edit.col, edit.text);
    }
    return texts;
}

}  // namespace vorn::testing
