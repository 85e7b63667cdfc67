#pragma once

#include <QIcon>

namespace vorn {

// The programs' icons, drawn rather than shipped so they stay sharp at every size.
QIcon tabrixIcon();
QIcon webrovaIcon();

}  // namespace vorn
