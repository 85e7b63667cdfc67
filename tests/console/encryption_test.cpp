/*
 * Tests for the cell cipher and the console commands built on it, in three groups. The first
 * drives CellCipher::apply directly: each character meets the key of its position, positions wrap
 * back to entry one, key entries are parsed from text, applying twice restores the text, output
 * never holds a CSV delimiter, characters outside the code page are enciphered, earlier-version
 * ciphertext decrypts, and ciphertext survives the native file. The second uses the EncryptionTest
 * fixture to run the Encryption options on the grid of a ConsoleModel. The third opens and uses
 * the encrypt panel of a ConsoleWindow. Each fixture starts from the same three-by-three matrix,
 * with the current cell at (1, 2).
 */
#include "console/encryption.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <ostream>

#include "console/cell_cipher.h"
#include "console/ui/console_window.h"
#include "intake/native_format.h"
#include "qt/desktop_style.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/text_codec.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::rowsOf;
using testing::SessionParts;
using Rows = std::vector<QStringList>;

// Entry k holds the value given for it; the others 0, which leaves their characters alone.
KeyTableArray keysOf(std::initializer_list<std::pair<int, int>> entries) {
    // Every entry, index 0 included, starts as the text "0", so any entry not listed reads as key
    // 0.
    KeyTableArray table;
    table.fill(QStringLiteral("0"));
    for (const auto& [index, value] : entries) {
        // The table holds text rather than numbers, so the value is stored as its decimal string,
        // and the cipher parses it back.
        table[static_cast<std::size_t>(index)] = QString::number(value);
    }
    return table;
}

// Builds a string unit by unit, so an expectation can name exact UTF-16 code units, including
// U+0000 and lone surrogates, which a literal could not hold. For example, chars({0x00A5, 0x201A})
// has size 2.
QString chars(std::initializer_list<char16_t> units) {
    QString text;
    for (const char16_t unit : units) {
        text.append(QChar(unit));
    }
    return text;
}

// The 256 characters the transformation works on: one per single-byte code.
QString codePageCharacter(int code) {
    // decodeText turns one byte into its code-page character; a byte the code page leaves
    // undefined comes back as the control of the same number, as the 'e' case below expects.
    const char byte = static_cast<char>(code);
    return decodeText(&byte, 1);
}

// ---- The transformation of one text ----------------------------------------------------------

struct CipherCase {
    const char* what;
    QString plain;
    QString cipher;
};

TEST(CellCipherTest, EachCharacterMeetsTheKeyOfItsPosition) {
    // Entry 1 = 228 (E4), entry 2 = 195 (C3), entry 3 = 65 (41).
    const CellCipher cipher(keysOf({{1, 228}, {2, 195}, {3, 65}}));
    // Positions count from 1, so the first character meets entry 1, the second entry 2, and so on.
    const CipherCase cases[] = {
        {"empty stays empty", "", ""},
        {"A 41 ^ E4 = A5, the yen sign", "A", chars({0x00A5})},
        {"a 61 ^ E4 = 85, the ellipsis of the code page", "a", chars({0x2026})},
        {"and back again", chars({0x2026}), "a"},
        {"code equal to its key gives code 0", chars({0x00E4}), chars({0x0000})},
        {"e 65 ^ E4 = 81, a byte the code page leaves undefined: its own control", "e",
         chars({0x0081})},
        {"entries 2 and 3: A 41 ^ C3 = 82 (low quote), B 42 ^ 41 = 03", "AAB",
         chars({0x00A5, 0x201A, 0x0003})},
        {"a key below 128 turns a letter into a space: a 61 ^ 41 = 20", "  a",
         chars({0x00C4, 0x00E3, 0x0020})},
        {"entry 4 is 0 and leaves its character", "AAAz", chars({0x00A5, 0x201A, 0x0000, u'z'})},
    };
    for (const CipherCase& c : cases) {
        // Labels any failure with the case's description, since all cases share one EXPECT.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cipher.apply(c.plain), c.cipher);
    }
}

