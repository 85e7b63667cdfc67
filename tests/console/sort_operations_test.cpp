#include "console/sort_operations.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCollator>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <ostream>
#include <set>
#include <stdexcept>

#include "console/sort_collation.h"
#include "console/ui/console_window.h"
#include "console/ui/sort_panel_view.h"
#include "qt/desktop_style.h"
#include "support/assistive_technology.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::rowsOf;
using testing::SessionParts;
using Rows = std::vector<QStringList>;

// Tests name the language whose order they expect: the machine's own locale plays no part.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// ---- The sort written out step by step, one swap at a time ------------------------------------

// The sorted list box: each value is placed in ascending order (the language order of QCollator,
// letters without regard to case, numbers as text), after the values it does not come before.
QStringList listBoxPlacing(const QStringList& values, const QLocale& locale = kEnglish) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    QStringList list;
    for (const QString& value : values) {
        qsizetype at = list.size();
        while (at > 0 && collator.compare(value, list[at - 1]) < 0) {
            --at;
        }
        list.insert(at, value);
    }
    return list;
}

// Descending: for i from 1 to Rows/2, swap item i-1 with item Rows-1-i.
void listReversal(QStringList& list, int rows) {
    for (int i = 1; i <= rows / 2; ++i) {
        list.swapItemsAt(i - 1, rows - 1 - i);
    }
}

int firstRowHolding(const Rows& m, int k, const QString& key, int from) {
    for (int row = from; row < static_cast<int>(m.size()); ++row) {
        if (m[static_cast<std::size_t>(row)][k] == key) {
            return row;
        }
    }
    ADD_FAILURE() << "key not found: " << key.toStdString();
    return static_cast<int>(m.size()) - 1;
}

// The merge: for each row r, save it in the row buffer, find the row i at or below r holding the
// list's item r-1 in column k (searching from the top again after each row above r), copy row i
// to row r and the buffer to row i.
void swappingMerge(Rows& m, int k, const QStringList& list) {
    const int rows = static_cast<int>(m.size());
    for (int r = 1; r <= rows - 1; ++r) {
        const QStringList buffer = m[static_cast<std::size_t>(r)];
        const QString& key = list[r - 1];
        int i = firstRowHolding(m, k, key, 1);
        while (i < r) {
            i = firstRowHolding(m, k, key, i + 1);
        }
        m[static_cast<std::size_t>(r)] = m[static_cast<std::size_t>(i)];
        m[static_cast<std::size_t>(i)] = buffer;
    }
}

// ---- Fixture -----------------------------------------------------------------------------------

class SortTest : public ::testing::Test, protected SessionParts {
protected:
    SortTest() { panel_.collation = kEnglish; }

    void load(const Rows& rows) {
        testing::setRows(grid_, rows);
        windows_.log.clear();
    }

    // Sorts on field `field` (1-based) and answers the merge question.
    void sortOn(int field, int answer) {
        services_.answerMsgBox(answer);
        SortOperations::sortOnField(session_, console_, panel_, field - 1);
    }

    QStringList column(int col) const {
        QStringList texts;
        for (int r = 0; r < grid_.rows(); ++r) {
            texts << grid_.textAt(r, col);
        }
        return texts;
    }

    ConsoleModel console_;
    FlexGrid& grid_ = console_.CCost;
    SortPanel panel_;
};

// Record identifiers name the records, so a merged matrix shows where each went.
const Rows kCities = {
    {"", "City", "Count"},     {"R1", "oslo", "10"}, {"R2", "Bergen", "9"},
    {"R3", "aalesund", "100"}, {"R4", "Oslo", "2"},
};

// ---- Preview order -----------------------------------------------------------------------------

TEST(SortPreviewTest, OrdersTextWithoutRegardToCaseAndNumbersAsText) {
    struct Case {
        const char* what;
        QStringList values;
        bool descending;
        QStringList expected;
    };
    const Case cases[] = {
        {"letters without regard to case", {"b", "C", "a"}, false, {"a", "b", "C"}},
        {"numbers as text", {"9", "10", "100", "2", "-1"}, false, {"-1", "10", "100", "2", "9"}},
        {"case variants keep their records' order",
         {"oslo", "Oslo", "OSLO", "b"},
         false,
         {"b", "oslo", "Oslo", "OSLO"}},
        {"descending reverses everything, case variants included",
         {"oslo", "Oslo", "b", "a"},
         true,
         {"Oslo", "oslo", "b", "a"}},
        {"empty texts first", {"x", "", " "}, false, {"", " ", "x"}},
        {"no values", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SortOperations::previewOrder(c.values, c.descending, kEnglish), c.expected);
    }
}

