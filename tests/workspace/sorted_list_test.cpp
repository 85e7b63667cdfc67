// The order of the sorted list boxes (search engines, favourites, thought names).
#include "workspace/sorted_list.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "support/printers.h"

namespace vorn {
namespace {

// Runs with `locale` as the user's language and puts the default back afterwards.
class SortedListTest : public ::testing::Test {
protected:
    ~SortedListTest() override { QLocale::setDefault(saved_); }
    static QStringList sorted(QStringList list) {
        sortList(list);
        return list;
    }

private:
    QLocale saved_;
};

TEST_F(SortedListTest, AccentsSortWithTheirLettersInTheUsersLanguage) {
    const QStringList mixed{"zebra", "Zürich", "ábaco", "apple", "zoo", "Apple", "Émile", "eagle"};
    const QStringList expected{"ábaco", "Apple", "apple", "eagle",
                               "Émile", "zebra", "zoo",   "Zürich"};
    struct Case {
        QLocale locale;
        QStringList list;
        QStringList order;
    };
    const Case cases[] = {
        // The C locale names no language: the neutral order, never character codes.
        {QLocale::c(), mixed, expected},
        {QLocale(QLocale::German, QLocale::Germany), mixed, expected},
        {QLocale(QLocale::English, QLocale::UnitedStates), mixed, expected},
        // Each language's own rules: Swedish puts Ö after z, German with O.
        {QLocale(QLocale::German, QLocale::Germany),
         {"zeta", "Örebro", "Oslo"},
         {"Örebro", "Oslo", "zeta"}},
        {QLocale(QLocale::Swedish, QLocale::Sweden),
         {"zeta", "Örebro", "Oslo"},
         {"Oslo", "zeta", "Örebro"}},
        // Other scripts keep their own order; digits and punctuation stay as text.
        {QLocale::c(),
         {"Ωmega", "Alpha", "Βeta", "10-1", "9-1", "1.5"},
         {"1.5", "10-1", "9-1", "Alpha", "Βeta", "Ωmega"}},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(sorted(c.list), c.order) << c.locale.name().toStdString();
    }
}

// Names the program makes keep the order of their characters in every language: a thought saved
// twice in a second (its name gets "_2") stays after the first, and the time digits compare as
// text.
TEST_F(SortedListTest, ProgramMadeNamesKeepTheirCharactersOrder) {
    const QStringList names{"04-01-20091115_2.txt", "04-01-2009957.txt", "04-01-20091115.TXT",
                            "04-01-2009134530.txt"};
    const QStringList expected{"04-01-20091115.TXT", "04-01-20091115_2.txt", "04-01-2009134530.txt",
                               "04-01-2009957.txt"};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        QLocale::setDefault(locale);
        QStringList list = names;
        sortList(list, ListOrder::Codes);
        EXPECT_EQ(list, expected) << locale.name().toStdString();
    }
}

TEST_F(SortedListTest, EntriesEqualButForCaseKeepOneOrderHoweverTheListWasFilled) {
    QLocale::setDefault(QLocale::c());
    QStringList added;
    for (const char* entry : {"google", "Bing", "GOOGLE", "bing", "Google"}) {
        insertSorted(added, QString::fromUtf8(entry));
    }
    EXPECT_EQ(added, (QStringList{"Bing", "bing", "GOOGLE", "Google", "google"}));
    EXPECT_EQ(sorted({"google", "GOOGLE", "bing", "Google", "Bing"}), added);
    // A new entry goes after the ones equal to it.
    EXPECT_EQ(insertSorted(added, "google"), 5);
}

}  // namespace
}  // namespace vorn