TEST(CellCipherTest, PositionsBeyondTheTableStartAgainWithEntryOne) {
    const CellCipher cipher(keysOf({{1, 228}, {109, 200}}));
    // The 108 'x' fill positions 1 to 108, and only the first of them meets a non-zero key. The
    // three 'A' then fall on positions 109, 110 and 111.
    const QString plain = QString(108, u'x') + QStringLiteral("AAA");
    // x 78 ^ E4 = 9C, the code of U+0153; at 109, A 41 ^ C8 = 89, the code of U+2030; at 110
    // entry 1 again, at 111 entry 2 (0).
    EXPECT_EQ(cipher.apply(plain),
              chars({0x0153}) + QString(107, u'x') + chars({0x2030, 0x00A5, u'A'}));
}

TEST(CellCipherTest, KeyEntriesAreReadAsWholeNumbersWithinAByte) {
    KeyTableArray table = keysOf({});
    // Blanks around a number are accepted, so this entry acts like a plain 228.
    table[1] = QStringLiteral(" 228 ");
    // An entry that is not a number acts as 0, and the second 'A' comes back unchanged.
    table[2] = QStringLiteral("not a number");
    // The value is brought into a byte, so entry 3 gives the same character as entry 1.
    table[3] = QStringLiteral("484");  // 484 = 256 + 228
    EXPECT_EQ(CellCipher(table).apply(QStringLiteral("AAA")), chars({0x00A5, u'A', 0x00A5}));
}

// Requires the default table to change every code at each of positions 1 to kKeyCount + 1; the
// last of these wraps to entry 1 again.
TEST(CellCipherTest, EveryCharacterOfTheCodePageComesBackAtEveryPosition) {
    const CellCipher cipher(defaultKeyTable());
    for (int code = 0; code < 256; ++code) {
        const QString character = codePageCharacter(code);
        for (int position = 1; position <= CellCipher::kKeyCount + 1; ++position) {
            // The prefix of dots moves the character to the wanted position.
            const QString plain = QString(position - 1, u'.') + character;
            const QString once = cipher.apply(plain);
            ASSERT_NE(once, plain) << "code " << code << " position " << position;
            ASSERT_EQ(cipher.apply(once), plain) << "code " << code << " position " << position;
        }
    }
}

// Any text, under any key table, comes back from being enciphered twice.
TEST(CellCipherTest, TwiceRestoresRandomTextsUnderRandomTables) {
    // A fixed seed makes every run draw the same texts and tables, so a failing round number can
    // be reproduced.
    QRandomGenerator random(20240611);
    // Draws four kinds of character: printable ASCII, a code-page character, a BMP character below
    // the surrogate range, or an emoji that takes two UTF-16 units.
    const auto randomCharacter = [&random]() -> QString {
        switch (random.bounded(4)) {
            case 0:
                return QString(QChar(static_cast<char16_t>(random.bounded(0x20, 0x7F))));
            case 1:
                return codePageCharacter(static_cast<int>(random.bounded(256)));
            case 2:
                return QString(QChar(static_cast<char16_t>(random.bounded(0x80, 0xD800))));
            default:
                return QString::fromUcs4(U"\U0001F600");
        }
    };
    for (int round = 0; round < 300; ++round) {
        KeyTableArray table;
        for (QString& entry : table) {
            entry = QString::number(random.bounded(256));
        }
        // Every third round (0, 3, 6, …) uses the default table, so it is covered alongside the
        // random ones.
        const CellCipher cipher(round % 3 == 0 ? defaultKeyTable() : table);
        QString plain;
        // Lengths run from 0 to 259, so many texts run past the end of the key table and wrap.
        const int length = static_cast<int>(random.bounded(260));
        for (int i = 0; i < length; ++i) {
            plain += randomCharacter();
        }
        ASSERT_EQ(cipher.apply(cipher.apply(plain)), plain) << "round " << round;
    }
}

// A comma, double quote, CR or LF would split or quote a cell in a comma-separated export.
bool holdsDelimiter(const QString& text) {
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\r') ||
           text.contains(u'\n');
}

// A text holding a delimiter but not one ASCII letter, digit or blank may be a cell an earlier
// version enciphered (it wrote a delimiter where an accented letter met its key): the command
// deciphers it, and enciphering the result gives the new form rather than this text again.
bool couldBeAnEarlierCell(const QString& text) {
    // The pattern is static, so it is compiled once for all the texts checked below.
    static const QRegularExpression plainCharacter(QStringLiteral("[A-Za-z0-9 ]"));
    return holdsDelimiter(text) && !text.contains(plainCharacter);
}

