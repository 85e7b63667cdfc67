#include "intake/native_format.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/temp_drive.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::writeBytes;

// The texts of a matrix read from a file, row by row, corner included.
std::vector<QStringList> textsOf(const NativeMatrix& matrix) {
    std::vector<QStringList> rows;
    for (int r = 0; r <= matrix.records; ++r) {
        QStringList row;
        for (int c = 0; c <= matrix.fields; ++c) {
            row << matrix.texts.at(r, c);
        }
        rows.push_back(row);
    }
    return rows;
}

// Items as the writer puts them are taken straight from the bytes, every other form through item
// input. Both kinds side by side, cut by the reader's pieces at every possible place, must read
// as item input alone reads them.
TEST(NativeFormatTest, EveryItemFormReadsTheSameWhereverThePiecesEnd) {
    const QByteArray bytes =
        "2\r\n3\r\n"
        "\"r1\"\r\n"
        "  \"\"  \r\n"                 // blanks around a quoted item, an empty one
        "\"Name\"\n"                   // a bare LF
        "\"Sum, total\",\"Note\"\r\n"  // a comma inside, a comma as separator
        "plain\r\n"                    // unquoted
        "\"He said \"\"hi\"\"\"\r\n"   // doubled quotes
        "\"Gr\xC3\xBC\xC3\x9F"
        "e\"\r\n"                           // UTF-8 below U+0100: one byte a character
        "\"\xE6\x9D\xB1\xE4\xBA\xAC\"\r\n"  // UTF-8 beyond Latin-1
        "\"caf\xE9\"\r\n"                   // not UTF-8: Windows-1252
        "\"last\"";                         // no line end at the end of the file
    const std::vector<QStringList> want = {
        {"", "Name", "Sum, total", "Note"},
        {"r1", "plain", "He said \"hi\"", QStringLiteral("Grüße")},
        {"", QStringLiteral("東京"), QStringLiteral("café"), "last"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("m.txt");
    writeBytes(path, bytes);
    for (const qsizetype piece :
         {qsizetype{1}, qsizetype{2}, qsizetype{3}, qsizetype{5}, qsizetype{7}, qsizetype{11},
          qsizetype{64}, SequentialFiles::kReadPiece}) {
        SCOPED_TRACE(piece);
        SequentialFiles files(piece);
        const std::optional<NativeMatrix> matrix = readNativeMatrix(files, path);
        ASSERT_TRUE(matrix.has_value());
        EXPECT_EQ(textsOf(*matrix), want);
        EXPECT_FALSE(files.isOpen(kNativeInputFile));
    }
}

}  // namespace
}  // namespace vorn