// Accented letters once went after z. The order is the language's.
TEST(SortPreviewTest, AccentedLettersSortWithTheirBaseLetters) {
    const QStringList values = {"zebra", "Zulu", "ábaco", "éclair", "abaco", "Eclair", "b"};
    EXPECT_EQ(SortOperations::previewOrder(values, false, kEnglish),
              QStringList({"abaco", "ábaco", "b", "Eclair", "éclair", "zebra", "Zulu"}));
    EXPECT_EQ(SortOperations::previewOrder(values, true, kEnglish),
              QStringList({"Zulu", "zebra", "éclair", "Eclair", "b", "ábaco", "abaco"}));
}

// The C locale names no language; the neutral Unicode order stands for it, not character codes
// (which is what QCollator gives for it).
TEST(SortPreviewTest, TheCLocaleTakesTheNeutralOrderNotCharacterCodes) {
    const QStringList values = {"zebra", "Zulu", "ábaco", "éclair", "10", "9"};
    const QStringList neutral = {"10", "9", "ábaco", "éclair", "zebra", "Zulu"};
    EXPECT_EQ(SortOperations::previewOrder(values, false, QLocale::c()), neutral);
    EXPECT_EQ(SortCollation(QLocale::c()).name(), "root");
}

// Each language keeps its own rules: Swedish puts ö after z, Norwegian aa (å) after z.
TEST(SortPreviewTest, TheOrderIsTheChosenLanguages) {
    const QStringList values = {"öl", "zebra", "ol", "aalesund", "b"};
    EXPECT_EQ(SortOperations::previewOrder(values, false, kEnglish),
              QStringList({"aalesund", "b", "ol", "öl", "zebra"}));
    EXPECT_EQ(SortOperations::previewOrder(values, false, QLocale(QLocale::Swedish)),
              QStringList({"aalesund", "b", "ol", "zebra", "öl"}));
    EXPECT_EQ(SortOperations::previewOrder(values, false, QLocale(QLocale::NorwegianBokmal)),
              QStringList({"b", "ol", "zebra", "öl", "aalesund"}));
}

// The keys order texts exactly as QCollator compares them, case-insensitively, in several
// languages, on random texts of letters with and without accents, digits, blanks and
// punctuation.
TEST(SortCollationTest, KeysOrderAsQCollatorComparesCaseInsensitively) {
    const QString alphabet = QStringLiteral("aAbBzZåÅäöÖéÉñ019 -,.'\u00DF\u0130");
    QRandomGenerator random(1234);
    for (const QLocale& locale : {kEnglish, QLocale(QLocale::Swedish), QLocale(QLocale::German),
                                  QLocale(QLocale::Turkish), QLocale(QLocale::Spanish)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const SortCollation collation(locale);
        for (int round = 0; round < 2000; ++round) {
            QString texts[2];
            for (QString& text : texts) {
                const int length = static_cast<int>(random.bounded(6));
                for (int i = 0; i < length; ++i) {
                    text += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
                }
            }
            std::vector<unsigned char> a;
            std::vector<unsigned char> b;
            collation.appendKey(texts[0], a);
            collation.appendKey(texts[1], b);
            const int byKeys = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end())
                                   ? -1
                                   : (a == b ? 0 : 1);
            const int byCollator = collator.compare(texts[0], texts[1]);
            ASSERT_EQ(byKeys, byCollator < 0 ? -1 : (byCollator > 0 ? 1 : 0))
                << texts[0].toStdString() << " / " << texts[1].toStdString();
            ASSERT_EQ(collation.compare(texts[0], texts[1]), byKeys);
            // Latin-1 and UTF-16 forms of one text have one key.
            std::vector<unsigned char> again;
            const QByteArray latin = texts[0].toLatin1();
            if (QString::fromLatin1(latin) == texts[0]) {
                collation.appendKey(QLatin1StringView(latin), again);
                ASSERT_EQ(again, a);
            }
        }
    }
}

// ---- The merge ---------------------------------------------------------------------------------