// Whatever the letters, an encrypted text holds no comma, double quote, CR or LF, so an
// exported file of encrypted cells reads back cell for cell; and it decrypts again.
TEST(CellCipherTest, EncryptedTextNeverHoldsADelimiter) {
    const CellCipher cipher(defaultKeyTable());
    QStringList plains{QStringLiteral("ábc"),
                       QStringLiteral("Élan"),
                       QStringLiteral("ïx"),
                       QStringLiteral("naïve, café"),
                       QStringLiteral("São Paulo, \"Brasil\""),
                       QStringLiteral("Smith, John"),
                       QStringLiteral("line one\r\nline two"),
                       QStringLiteral("Ærø\r\nÅland")};
    // Every character of the code page at every position, after letters.
    for (int code = 0; code < 256; ++code) {
        for (int position = 1; position <= CellCipher::kKeyCount + 1; ++position) {
            plains << QString(position - 1, u'x') + codePageCharacter(code);
        }
    }
    // Every text of one or two characters of the code page.
    for (int first = 0; first < 256; ++first) {
        plains << codePageCharacter(first);
        for (int second = 0; second < 256; ++second) {
            plains << codePageCharacter(first) + codePageCharacter(second);
        }
    }
    // Every word of up to three letters of the code page above ASCII (accented letters).
    QStringList accented;
    for (int code = 128; code < 256; ++code) {
        // Keeps only codes 128 to 255 that QChar counts as letters.
        if (codePageCharacter(code).at(0).isLetter()) {
            accented << codePageCharacter(code);
        }
    }
    // Pairs and triples of those letters; with n letters, this adds n² + n³ texts.
    for (const QString& a : accented) {
        for (const QString& b : accented) {
            plains << a + b;
            for (const QString& c : accented) {
                plains << a + b + c;
            }
        }
    }
    for (const QString& plain : plains) {
        const QString once = cipher.apply(plain);
        ASSERT_FALSE(holdsDelimiter(once)) << plain.toStdString() << " -> " << once.toStdString();
        // Texts that look like earlier cells are exempt from the round trip: the command deciphers
        // them into the new form, so a second apply need not return them. They must still encipher
        // without delimiters.
        if (!couldBeAnEarlierCell(plain)) {
            ASSERT_EQ(cipher.apply(once), plain) << plain.toStdString();
        }
    }
}

// Letters the code page has no byte for are enciphered too, never left readable, and come back.
TEST(CellCipherTest, CharactersOutsideTheCodePageAreEncipheredToo) {
    const CellCipher cipher(defaultKeyTable());
    // Covers non-Latin scripts, an emoji that takes a surrogate pair, a C1 control, a lone high
    // surrogate, and 150 copies of one CJK character, which is long enough to wrap the key table.
    const QString plains[] = {
        QStringLiteral("Ł"),         QStringLiteral("東京"),   QString::fromUcs4(U"🙂"),
        QStringLiteral("Łódź, 12"),  QStringLiteral("Ελλάδα"), QStringLiteral("a🙂b,\"c\""),
        chars({0x0080, u'A'}),       chars({0xD83D}),  // a C1 control; half a surrogate pair
        QString(150, QChar(0x4E2D)),
    };
    for (const QString& plain : plains) {
        SCOPED_TRACE(plain.toStdString());
        const QString once = cipher.apply(plain);
        EXPECT_FALSE(holdsDelimiter(once));
        for (const QChar ch : plain) {
            // Only characters above U+00FF are checked. A lower one may appear in the cipher as
            // the image of some other character.
            if (ch.unicode() > 0xFF) {
                EXPECT_FALSE(once.contains(ch))
                    << "left readable: U+" << std::hex << static_cast<int>(ch.unicode());
            }
        }
        EXPECT_EQ(cipher.apply(once), plain);
    }
}

