#pragma once

#include <QIcon>
#include <QString>

namespace vorn {

// The picture on the console toolbar's button with this key: a coloured tile with a white sign
// of what the button opens (information, a die, primes, a key, a forecast, two bell curves, box
// plots, a scatter, cash bars, a sum). An unknown key gets a plain tile.
QIcon toolbarIcon(const QString& key, int size);

}  // namespace vorn
