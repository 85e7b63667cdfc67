/*
 * Builds the Encrypt key table, either from built-in values or from the installation's settings
 * file read item by item with file number 1. Any item that is not a whole number in 0..255, a read
 * failure, or a further non-blank item after the 110th makes the whole default table the result,
 * so file entries and defaults are never mixed.
 */
#include "workspace/key_table.h"

#include "workspace/drive.h"
#include "workspace/sequential_files.h"

namespace vorn {

namespace {

// Built-in values, one per table entry; defaultKeyTable turns each into its decimal text.
constexpr std::array<int, 110> kDefaultKeys = {
    228, 195, 229, 153, 211, 242, 172, 235, 210, 141, 217, 238, 235, 156, 157, 195, 204, 223, 212,
    207, 195, 157, 219, 234, 249, 173, 182, 204, 238, 193, 227, 184, 184, 246, 252, 230, 251, 156,
    143, 177, 167, 197, 190, 133, 244, 143, 149, 134, 159, 177, 174, 129, 225, 200, 135, 147, 180,
    223, 158, 155, 197, 192, 209, 225, 183, 253, 249, 131, 158, 189, 192, 164, 182, 199, 198, 210,
    231, 208, 247, 187, 249, 133, 170, 144, 151, 215, 250, 181, 133, 137, 229, 173, 161, 250, 166,
    200, 155, 178, 210, 137, 244, 175, 181, 217, 183, 237, 234, 239, 250, 184};

}  // namespace

KeyTableArray defaultKeyTable() {
    KeyTableArray table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = QString::number(kDefaultKeys[i]);
    }
    return table;
}

KeyTableArray loadKeyTable(const Drive& drive) {
    SequentialFiles files;
    KeyTableArray table;
    try {
        // The path is resolved against the install drive; a FileError from opening or reading
        // lands in the catch below and yields the default table.
        files.openInput(1, drive.resolve(QString::fromLatin1(kKeyTablePath)));
        for (QString& entry : table) {
            bool ok = false;
            const int value = files.inputItem(1).trimmed().toInt(&ok);
            if (!ok || value < 0 || value > 255) {
                return defaultKeyTable();
            }
            // Stored by re-formatting the parsed value, so an item such as " 07 " is kept as "7".
            entry = QString::number(value);
        }
        // Trailing blank lines are fine; another number means the file is not a key table.
        while (!files.atEnd(1)) {
            if (!files.inputItem(1).trimmed().isEmpty()) {
                return defaultKeyTable();
            }
        }
    } catch (const FileError&) {
        return defaultKeyTable();
    }
    return table;
}

}  // namespace vorn