// Cells the earlier version of the program enciphered (each character with its key, a comma,
// quote or line end kept in the cipher where an accented letter met its key) decrypt with the
// same command.
TEST(CellCipherTest, CellsEncipheredByTheEarlierVersionStillDecrypt) {
    // Each case pairs a plain text with the cipher an earlier version wrote for it; the same apply
    // must map the earlier form back to the plain text.
    const CellCipher cipher(defaultKeyTable());
    struct Case {
        const char16_t* plain;
        const char16_t* earlier;
    };
    const Case cases[] = {
        {u"Hello, World",
         u"\x2039\x20ac\x00f5\x00bf\x009d\x20ac\x00cb\x2026\x00e2\x00ab\x201a\x008f"},
        {u"Smith, John \"Jr\"",
         u"\x0090\x02c6\x00f0\x00a7\x0161\x20ac\x00cb\x02dc\x00e2\x00b1\x20ac\x00cb\x00be\x00d7"
         u"\x00b1"
         u"\x00ee"},
        {u"\x00e1"
         u"bc",
         u"\x0022\x2021\x00fa"},
        {u"Caf\x00e9, Paris",
         u"\x20ac\x201e\x00ff\x003a\x00de\x0152\x00bb\x00b3\x00ff\x00b0\x009d"},
        {u"\x00c9lan", u"\x000a\x2030\x00f8\x00bd"},
        {u"\x00efx", u"\x002c\x009d"},
        {u"1,234.50", u"\x00f2\x00c9\x00ab\x00e0\x00c6\x201a\x00de\x00e2"},
        {u"line one\r\nline two",
         u"\x00af\x0152\x00f7\x00b6\x00d2\x00c3\x2026\x00b7\x20ac\x00d3\x201a\x201a\x00f2\x00f8"
         u"\x00e3"
         u"\x00b8\x00a8\x00bb"},
    };
    for (const Case& c : cases) {
        // fromUtf16 reads up to the terminating zero of the char16_t literal.
        const QString plain = QString::fromUtf16(c.plain);
        SCOPED_TRACE(plain.toStdString());
        EXPECT_EQ(cipher.apply(QString::fromUtf16(c.earlier)), plain);
    }
}

// Encrypted texts may hold control characters, and those of earlier versions quotes and commas.
// Every such character, alone, between others and at either end of a cell, and whole encrypted
// texts, come back unchanged from the native file.
TEST(CellCipherTest, EncryptedCellsSurviveTheNativeFile) {
    const CellCipher cipher(defaultKeyTable());
    QStringList texts;
    for (int code = 0; code < 256; ++code) {
        const QString c = codePageCharacter(code);
        // Each code alone, between letters, doubled and beside a blank, so that trimming or
        // quoting at the cell edges would show.
        texts << c << QStringLiteral("x") + c + QStringLiteral("y") << c + c
              << c + QStringLiteral(" ") << QStringLiteral(" ") + c;
    }
    texts << cipher.apply(QStringLiteral("Smith, John \"Jr\"")) << cipher.apply(QString(250, u'e'))
          << QStringLiteral("\"") << QStringLiteral("\"\"") << QStringLiteral("\r\n")
          << QStringLiteral(",") << QString();
    for (int code = 0; code < 256; ++code) {
        // The cipher of a text made of a single character, at each of the first positions.
        texts << cipher.apply(codePageCharacter(code).repeated(8));
    }

    // One text per data cell, the identifiers encrypted as well.
    const int fields = 7;
    // Rounds up, so the last record may be part-filled. With 1,543 texts, (1543 + 6) / 7 = 221
    // records.
    const int records = static_cast<int>((texts.size() + fields - 1) / fields);
    // Row 0 holds field identifiers and column 0 holds record identifiers, which is why the grid
    // is one larger each way.
    FlexGrid grid(records + 1, fields + 1);
    for (int r = 0; r <= records; ++r) {
        for (int c = 0; c <= fields; ++c) {
            const qsizetype i = static_cast<qsizetype>(r) * fields + c;
            grid.setTextAt(
                r, c,
                r == 0 || c == 0 ? cipher.apply(QStringLiteral("Id %1").arg(i)) : texts.value(i));
        }
    }
    // The temporary directory and the file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("encrypted.txt"));
    SequentialFiles files;
    writeNativeMatrix(files, grid, path);
    const std::optional<NativeMatrix> read = readNativeMatrix(files, path);
    // readNativeMatrix gives no value when the file cannot be read back as a matrix.
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->records, records);
    ASSERT_EQ(read->fields, fields);
    for (int r = 1; r <= records; ++r) {
        ASSERT_EQ(read->recordId(r), grid.textAt(r, 0));
    }
    for (int c = 1; c <= fields; ++c) {
        ASSERT_EQ(read->fieldId(c), grid.textAt(0, c));
    }
    NativeMatrix matrix = *read;
    for (int r = 1; r <= records; ++r) {
        for (int c = 1; c <= fields; ++c) {
            ASSERT_EQ(matrix.cell(r, c), grid.textAt(r, c)) << "record " << r << " field " << c;
        }
    }
}

