/*
 * Tests how the thought search picks a range of recall-list entries from two date keys and decides
 * whether a line holds the target. It also covers how hits and refusals are reported through
 * scripted message boxes. Ranges work on positions in the list's text order, not on calendar
 * dates, so a range can take in thoughts of other years.
 */
#include "thoughts/thought_search.h"

#include <gtest/gtest.h>

#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "thoughts/thought_folder.h"
#include "thoughts/thought_pad.h"

namespace vorn {
namespace {

using testing::TempDrive;

// A recall list in its text order: month, day, year, then the time digits as text.
const QStringList kNames{
    "04-01-2009134530.txt",  // 0
    "04-01-2009957.txt",     // 1
    "05-10-2008123.txt",     // 2
    "06-30-2011101010.txt",  // 3
    "07-04-2009800.txt",     // 4
    "07-04-2009900.txt",     // 5
    "12-24-2008183000.txt",  // 6
};

TEST(ThoughtRangeTest, RangeFollowsTheTextOrderOfTheNames) {
    struct Case {
        const char* begin;
        const char* end;
        ThoughtRange::Status status;
        qsizetype first;
        qsizetype last;
    };
    // Length is checked first, then the beginning, then the ending. "mm-dd-yyyy" for both yields
    // NoBeginning. An end found at or before the beginning's position, as in 04-01-2009 ..
    // 04-01-2009 or 07-04-2009 .. 04-01-2009, yields NoEnding.
    const Case cases[] = {
        // 04-01-2009 .. 07-04-2009 takes in 2008 and 2011, up to the first thought of the end.
        {"04-01-2009", "07-04-2009", ThoughtRange::Found, 0, 4},
        {"05-10-2008", "12-24-2008", ThoughtRange::Found, 2, 6},
        {"04-01-2009", "05-10-2008", ThoughtRange::Found, 0, 2},
        {"04-01-2009", "04-01-2009", ThoughtRange::NoEnding, 0, -1},
        {"07-04-2009", "04-01-2009", ThoughtRange::NoEnding, 0, -1},
        {"mm-dd-yyyy", "mm-dd-yyyy", ThoughtRange::NoBeginning, 0, -1},
        {"04-02-2009", "07-04-2009", ThoughtRange::NoBeginning, 0, -1},
        {"04-01-2009", "07-04-2010", ThoughtRange::NoEnding, 0, -1},
        {"4-1-2009", "07-04-2009", ThoughtRange::BadLength, 0, -1},
        {"04-01-2009", "07-04-2009 ", ThoughtRange::BadLength, 0, -1},
        {"", "", ThoughtRange::BadLength, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.begin) + " .. " + c.end);
        const ThoughtRange range = thoughtRange(kNames, c.begin, c.end);
        EXPECT_EQ(range.status, c.status);
        // first and last are checked only for Found.
        if (c.status == ThoughtRange::Found) {
            EXPECT_EQ(range.first, c.first);
            EXPECT_EQ(range.last, c.last);
        }
    }
    // An empty list has no beginning to find.
    EXPECT_EQ(thoughtRange({}, "04-01-2009", "07-04-2009").status, ThoughtRange::NoBeginning)
        << "the recall window closed meanwhile";
}

TEST(ThoughtRangeTest, LinesHoldTheTargetByCaseChoice) {
    struct Case {
        const char* line;
        const char* target;
        bool caseSensitive;
        bool holds;
    };
    // Case-insensitive matching folds accented and Greek capitals to their small letters but does
    // not match ß to SS.
    const Case cases[] = {
        {"Ann's Birthday", "birthday", false, true},
        {"ANN'S BIRTHDAY", "birthday", false, true},
        {"Ann's Birthday", "birthday", true, false},
        {"Ann's Birthday", "Birthday", true, true},
        {"ÉTÉ À PARIS", "été", false, true},
        {"STRASSE", "straße", false, false},
        {"ΟΔΟΣ", "οδος", false, true},
        {"誕生日のケーキ", "誕生日", false, true},
        {"", "", false, false},
        {" ", "", false, true},
        {"anything", "", true, true},
        {"birth", "birthday", false, false},
    };
    // An empty target holds in any line that is not empty but not in an empty line; a target
    // longer than the line never holds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(
            lineHolds(QString::fromUtf8(c.line), QString::fromUtf8(c.target), c.caseSensitive),
            c.holds);
    }
}

class ThoughtFindTest : public ::testing::Test {
protected:
    void write(const QString& name, const QByteArray& bytes) {
        drive_.write(QStringLiteral("\\vorn\\thoughts\\") + name, bytes);
    }
    std::optional<QStringList> find(const char* target, const char* begin, const char* end,
                                    bool caseSensitive = false) {
        // Packs the target, range keys and case choice into the query in that order. The range is
        // cut from names_, so a test fills names_ first.
        return ThoughtFinder::find(services_, folder_, names_,
                                   {QString::fromUtf8(target), begin, end, caseSensitive});
    }

    TempDrive drive_;
    ThoughtFolder folder_{drive_.drive()};
    testing::ScriptedServices services_;
    QStringList names_;
};

