#pragma once

#include <QString>

namespace vorn {

// Where a file dialog opens for the initial name a request gives: a name with a folder ("the
// drive's VORN/Icons/*.*", a proposed file) opens in that folder when it exists; a bare pattern
// or a folder that is gone opens where the user last chose a file, else in the home folder. A
// file name without wildcards is proposed as the choice.
struct DialogStart {
    QString folder;
    QString proposedName;  // empty: none
};
DialogStart dialogStart(const QString& initialName, const QString& lastFolder);

}  // namespace vorn