// ---- The options ---------------------------------------------------------------------------

class EncryptionTest : public ::testing::Test, protected SessionParts {
protected:
    // Every test starts with the default key table, the plain matrix, and the cursor on (1, 2),
    // the cell "Oslo".
    EncryptionTest() {
        ws_.KeyTable = defaultKeyTable();
        testing::setRows(grid_, kPlain);
        grid_.setCurrentCell(1, 2);
    }

    // Row 0 holds field names and column 0 holds record labels, with an empty corner.
    static inline const Rows kPlain = {
        {"", "Name", "City"},
        {"R1", "Anna", "Oslo"},
        {"R2", "Ben", "Rome"},
    };

    // The plain matrix with the listed cells enciphered.
    Rows plainWith(std::initializer_list<std::pair<int, int>> cells) const {
        Rows rows = kPlain;
        // Uses the same key table as the commands, so the expectation matches what they write.
        const CellCipher cipher(ws_.KeyTable);
        for (const auto& [r, c] : cells) {
            rows[static_cast<std::size_t>(r)][c] =
                cipher.apply(rows[static_cast<std::size_t>(r)][c]);
        }
        return rows;
    }

    std::pair<int, int> current() const { return {grid_.row(), grid_.col()}; }

    ConsoleModel console_;
    // A reference into console_. It is declared after console_, so it binds to an already built
    // member.
    FlexGrid& grid_ = console_.CCost;
};

// cells lists every cell the option must encipher; endsOn is where the cursor must be afterwards.
struct OptionCase {
    const char* name;
    void (*apply)(Session&, ConsoleModel&);
    std::vector<std::pair<int, int>> cells;
    std::pair<int, int> endsOn;
};

TEST_F(EncryptionTest, EachOptionEnciphersItsPartAndTwiceRestoresIt) {
    // The current cell is (1, 2).
    const OptionCase cases[] = {
        {"Cell", Encryption::encryptCell, {{1, 2}}, {1, 2}},
        {"Column", Encryption::encryptColumn, {{0, 2}, {1, 2}, {2, 2}}, {2, 2}},
        {"Row", Encryption::encryptRow, {{1, 0}, {1, 1}, {1, 2}}, {1, 2}},
        {"Matrix",
         Encryption::encryptMatrix,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
         {0, 2}},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets grid and cursor, since the previous case left them changed.
        testing::setRows(grid_, kPlain);
        grid_.setCurrentCell(1, 2);
        Rows expected = kPlain;
        const CellCipher cipher(ws_.KeyTable);
        for (const auto& [r, col] : c.cells) {
            expected[static_cast<std::size_t>(r)][col] =
                cipher.apply(expected[static_cast<std::size_t>(r)][col]);
        }
        c.apply(session_, console_);
        EXPECT_EQ(rowsOf(grid_), expected);
        // Guards against an expectation that happens to equal the plain matrix.
        EXPECT_NE(rowsOf(grid_), kPlain);
        EXPECT_EQ(current(), c.endsOn);
        EXPECT_FALSE(services_.isBusy());

        // Puts the cursor back so that the second run covers the same part.
        grid_.setCurrentCell(1, 2);
        c.apply(session_, console_);
        EXPECT_EQ(rowsOf(grid_), kPlain);
    }
}

TEST_F(EncryptionTest, AColumnThenTheMatrixLeavesThatColumnPlainAndTheRestEnciphered) {
    grid_.setCurrentCell(1, 1);
    // With the cursor on (1, 1), column 1 is enciphered first; the matrix pass then enciphers it a
    // second time, which restores it.
    Encryption::encryptColumn(session_, console_);
    Encryption::encryptMatrix(session_, console_);
    EXPECT_EQ(rowsOf(grid_), plainWith({{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}}));
}

