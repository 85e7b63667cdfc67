#pragma once

#include <QString>
#include <array>

namespace vorn {

class Drive;

// The cipher constants of the Encrypt operations: entry k serves the character at position k of
// a cell (entry 0 is never used). All values lie in 128..255, so a printable character never
// turns into a quote, a comma or a line end. Once data has been enciphered with them they must
// never change.
using KeyTableArray = std::array<QString, 110>;

// Where an installation keeps its key table, one whole number per item.
inline constexpr const char* kKeyTablePath = "\\VORN\\Settings\\KeyTable.txt";

KeyTableArray defaultKeyTable();
// The installation's table, or the default one when the setting is missing or not exactly 110
// whole numbers in 0..255.
KeyTableArray loadKeyTable(const Drive& drive);

}  // namespace vorn