TEST_F(ThoughtFindTest, FindListsEachThoughtOfTheRangeOnce) {
    write("04-01-2009134530.txt", "birthday\r\nBirthday again\r\nBIRTHDAY\r\n");
    write("04-01-2009957.txt", "Happy\r\nbirth\r\nday\r\n");  // spans a line break
    write("05-10-2008123.txt", "\r\n");                       // one empty line
    write("06-30-2011101010.txt", "Birthday party\r\n");
    write("07-04-2009800.txt", "birthday\r\n");
    write("07-04-2009900.txt", "birthday, not in range\r\n");
    // names_ is filled by the same recall the pad uses, in text order.
    ThoughtPad::recall(services_, folder_, names_);
    ASSERT_EQ(names_.size(), 6);

    // The range 04-01-2009 .. 07-04-2009 covers indices 0 to 4. 957 is left out because its words
    // are split over lines, and the 900 file because it lies past the end. The first file is
    // listed once despite three matching lines.
    EXPECT_EQ(find("birthday", "04-01-2009", "07-04-2009"),
              (QStringList{"04-01-2009134530.txt", "06-30-2011101010.txt", "07-04-2009800.txt"}));
    // Case-sensitive matching drops 07-04-2009800, whose only line is lower case.
    EXPECT_EQ(find("Birthday", "04-01-2009", "07-04-2009", true),
              (QStringList{"04-01-2009134530.txt", "06-30-2011101010.txt"}));
    EXPECT_EQ(find("birthday", "04-01-2009", "05-10-2008"), QStringList{"04-01-2009134530.txt"});
    // From index 2 to 4: the empty thought at 2 holds nothing.
    EXPECT_EQ(find("birthday", "05-10-2008", "07-04-2009"),
              (QStringList{"06-30-2011101010.txt", "07-04-2009800.txt"}));
    // An empty target finds every thought holding a line that is not empty.
    EXPECT_EQ(find("", "04-01-2009", "07-04-2009"),
              (QStringList{"04-01-2009134530.txt", "04-01-2009957.txt", "06-30-2011101010.txt",
                           "07-04-2009800.txt"}));
    // A successful search shows no message and leaves the services not busy.
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(ThoughtFindTest, RefusedQueriesSayWhy) {
    names_ = QStringList{"04-01-2009957.txt", "07-04-2009800.txt"};
    struct Case {
        const char* begin;
        const char* end;
        const char* text;
        Buttons buttons;
        Icon icon;
        const char* title;
    };
    const Case cases[] = {
        {"04-01-09", "07-04-2009", "Incorrect file length", Buttons::RetryCancel, Icon::Information,
         "Must be 10 characters"},
        {"mm-dd-yyyy", "mm-dd-yyyy", "Non-existant beginning thought", Buttons::Ok,
         Icon::Exclamation, "Non-existant file"},
        {"04-01-2009", "04-01-2009", "Non-existant ending thought", Buttons::Ok, Icon::Exclamation,
         "Non-existant file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        services_.clearCalls();
        // Only the retry box needs a queued answer; the double answers the OK boxes without one.
        if (c.buttons == Buttons::RetryCancel) {
            services_.answerMsgBox(kRetry);  // Retry does what OK does
        }
        EXPECT_FALSE(find("x", c.begin, c.end));
        const auto messages = services_.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text);
        EXPECT_EQ(messages[0].buttons, c.buttons);
        EXPECT_EQ(messages[0].icon, c.icon);
        EXPECT_EQ(messages[0].title, c.title);
    }
}

TEST_F(ThoughtFindTest, HitsPileUpInTheTextBox) {
    write("04-01-2009957.txt", "first\r\nnote\r\n");
    write("07-04-2009800.txt", "second\r\n");
    const QStringList hits{"04-01-2009957.txt", "07-04-2009800.txt"};
    QString box;
    for (qsizetype selected : {0, 1, 0}) {
        // Each hit text starts with a line end and joins the file's lines with line ends, with
        // none trailing, so the pieces stack line by line in the box, and the same hit can be
        // added twice.
        box += ThoughtFinder::hitText(services_, folder_, hits, selected).value_or("?");
    }
    EXPECT_EQ(box, "\r\nfirst\r\nnote\r\nsecond\r\nfirst\r\nnote");

    // The nothing-selected box offers Retry and Cancel, so it needs this queued answer.
    services_.answerMsgBox(kCancel);
    EXPECT_FALSE(ThoughtFinder::hitText(services_, folder_, hits, -1));
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_.callsOf("msgBox")[0].text, "nothing is selected");
    EXPECT_EQ(services_.callsOf("msgBox")[0].title, "No File selected");
    EXPECT_EQ(services_.callsOf("msgBox")[0].buttons, Buttons::RetryCancel);

    // A hit deleted since the search is reported, not shown.
    EXPECT_FALSE(ThoughtFinder::hitText(services_, folder_, {"01-01-2000000.txt"}, 0));
    EXPECT_EQ(services_.callsOf("msgBox").size(), 2u);
}

TEST_F(ThoughtFindTest, DateListKeepsOneKeyPerThoughtAndPicksBySelection) {
    // A date key is the first ten characters of a name, and a shorter name stays whole. Duplicates
    // are kept, so the keys line up with the names by index.
    const QStringList keys =
        ThoughtFinder::dateKeys({"04-01-2009134530.txt", "04-01-2009957.txt", "x.txt"});
    EXPECT_EQ(keys, (QStringList{"04-01-2009", "04-01-2009", "x.txt"}));
    // Selection 1 picks the second key.
    EXPECT_EQ(ThoughtFinder::pickDate(services_, keys, 1), "04-01-2009");
    EXPECT_FALSE(ThoughtFinder::pickDate(services_, keys, -1));
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_.callsOf("msgBox")[0].text, " Nothing has been selected");
}

}  // namespace
}  // namespace vorn