TEST_F(EncryptionTest, ColoursStayAndLongTextsAreEncipheredThroughout) {
    // A cell's own background must survive, and a cell without one must not gain one.
    grid_.setBackColorAt(1, 1, CellColor::Mark);
    const QString longText = QString(150, u'e');
    grid_.setTextAt(2, 1, longText);
    Encryption::encryptMatrix(session_, console_);
    EXPECT_EQ(grid_.backColorAt(1, 1), CellColor::Mark);
    EXPECT_FALSE(grid_.hasOwnBackColor(2, 1));
    const QString enciphered = grid_.textAt(2, 1);
    EXPECT_EQ(enciphered.size(), longText.size());
    // Checks that all 150 positions, past the wrap, change the 'e'.
    EXPECT_EQ(enciphered.count(u'e'), 0) << "no position is left readable";
    Encryption::encryptMatrix(session_, console_);
    EXPECT_EQ(grid_.textAt(2, 1), longText);
}

TEST_F(EncryptionTest, AOneCellMatrixHasOnlyItsCorner) {
    // A single-cell matrix has only row 0 and column 0, so the corner is the whole matrix and the
    // cursor ends there.
    testing::setRows(grid_, {{"corner"}});
    Encryption::encryptMatrix(session_, console_);
    EXPECT_EQ(grid_.textAt(0, 0), CellCipher(ws_.KeyTable).apply(QStringLiteral("corner")));
    EXPECT_EQ(current(), std::make_pair(0, 0));
}

// ---- The panel on the console ----------------------------------------------------------------

class EncryptPanelTest : public EncryptionTest {
protected:
    // Applies the style once per suite, before any window is built.
    static void SetUpTestSuite() { applyDesktopStyle(); }

    std::vector<QWidget*> panel() {
        return {window_.frmEncrypt, window_.optCell,   window_.optColumn,
                window_.OptRow,     window_.optMatrix, window_.cmdProceed};
    }
    // isHidden reads each control's own flag, so the panel can be checked without showing the
    // window.
    bool panelShown() {
        for (QWidget* control : panel()) {
            if (control->isHidden()) {
                return false;
            }
        }
        return true;
    }
    bool panelHidden() {
        for (QWidget* control : panel()) {
            if (!control->isHidden()) {
                return false;
            }
        }
        return true;
    }

    // Built after the fixture's session and console members, which it takes by reference.
    ConsoleWindow window_{session_, console_};
};

TEST_F(EncryptPanelTest, TheMenuOpensThePanelAndAnOptionEnciphersAndClosesIt) {
    EXPECT_TRUE(panelHidden());
    window_.Encrypt->trigger();
    EXPECT_TRUE(panelShown());
    // Clicking an option applies it at once, then hides the panel and clears the option.
    window_.OptRow->click();
    EXPECT_EQ(rowsOf(grid_), plainWith({{1, 0}, {1, 1}, {1, 2}}));
    EXPECT_TRUE(panelHidden());
    EXPECT_FALSE(window_.OptRow->isChecked());
}

TEST_F(EncryptPanelTest, EncryptAloneOnlyClosesThePanel) {
    window_.Encrypt->trigger();
    // Proceeding with no option chosen only hides the panel; the grid stays plain.
    window_.cmdProceed->click();
    EXPECT_TRUE(panelHidden());
    EXPECT_EQ(rowsOf(grid_), kPlain);
}

TEST_F(EncryptPanelTest, Screenshot) {
    window_.Encrypt->trigger();
    window_.show();
    window_.resize(1280, 800);
    // Grabbing needs the window exposed on a display; the directory is created first so that the
    // saves can succeed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    QDir().mkpath(QStringLiteral("/tmp/issue5-shots"));
    EXPECT_TRUE(window_.grab().save(QStringLiteral("/tmp/issue5-shots/encrypt_panel.png")));
    EXPECT_TRUE(window_.frmEncrypt->grab().save(
        QStringLiteral("/tmp/issue5-shots/encrypt_panel_close.png")));
}

}  // namespace
}  // namespace vorn