// Expected orders derived by hand from the swapping rule (slot r takes the first row at
// or below r holding the list's item r-1, and the row that stood at r goes where that row was).
TEST_F(SortTest, MergeGivesTheOrderTheSwappingRuleGives) {
    // Values by record: R1 b, R2 a, R3 b, R4 a, R5 c, R6 b.
    const Rows matrix = {{"", "Key"}, {"R1", "b"}, {"R2", "a"}, {"R3", "b"},
                         {"R4", "a"}, {"R5", "c"}, {"R6", "b"}};
    struct Case {
        const char* derivation;
        bool descending;
        QStringList identifiers;
    };
    const Case cases[] = {
        // Ascending, list a a b b b c. Rows hold R1 R2 R3 R4 R5 R6.
        // r=1 a: first a is row 2 (R2); swap 1,2: R2 R1 R3 R4 R5 R6.
        // r=2 a: first a at or below 2 is row 4 (R4); swap 2,4: R2 R4 R3 R1 R5 R6.
        // r=3 b: row 3 holds b (R3), stays. r=4 b: row 4 holds b (R1), stays.
        // r=5 b: first b at or below 5 is row 6 (R6); swap 5,6: R2 R4 R3 R1 R6 R5.
        // R1 came before R3, and ends after it.
        {"ascending", false, {"", "R2", "R4", "R3", "R1", "R6", "R5"}},
        // Descending, list c b b b a a.
        // r=1 c: row 5 (R5); swap 1,5: R5 R2 R3 R4 R1 R6.
        // r=2 b: first b at or below 2 is row 3 (R3); swap 2,3: R5 R3 R2 R4 R1 R6.
        // r=3 b: first b at or below 3 is row 5 (R1); swap 3,5: R5 R3 R1 R4 R2 R6.
        // r=4 b: row 6 (R6); swap 4,6: R5 R3 R1 R6 R2 R4. r=5 a, r=6 a: rows 5, 6 stay.
        {"descending", true, {"", "R5", "R3", "R1", "R6", "R2", "R4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.derivation);
        load(matrix);
        panel_.descending = c.descending;
        sortOn(1, kYes);
        EXPECT_EQ(column(0), c.identifiers);
    }
}

TEST_F(SortTest, MergeMatchesValuesExactlyWhileTheListIgnoresCase) {
    // List a A B b (records 1, 3, 2, 4). r=1 a: row 1 (R1). r=2 A: the first row holding exactly
    // A is row 3 (R3); swap 2,3: R1 R3 R2 R4. r=3 B: row 3 (R2). r=4 b: row 4 (R4).
    load({{"", "Key"}, {"R1", "a"}, {"R2", "B"}, {"R3", "A"}, {"R4", "b"}});
    sortOn(1, kYes);
    EXPECT_EQ(column(0), QStringList({"", "R1", "R3", "R2", "R4"}));
    EXPECT_EQ(column(1), QStringList({"Key", "a", "A", "B", "b"}));
}

// The merge against the step-by-step swapping above, on many small random matrices whose sort field
// repeats values, case variants, numbers and empty texts.
TEST_F(SortTest, MergeEqualsStepByStepSwappingOnRandomMatrices) {
    const QStringList values = {"a", "A", "b", "B", "ab", "Ab", "", "10", "9", "á", "Á", "z"};
    QRandomGenerator random(4711);
    for (int round = 0; round < 3000; ++round) {
        const int records = round < 2950 ? static_cast<int>(random.bounded(13))
                                         : static_cast<int>(random.bounded(100, 300));
        const int fields = static_cast<int>(random.bounded(1, 4));
        const int distinct = static_cast<int>(random.bounded(1, static_cast<int>(values.size())));
        Rows matrix(static_cast<std::size_t>(records) + 1);
        for (int c = 0; c <= fields; ++c) {
            matrix[0] << QStringLiteral("F%1").arg(c);
        }
        for (int r = 1; r <= records; ++r) {
            QStringList& row = matrix[static_cast<std::size_t>(r)];
            row << QStringLiteral("R%1").arg(r);
            for (int c = 1; c <= fields; ++c) {
                row << values[random.bounded(distinct)];
            }
        }
        const int field = static_cast<int>(random.bounded(1, fields + 1));
        const bool descending = random.bounded(2) == 1;

        QStringList keys;
        for (int r = 1; r <= records; ++r) {
            keys << matrix[static_cast<std::size_t>(r)][field];
        }
        QStringList list = listBoxPlacing(keys);
        if (descending) {
            listReversal(list, records + 1);
        }
        Rows expected = matrix;
        swappingMerge(expected, field, list);

        load(matrix);
        panel_.descending = descending;
        sortOn(field, kYes);
        ASSERT_EQ(panel_.preview.toStringList(), list) << "round " << round;
        ASSERT_EQ(rowsOf(grid_), expected) << "round " << round;
    }
}

// Keys that agree beyond the first bytes the sort compares as numbers (long codes that differ
// at their end), and one word in more spellings than the merge tells apart by a short list.
TEST_F(SortTest, MergeEqualsStepByStepSwappingForLongKeysAndManySpellings) {
    QStringList values;
    for (const char* end : {"7", "70", "07", "7a", "7A", ""}) {
        values << QStringLiteral("Customer account number 000123-%1").arg(QLatin1String(end));
    }
    // Every spelling of "bergen" by case: 64 texts the order does not tell apart.
    for (int mask = 0; mask < 64; mask += 3) {
        QString word = QStringLiteral("bergen");
        for (int i = 0; i < 6; ++i) {
            if ((mask >> i & 1) != 0) {
                word[i] = word[i].toUpper();
            }
        }
        values << word;
    }
    QRandomGenerator random(2024);
    for (int round = 0; round < 60; ++round) {
        const int records = static_cast<int>(random.bounded(40, 400));
        Rows matrix{{"", "Key", "Other"}};
        QStringList keys;
        for (int r = 1; r <= records; ++r) {
            keys << values[random.bounded(static_cast<int>(values.size()))];
            matrix.push_back({QStringLiteral("R%1").arg(r), keys.back(), QString::number(r)});
        }
        const bool descending = round % 2 == 1;
        QStringList list = listBoxPlacing(keys);
        if (descending) {
            listReversal(list, records + 1);
        }
        Rows expected = matrix;
        swappingMerge(expected, 1, list);

        load(matrix);
        panel_.descending = descending;
        sortOn(1, kYes);
        ASSERT_EQ(panel_.preview.toStringList(), list) << "round " << round;
        ASSERT_EQ(rowsOf(grid_), expected) << "round " << round;
    }
}

TEST(SortMergeOrderTest, RefusesAPreviewThatIsNotTheFieldsValues) {
    EXPECT_THROW(SortOperations::mergeOrder({"a", "b"}, {"a", "a"}), std::invalid_argument);
    EXPECT_THROW(SortOperations::mergeOrder({"a", "b"}, {"a"}), std::invalid_argument);
    EXPECT_THROW(SortOperations::mergeOrder({"a"}, {"A"}), std::invalid_argument);
    EXPECT_EQ(SortOperations::mergeOrder({}, {}), std::vector<int>());
}

// ---- Sorting on a field ------------------------------------------------------------------------

TEST_F(SortTest, YesMergesWholeRecordsBehindTheHiddenConsole) {
    load(kCities);
    sortOn(1, kYes);
    EXPECT_EQ(panel_.preview.toStringList(), QStringList({"aalesund", "Bergen", "oslo", "Oslo"}));
    EXPECT_EQ(rowsOf(grid_), Rows({{"", "City", "Count"},
                                   {"R3", "aalesund", "100"},
                                   {"R2", "Bergen", "9"},
                                   {"R1", "oslo", "10"},
                                   {"R4", "Oslo", "2"}}));
    const std::vector<testing::ServiceCall> asked = services_.callsOf(QStringLiteral("msgBox"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Merge the sort into existing database?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Continue with Merge?"));
    EXPECT_EQ(asked[0].buttons, Buttons::YesNo);
    EXPECT_EQ(asked[0].icon, Icon::None);
    EXPECT_EQ(windows_.log, QStringList({"consoleHidden", "consoleVisible"}));
    EXPECT_FALSE(services_.isBusy());
    EXPECT_TRUE(panel_.shown);
}

TEST_F(SortTest, NumbersAreSortedAsTextAndDescendingReversesTheRecords) {
    load(kCities);
    SortOperations::chooseDescending(panel_);
    sortOn(2, kYes);
    EXPECT_EQ(panel_.preview.toStringList(), QStringList({"9", "2", "100", "10"}));
    EXPECT_EQ(column(0), QStringList({"", "R2", "R4", "R3", "R1"}));
}

TEST_F(SortTest, NoLeavesTheMatrixAsItWasAndThePreviewShown) {
    load(kCities);
    sortOn(1, kNo);
    EXPECT_EQ(rowsOf(grid_), kCities);
    EXPECT_EQ(panel_.preview.toStringList(), QStringList({"aalesund", "Bergen", "oslo", "Oslo"}));
    EXPECT_TRUE(windows_.log.isEmpty());
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(SortTest, ThePreviewIsOnScreenBeforeTheQuestion) {
    load(kCities);
    services_.answerMsgBox(kNo);
    QStringList seen;
    std::size_t questionsBefore = 99;
    SortOperations::sortOnField(session_, console_, panel_, 0, [&] {
        seen = panel_.preview.toStringList();
        questionsBefore = services_.callsOf(QStringLiteral("msgBox")).size();
    });
    EXPECT_EQ(seen, QStringList({"aalesund", "Bergen", "oslo", "Oslo"}));
    EXPECT_EQ(questionsBefore, 0u);
}

TEST_F(SortTest, ColoursStayWithTheirCells) {
    load(kCities);
    grid_.setBackColorAt(1, 1, CellColor::Mark);
    grid_.setBackColorAt(4, 2, CellColor::Found);
    sortOn(1, kYes);
    EXPECT_EQ(grid_.backColorAt(1, 1), CellColor::Mark);
    EXPECT_EQ(grid_.backColorAt(4, 2), CellColor::Found);
    EXPECT_FALSE(grid_.hasOwnBackColor(3, 1));
}

TEST_F(SortTest, AMatrixWithoutRecordsGivesAnEmptyPreviewAndChangesNothing) {
    load({{"", "City"}});
    sortOn(1, kYes);
    EXPECT_TRUE(panel_.preview.isEmpty());
    EXPECT_EQ(rowsOf(grid_), Rows({{"", "City"}}));
}

TEST_F(SortTest, AMatrixWiderThanTheRowBufferIsSortedWhole) {
    Rows matrix(3);
    for (int c = 0; c < 260; ++c) {
        matrix[0] << QStringLiteral("F%1").arg(c);
        matrix[1] << QStringLiteral("z%1").arg(c);
        matrix[2] << QStringLiteral("a%1").arg(c);
    }
    load(matrix);
    sortOn(1, kYes);
    EXPECT_EQ(rowsOf(grid_), Rows({matrix[0], matrix[2], matrix[1]}));
}

TEST_F(SortTest, AFieldNoLongerInTheMatrixPreviewsNothingAndAsksNothing) {
    load(kCities);
    SortOperations::open(console_, panel_);
    grid_.setCols(2);  // the field list still names Count
    panel_.preview = {"left", "over"};
    SortOperations::sortOnField(session_, console_, panel_, 1);
    EXPECT_TRUE(panel_.preview.isEmpty());
    EXPECT_TRUE(services_.callsOf(QStringLiteral("msgBox")).empty());
    EXPECT_EQ(column(0), QStringList({"", "R1", "R2", "R3", "R4"}));
}

// ---- Opening, order and exit
// ---------------------------------------------------------------------

TEST_F(SortTest, OpeningListsTheFieldsAndChoosesAscending) {
    load({{"corner", "City", "", "Count"}, {"R1", "x", "y", "z"}});
    panel_ = {false, false, true, {"old"}, {"old preview"}, kEnglish};
    SortOperations::open(console_, panel_);
    EXPECT_TRUE(panel_.shown);
    EXPECT_TRUE(panel_.ascending);
    EXPECT_FALSE(panel_.descending);
    EXPECT_EQ(panel_.fields, QStringList({"City", "", "Count"}));
    EXPECT_TRUE(panel_.preview.isEmpty());

    SortOperations::chooseDescending(panel_);
    EXPECT_FALSE(panel_.ascending);
    EXPECT_TRUE(panel_.descending);
    SortOperations::chooseAscending(panel_);
    EXPECT_TRUE(panel_.ascending);
    EXPECT_FALSE(panel_.descending);
}

TEST_F(SortTest, ExitHidesThePanelUnselectsBothOrdersAndFocusesTheGrid) {
    load(kCities);
    SortOperations::open(console_, panel_);
    sortOn(1, kNo);
    int focused = 0;
    QObject::connect(&grid_, &FlexGrid::focusRequested, [&focused] { ++focused; });
    SortOperations::exitSort(console_, panel_);
    EXPECT_FALSE(panel_.shown);
    EXPECT_FALSE(panel_.ascending);
    EXPECT_FALSE(panel_.descending);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(panel_.preview.size(), 4) << "the preview keeps its content";
}

// ---- The controls on the console
// -----------------------------------------------------------------

class SortWindowTest : public SortTest {
protected:
    static void SetUpTestSuite() { applyDesktopStyle(); }

    SortWindowTest() {
        load(kCities);
        window_.sortPanel().panel().collation = kEnglish;
    }

    std::vector<QWidget*> sortControls() {
        return {window_.srtSort, window_.LstSort, window_.lstSorted, window_.optAscending,
                window_.optDescending};
    }

    static QStringList itemsOf(const QAbstractItemView* list) {
        QStringList items;
        const QAbstractItemModel* model = list->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            items << model->index(i, 0).data().toString();
        }
        return items;
    }

    void showWindow() {
        window_.show();
        window_.resize(1280, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void clickField(int index) {
        QListWidget* list = window_.LstSort;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(index)).center());
    }

    ConsoleWindow window_{session_, console_};
};

TEST_F(SortWindowTest, TheMenuOpensTheSortAndAClickOnAFieldSortsIt) {
    for (QWidget* control : sortControls()) {
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    }
    showWindow();
    window_.SORT->trigger();
    for (QWidget* control : sortControls()) {
        EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(window_.optAscending->isChecked());
    EXPECT_EQ(itemsOf(window_.LstSort), QStringList({"City", "Count"}));

    window_.optDescending->click();
    EXPECT_TRUE(window_.optDescending->isChecked());
    EXPECT_FALSE(window_.optAscending->isChecked());
    services_.answerMsgBox(kYes);
    clickField(0);
    EXPECT_EQ(itemsOf(window_.lstSorted), QStringList({"Oslo", "oslo", "Bergen", "aalesund"}));
    EXPECT_EQ(column(0), QStringList({"", "R4", "R1", "R2", "R3"}));
    EXPECT_FALSE(window_.LstSort->isHidden());

    window_.optExitSort->click();
    for (QWidget* control : sortControls()) {
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    }
    EXPECT_FALSE(window_.optAscending->isChecked());
    EXPECT_FALSE(window_.optDescending->isChecked());
    EXPECT_FALSE(window_.optExitSort->isChecked());
}

// A screen reader chooses an option with its toggle action, which never clicks it.
TEST_F(SortWindowTest, TheOrderIsChosenThroughAssistiveTechnology) {
    showWindow();
    window_.SORT->trigger();
    testing::doAccessibleAction(window_.optDescending, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(window_.optDescending->isChecked());
    EXPECT_FALSE(window_.optAscending->isChecked());
    services_.answerMsgBox(kNo);
    clickField(0);
    EXPECT_EQ(itemsOf(window_.lstSorted), QStringList({"Oslo", "oslo", "Bergen", "aalesund"}));
}

TEST_F(SortWindowTest, ReturnOnTheFieldListSortsTheCurrentField) {
    showWindow();
    window_.cmdSort->click();
    window_.LstSort->setCurrentRow(1);
    services_.answerMsgBox(kNo);
    QTest::keyClick(window_.LstSort, Qt::Key_Return);
    EXPECT_EQ(itemsOf(window_.lstSorted), QStringList({"10", "100", "2", "9"}));
}

// The preview is shown in five columns. Items run down a column and on
// into the next; five columns share the list's width.
TEST_F(SortWindowTest, ThePreviewIsShownInFiveColumns) {
    Rows matrix = {{"", "Word"}};
    for (int r = 1; r <= 60; ++r) {
        matrix.push_back(
            {QStringLiteral("R%1").arg(r), QStringLiteral("w%1").arg(r, 2, 10, QLatin1Char('0'))});
    }
    load(matrix);
    showWindow();
    window_.SORT->trigger();
    services_.answerMsgBox(kNo);
    clickField(0);
    QListView* list = window_.lstSorted;
    ASSERT_EQ(list->model()->rowCount(), 60);
    EXPECT_EQ(window_.lstSorted->columns(), 5);
    const int width = list->viewport()->width();
    std::set<int> lefts;
    for (int i = 0; i < 60; ++i) {
        const QRect rect = list->visualRect(list->model()->index(i, 0));
        EXPECT_EQ(rect.width(), width / 5) << i;
        if (rect.left() >= 0 && rect.right() < width) {
            lefts.insert(rect.left());
        }
    }
    EXPECT_EQ(lefts.size(), 5u) << "columns in view";
    // Down the first column, then on into the second.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const QRect second = list->visualRect(list->model()->index(1, 0));
    EXPECT_EQ(second.left(), first.left());
    EXPECT_GT(second.top(), first.top());
}

TEST_F(SortWindowTest, Screenshot) {
    showWindow();
    window_.SORT->trigger();
    services_.answerMsgBox(kNo);
    clickField(0);
    QDir().mkpath(QStringLiteral("/tmp/issue5-shots"));
    EXPECT_TRUE(window_.grab().save(QStringLiteral("/tmp/issue5-shots/sort_panel.png")));
}

}  // namespace
}  // namespace vorn
