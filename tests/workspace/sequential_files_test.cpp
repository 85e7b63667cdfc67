/*
 * Tests SequentialFiles, a table of numbered channels that opens files for input or output and
 * reads or writes them by item, by line or by character. It also tests FileListing and the static
 * exists and deleteFile. Item reading follows set rules: quoted items keep commas and doubled
 * quotes, unquoted ones end at a comma or line end, and leading blanks are skipped. Output does
 * not reach its target until close, so an abandoned or uncommittable output leaves the old file as
 * it was. Missing files, unopened channels and reading past the end raise FileError.
 */
#include "workspace/sequential_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "support/temp_drive.h"

namespace vorn {
namespace {

using testing::readBytes;
using testing::writeBytes;

class SequentialFilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes the content to one fixed file and reads items until atEnd. It then closes every
    // channel so the next call can reopen channel 1.
    QStringList readItems(const QByteArray& content) {
        writeBytes(path("in.txt"), content);
        files_.openInput(1, path("in.txt"));
        QStringList items;
        while (!files_.atEnd(1)) {
            items << files_.inputItem(1);
        }
        files_.closeAll();
        return items;
    }

    QTemporaryDir dir_;
    SequentialFiles files_;
};

TEST_F(SequentialFilesTest, ItemInputFollowsTheItemRules) {
    struct Case {
        const char* name;
        QByteArray content;
        QStringList items;
    };
    // Worked examples: a,b,c gives three items. In 'a  ,b' the two blanks are kept, because an
    // unquoted item is cut only at the comma. A comma right before the line end yields an empty
    // item, and a lone CR or LF ends a line just as CRLF does.
    const Case cases[] = {
        {"quoted items one per line", "\"10\"\r\n\"Cost\"\r\n", {"10", "Cost"}},
        {"quoted item keeps commas", "\"a, b,c\"\r\n", {"a, b,c"}},
        {"unquoted splits at commas", "a,b,c\r\n", {"a", "b", "c"}},
        {"leading blanks skipped", "one,  two,\t three\r\n", {"one", "two", "three"}},
        {"leading blanks before a quote", "   \"  kept inside\"\r\n", {"  kept inside"}},
        {"trailing blanks of unquoted kept", "a  ,b\r\n", {"a  ", "b"}},
        {"quoted item then comma", "\"x\",\"y\"\r\n", {"x", "y"}},
        {"blanks after closing quote", "\"x\"   ,\"y\"\r\n", {"x", "y"}},
        {"empty quoted item", "\"\"\r\n\"\"\r\n", {"", ""}},
        {"empty line is an empty item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"bare LF and CR end lines", "a\nb\rc", {"a", "b", "c"}},
        {"no final line end", "5\r\n7", {"5", "7"}},
        {"comma at line end gives an empty item", "a,\r\nb\r\n", {"a", "", "b"}},
        {"doubled quote inside quotes", "\"say \"\"hi\"\"\"\r\n", {"say \"hi\""}},
        {"unterminated quote runs to the end", "\"abc", {"abc"}},
        {"numbers stay text", "  24\r\n9\r\n", {"24", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readItems(c.content), c.items);
    }
}

// Input is read a piece at a time. Whatever the pieces, every statement sees the bytes the whole
// file has: items, lines and characters cut at any place read the same as in one piece.
TEST_F(SequentialFilesTest, PiecesOfAnySizeReadLikeTheWholeFile) {
    // The pieces are quotes, separators, each kind of line end, blanks, digits and non-ASCII byte
    // runs. In a random join, a CRLF, a doubled quote or a character can fall across the place
    // where one read piece ends.
    const QByteArray parts[] = {"\"",   "\"\"", ",",  "\r\n",  "\n",       "\r",
                                " ",    "\t",   "ab", "10.25", "\xC3\xA9", "\xF0\x9F\x98\x80",
                                "\xE9", "\xC3"};
    QRandomGenerator random(31);
    // The constructor argument sets the piece size. Statement 0, 1 and 2 select item, line and
    // character reading.
    const auto readAll = [this](const QByteArray& content, qsizetype piece, int statement) {
        writeBytes(path("in.txt"), content);
        SequentialFiles files(piece);
        files.openInput(1, path("in.txt"));
        QStringList out;
        try {
            while (!files.atEnd(1)) {
                out << (statement == 0   ? files.inputItem(1)
                        : statement == 1 ? files.lineInput(1)
                                         : files.inputChar(1));
            }
        } catch (const FileError&) {
            out << QStringLiteral("<past the end>");  // blanks after the last item
        }
        return out;
    };
    for (int round = 0; round < 300; ++round) {
        QByteArray content;
        const int length = static_cast<int>(random.bounded(1, 40));
        for (int i = 0; i < length; ++i) {
            content += parts[random.bounded(static_cast<int>(std::size(parts)))];
        }
        for (int statement = 0; statement < 3; ++statement) {
            // 1 << 20 is far more than any content here, which is at most 39 pieces of up to 5
            // bytes, so this run reads the file in one piece.
            const QStringList whole = readAll(content, 1 << 20, statement);
            for (const qsizetype piece : {1, 2, 3, 5, 8}) {
                ASSERT_EQ(readAll(content, piece, statement), whole)
                    << "statement " << statement << " piece " << piece << " content "
                    << content.toHex().toStdString();
            }
        }
    }
}

TEST_F(SequentialFilesTest, ReadingPastTheEndRaises) {
    writeBytes(path("in.txt"), "\"only\"\r\n");
    files_.openInput(1, path("in.txt"));
    EXPECT_EQ(files_.inputItem(1), "only");
    EXPECT_TRUE(files_.atEnd(1));
    // Once the last item is read, each kind of read raises FileError rather than returning empty
    // text.
    EXPECT_THROW(files_.inputItem(1), FileError);
    EXPECT_THROW(files_.lineInput(1), FileError);
    EXPECT_THROW(files_.inputChar(1), FileError);
}

TEST_F(SequentialFilesTest, MissingFilesAndBadNumbersRaise) {
    EXPECT_THROW(files_.openInput(1, path("missing.txt")), FileError);
    EXPECT_THROW(files_.openInput(1, dir_.path()), FileError);  // a folder is no file
    EXPECT_THROW(files_.openInput(3, path("missing.txt")), FileError);
    EXPECT_THROW(files_.inputItem(2), FileError);  // not open
    // A missing folder on the output path makes opening the output fail.
    EXPECT_THROW(files_.openOutput(1, path("no/such/folder/out.txt")), FileError);
}

TEST_F(SequentialFilesTest, LineAndCharacterInput) {
    writeBytes(path("in.txt"), "first, line\r\nsecond\nx\xc3\xa9");
    files_.openInput(2, path("in.txt"));
    // lineInput takes the rest of the line, comma included, and drops the CRLF. inputChar then
    // takes one character, and the next lineInput takes what remains of that line.
    EXPECT_EQ(files_.lineInput(2), "first, line");
    EXPECT_EQ(files_.inputChar(2), "s");
    EXPECT_EQ(files_.lineInput(2), "econd");
    EXPECT_EQ(files_.inputChar(2), "x");
    // The two bytes come back as one character.
    EXPECT_EQ(files_.inputChar(2), QString::fromUtf8("\xc3\xa9"));
    EXPECT_TRUE(files_.atEnd(2));
}

TEST_F(SequentialFilesTest, CharacterInputReturnsLineEnds) {
    writeBytes(path("in.txt"), "a\r\n");
    files_.openInput(1, path("in.txt"));
    EXPECT_EQ(files_.inputChar(1), "a");
    // Character reading returns CR and LF as separate characters. Line and item reading consume
    // them instead.
    EXPECT_EQ(files_.inputChar(1), "\r");
    EXPECT_EQ(files_.inputChar(1), "\n");
}

TEST_F(SequentialFilesTest, BytesThatAreNotUtf8ReadAsWindows1252) {
    // "café €5" as an older installation wrote it.
    writeBytes(path("in.txt"),
               "\"caf\xe9 \x80"
               "5\"\r\n\"\xc3\xa9t\xc3\xa9\"\r\n");
    files_.openInput(1, path("in.txt"));
    // The first item is not valid UTF-8 and is read as Windows-1252. The second item is valid
    // UTF-8 and is read as UTF-8, so one file can hold both.
    EXPECT_EQ(files_.inputItem(1), QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"
                                                     "5"));
    EXPECT_EQ(files_.inputItem(1), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
}

TEST_F(SequentialFilesTest, QuotedWriteAndLineWriterAreByteExact) {
    struct Case {
        const char* name;
        std::function<void(SequentialFiles&)> write;
        QByteArray bytes;
    };
    // writeQuoted puts the text between quotes unchanged, so an inner quote stays single, while
    // writeQuotedEscaped doubles it. Numbers go out as plain digits and printLine writes the text
    // as given. Each line ends in CRLF, and text is written as UTF-8.
    const Case cases[] = {
        {"text", [](SequentialFiles& f) { f.writeQuoted(1, "Cost"); }, "\"Cost\"\r\n"},
        {"empty text", [](SequentialFiles& f) { f.writeQuoted(1, ""); }, "\"\"\r\n"},
        {"comma kept", [](SequentialFiles& f) { f.writeQuoted(1, "a,b"); }, "\"a,b\"\r\n"},
        {"quote not doubled", [](SequentialFiles& f) { f.writeQuoted(1, "5\" pipe"); },
         "\"5\" pipe\"\r\n"},
        {"quote doubled when asked",
         [](SequentialFiles& f) { f.writeQuotedEscaped(1, "5\" pipe"); }, "\"5\"\" pipe\"\r\n"},
        {"number as plain digits", [](SequentialFiles& f) { f.writeNumber(1, 24); }, "24\r\n"},
        {"negative number", [](SequentialFiles& f) { f.writeNumber(1, -3); }, "-3\r\n"},
        {"line writer", [](SequentialFiles& f) { f.printLine(1, " x,\"y\""); }, " x,\"y\"\r\n"},
        {"utf-8", [](SequentialFiles& f) { f.writeQuoted(1, QString::fromUtf8("\xc3\xa9")); },
         "\"\xc3\xa9\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening channel 1 on the same path replaces the previous case's output.
        files_.openOutput(1, path("out.txt"));
        c.write(files_);
        files_.close(1);
        EXPECT_EQ(readBytes(path("out.txt")), c.bytes);
    }
}

TEST_F(SequentialFilesTest, WrittenItemsReadBack) {
    // The texts cover what item input treats specially: a comma, leading blanks, an empty text,
    // inner quotes and non-ASCII characters. Written with doubled quotes, each must read back
    // unchanged.
    const QStringList texts = {"plain", "with, comma", "  leading blanks",
                               "",      "say \"hi\"",  QString::fromUtf8("\xc3\xbc\xe2\x82\xac")};
    files_.openOutput(1, path("round.txt"));
    for (const QString& t : texts) {
        files_.writeQuotedEscaped(1, t);
    }
    files_.closeAll();
    files_.openInput(1, path("round.txt"));
    for (const QString& t : texts) {
        EXPECT_EQ(files_.inputItem(1), t);
    }
    EXPECT_TRUE(files_.atEnd(1));
}

TEST_F(SequentialFilesTest, AnAbandonedOutputLeavesTheOldFileUntouched) {
    writeBytes(path("keep.txt"), "\"old\"\r\n");
    files_.openOutput(2, path("keep.txt"));
    files_.writeQuoted(2, "half written");
    // Before close, the target still holds the old bytes.
    EXPECT_EQ(readBytes(path("keep.txt")), "\"old\"\r\n");
    files_.abandonAll();
    EXPECT_EQ(readBytes(path("keep.txt")), "\"old\"\r\n");
    // No other file is left behind in the folder either.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"keep.txt"});
}

TEST_F(SequentialFilesTest, CloseAllOrAbandonDropsAnOutputThatCannotBeCommitted) {
    // The same setup makes a plain closeAll fail, so the commit below really does fail.
    ASSERT_TRUE(QDir(dir_.path()).mkpath("first"));
    SequentialFiles plain;
    plain.openOutput(1, path("first/out.txt"));
    ASSERT_TRUE(QDir(path("first")).removeRecursively());
    // Removing the folder between open and close makes the commit fail, and closeAll reports that
    // by throwing.
    EXPECT_THROW(plain.closeAll(), FileError);

    writeBytes(path("in.txt"), "\"a\"\r\n");
    ASSERT_TRUE(QDir(dir_.path()).mkpath("gone"));
    files_.openInput(1, path("in.txt"));
    files_.openOutput(2, path("gone/out.txt"));
    files_.writeQuoted(2, "lost");
    ASSERT_TRUE(QDir(path("gone")).removeRecursively());
    // closeAllOrAbandon does not throw on the same failure. It also closes the input on channel 1
    // and leaves no file behind.
    EXPECT_NO_THROW(files_.closeAllOrAbandon());
    EXPECT_FALSE(files_.isOpen(1));
    EXPECT_FALSE(files_.isOpen(2));
    // The attempt to commit does not recreate the removed folder.
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"in.txt"});
}

TEST_F(SequentialFilesTest, LargeOutputIsCommittedWhole) {
    files_.openOutput(1, path("big.txt"));
    for (int i = 0; i < 100000; ++i) {
        files_.writeQuoted(1, QString::number(i));
    }
    files_.close(1);
    files_.openInput(1, path("big.txt"));
    // Every one of the 100000 items must read back in order, and input must end right after the
    // last one.
    for (int i = 0; i < 100000; ++i) {
        ASSERT_EQ(files_.inputItem(1), QString::number(i));
    }
    EXPECT_TRUE(files_.atEnd(1));
}

TEST_F(SequentialFilesTest, DeleteExistsAndListing) {
    // Names with blanks and an upper-case .TXT. The listing must match *.txt in either case, skip
    // notes.doc and give these two names in this order. After that it gives an empty name, and
    // keeps doing so on further next calls.
    writeBytes(path("04-01-2026 9 5 7.txt"), "a");
    writeBytes(path("04-02-2026 10 0 0.TXT"), "b");
    writeBytes(path("notes.doc"), "c");
    EXPECT_TRUE(SequentialFiles::exists(path("notes.doc")));
    FileListing listing;
    QStringList names;
    for (QString n = listing.first(dir_.path(), "*.txt"); !n.isEmpty(); n = listing.next()) {
        names << n;
    }
    EXPECT_EQ(names, (QStringList{"04-01-2026 9 5 7.txt", "04-02-2026 10 0 0.TXT"}));
    EXPECT_EQ(listing.next(), "");
    SequentialFiles::deleteFile(path("notes.doc"));
    EXPECT_FALSE(SequentialFiles::exists(path("notes.doc")));
    // Deleting a file that no longer exists raises FileError.
    EXPECT_THROW(SequentialFiles::deleteFile(path("notes.doc")), FileError);
}

}  // namespace
}  // namespace vorn
