/*
 * Runs every registered command of the tabrix-cli program through one table of cases and holds
 * them all to the same contract. Help names each option and exits 0; misuse exits 2 with the usage
 * on stderr; bad data exits 1 naming file, field and record; JSON comes compact or indented with
 * one key shape; and an option's value may follow a space or an '='. Before each test the fixture
 * writes a clean and a bad CSV into a temporary directory, cases() builds the rows around those
 * paths, and run() puts a row's command name before its arguments. shapeOf reduces JSON to its key
 * paths so outputs can be compared without their values, and the manual page is checked against
 * both the options and the keys.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "cli/command.h"
#include "cli/commands.h"
#include "intake/access_fixtures.h"
#include "support/cli_run.h"
#include "support/temp_drive.h"

namespace vorn {
namespace {

using testing::CliRun;
using testing::runCli;

// The keys of an object, and of the objects in its lists, whatever their values.
QStringList shapeOf(const QJsonValue& value, const QString& path = {}) {
    // Builds paths by appending '.key' for each object member and '[]' for each list level, so
    // {"a":1,"b":[{"c":2},{"c":3}]} gives .a, .b and .b[].c. Scalars add nothing of their own, so
    // an empty list and a list of numbers both leave only their key.
    QStringList shape;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            shape << path + '.' + it.key() << shapeOf(it.value(), path + '.' + it.key());
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            shape << shapeOf(item, path + "[]");
        }
        // Items of one list usually share keys, so without this each key would repeat once per
        // item and two shapes would differ by list length alone; the first occurrence is kept, so
        // order follows the first item that has the key.
        shape.removeDuplicates();
    }
    return shape;
}

// What every command must do the same way, one row a command: its help, its misuse, its bad
// data, its JSON and both forms of an option's value.
struct CommandCase {
    QString name;
    QStringList options;  // every option its help must name, besides --json, --pretty, --help
    QStringList call;     // a call that succeeds (on one field where fields are named)
    QStringList several;  // the same on several fields; empty for commands without fields
    // Each call here must be refused as usage, with exit status 2.
    std::vector<QStringList> misuses;
    QStringList badData;     // a call on a file with a bad record; empty where no file is read
    QString badField;        // the field the bad data message names; empty: the file alone
    bool repeatable = true;  // the same call gives the same output
};

class EveryCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // data_ has four records whose fields a, b and c all hold numbers, so every row's call on
        // it can succeed.
        data_ = dir_.filePath("data.csv");
        testing::writeBytes(data_, "id,a,b,c\nr1,1,10,4\nr2,2,12,9\nr3,4,11,7\nr4,3,15,8\n");
        bad_ = dir_.filePath("bad.csv");
        // bad_ matches data_ except record 2, whose b is 1O, which is not a number, so a call
        // fails there only when it names field b.
        testing::writeBytes(bad_, "id,a,b,c\nr1,1,10,4\nr2,2,1O,9\nr3,4,11,7\n");
    }

    // Rows fill CommandCase in member order; only passkey gives the eighth value, false, because
    // its output changes from run to run.
    std::vector<CommandCase> cases() const {
        const QString out = dir_.filePath("out.csv");
        const QString nwind = testing::installedNwind();
        // Shared by random's success call and, with "extra" appended, by its last misuse, so a
        // stray argument is tested on an otherwise valid call.
        const QStringList random{"--sets", "3",      "--numbers", "4",      "--low",
                                 "1",      "--high", "50",        "--seed", "11"};
        return {
            {"tables", {}, {nwind}, {}, {{}, {nwind, "extra"}}, {data_}, {}},
            {"convert",
             {},
             {data_, out},
             {},
             {{data_}, {data_, out, "extra"}},
             {dir_.filePath("none"), out},
             {}},
            {"stats",
             {},
             {data_, "a"},
             {data_, "a", "c"},
             {{data_}, {data_, "nope"}, {"--jsn", data_, "a"}, {data_, "a", "a"}},
             {bad_, "a", "b"},
             "b"},
            {"corr",
             {},
             {data_, "a", "b"},
             {data_, "a", "b", "c"},
             {{data_, "a"}, {data_, "a", "x"}},
             {bad_, "a", "b"},
             "b"},
            {"ttest",
             {},
             {data_, "a", "b"},
             {data_, "a", "b", "c"},
             {{data_, "a"}},
             {bad_, "a", "b"},
             "b"},
            {"anova",
             {},
             {data_, "a", "b"},
             {data_, "a", "b", "c"},
             {{data_, "a"}},
             {bad_, "b", "c"},
             "b"},
            {"forecast",
             {"--alpha", "--level", "--trend", "--curvature"},
             {data_, "a", "--alpha", "0.5"},
             {data_, "a", "b", "--alpha", "0.5"},
             {{data_, "a", "--alpha", "1"},
              {data_, "a", "--alpha", "x"},
              {data_, "a", "--alpha"},
              {data_, "nope"}},
             {bad_, "a", "b"},
             "b"},
            {"cashflow",
             {"--rate"},
             {data_, "a", "--rate", "10"},
             {data_, "a", "b", "--rate", "10"},
             {{data_, "a"}, {data_, "a", "--rate", "ten"}, {data_, "--rate", "10"}},
             {bad_, "b", "--rate", "10"},
             "b"},
            {"random",
             {"--sets", "--numbers", "--low", "--high", "--seed", "--start"},
             random,
             {},
             {{"--sets", "-1", "--numbers", "4", "--low", "1", "--high", "9"},
              {"--sets", "2", "--numbers", "2.5", "--low", "1", "--high", "9"},
              {"--sets", "2", "--numbers", "4", "--low", "1"},
              {"--sets", "2", "--numbers", "4", "--low", "1", "--high", "9", "--start", "0"},
              {"--sets", "2", "--numbers", "4", "--low", "1", "--high", "9", "--seed", "x"},
              random + QStringList{"extra"}},
             {},
             {}},
            {"primes",
             {"--sets", "--numbers", "--start"},
             {"--sets", "2", "--numbers", "3", "--start", "10"},
             {},
             {{"--sets", "-1", "--numbers", "3", "--start", "10"},
              {"--sets", "2", "--numbers", "3"},
              {"--sets", "2", "--numbers", "150002", "--start", "1"}},
             {},
             {}},
            {"passkey",
             {"--width", "--class", "--out"},
             {"--width", "6", "--class", "Numeric"},
             {},
             {{"--width", "6", "--class", "Latin"},
              {"--width", "-1", "--class", "Numeric"},
              {"--width", "0", "--class", "ALPHA"},
              {"--class", "Numeric"}},
             {},
             {},
             false},
        };
    }

    static CliRun run(const CommandCase& c, const QStringList& arguments) {
        // Puts the row's command name before its arguments, so every call in the table omits it.
        return runCli(QStringList{c.name} + arguments);
    }

    QTemporaryDir dir_;
    QString data_;
    QString bad_;
};

TEST_F(EveryCommandTest, TheTableHoldsEveryCommand) {
    QSet<QString> tested;
    for (const CommandCase& c : cases()) {
        tested.insert(c.name);
    }
    for (const cli::CommandSpec* command : cli::allCommands()) {
        EXPECT_TRUE(tested.contains(command->name)) << command->name.toStdString();
    }
    // With every registered command found in the set, equal sizes leave no room for a row naming a
    // command that is not registered.
    EXPECT_EQ(tested.size(), static_cast<qsizetype>(cli::allCommands().size()));
}

TEST_F(EveryCommandTest, HelpNamesEveryOptionAndExitsZero) {
    for (const CommandCase& c : cases()) {
        SCOPED_TRACE(c.name.toStdString());
        // The help answers even beside a wrong option.
        for (const QStringList& call : {QStringList{"--help"}, QStringList{"-h", "--bogus"}}) {
            const CliRun help = run(c, call);
            EXPECT_EQ(help.status, 0);
            EXPECT_TRUE(help.err.isEmpty());
            EXPECT_TRUE(help.out.startsWith("usage: tabrix-cli " + c.name + " "));
            // Each option must open an indented help line, optionally after "-h, ", and be
            // followed by a space or '=', so a passing mention in some description does not count;
            // --help matches through the "-h, " prefix.
            for (const QString& option : c.options + QStringList{"--json", "--pretty", "--help"}) {
                EXPECT_TRUE(help.out.contains(
                    QRegularExpression("^  (-h, )?" + QRegularExpression::escape(option) + "[ =]",
                                       QRegularExpression::MultilineOption)))
                    << option.toStdString();
            }
            EXPECT_TRUE(help.out.contains("Exit status: 0 done, 1 bad data or file, 2 bad usage."));
        }
        // The program's own help must list each command on a line of its own.
        const CliRun program = runCli({"--help"});
        EXPECT_TRUE(program.out.contains("\n  tabrix-cli " + c.name + " [OPTIONS]"));
    }
}

TEST_F(EveryCommandTest, MisuseExitsTwoWithTheUsage) {
    for (const CommandCase& c : cases()) {
        for (const QStringList& misuse : c.misuses) {
            SCOPED_TRACE((c.name + ' ' + misuse.join(' ')).toStdString());
            const CliRun r = run(c, misuse);
            EXPECT_EQ(r.status, 2) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty());
            // The message starts with the program and command names and the usage comes on a later
            // line, while stdout stays empty for anything reading the output.
            EXPECT_TRUE(r.err.startsWith("tabrix-cli " + c.name + ": ")) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("\nusage: tabrix-cli " + c.name));
        }
    }
    // With no command, an unknown one, or only a program-wide option, the program itself reports
    // misuse.
    for (const QStringList& misuse : {QStringList{}, QStringList{"bogus"}, QStringList{"--json"}}) {
        EXPECT_EQ(runCli(misuse).status, 2);
    }
}

TEST_F(EveryCommandTest, BadDataExitsOneNamingFileFieldAndRecord) {
    for (const CommandCase& c : cases()) {
        if (c.badData.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(c.name.toStdString());
        const CliRun r = run(c, c.badData);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // Each bad-data message begins with the path the row reads first: bad_ for the field rows,
        // the absent none path for convert.
        EXPECT_TRUE(r.err.startsWith(c.badData.first())) << r.err.toStdString();
        if (!c.badField.isEmpty()) {
            // Record 2 is the second data line of bad_, where field b holds 1O.
            EXPECT_TRUE(r.err.contains("field \"" + c.badField + "\", record 2: \"1O\""))
                << r.err.toStdString();
        }
    }
    // Fields without records have no figures.
    const QString headings = dir_.filePath("headings.csv");
    testing::writeBytes(headings, "id,a,b\n");
    for (const CommandCase& c : cases()) {
        if (c.several.isEmpty()) {
            continue;
        }
        // The several call is reused with its file swapped for headings and field c dropped, since
        // headings has only id, a and b; stats' {data_, a, c} becomes {headings, a} and corr's
        // {data_, a, b, c} becomes {headings, a, b}.
        QStringList call = c.several;
        call.replace(0, headings);
        call.removeAll("c");
        const CliRun r = run(c, call);
        EXPECT_EQ(r.status, 1) << c.name.toStdString();
        EXPECT_EQ(r.err, headings + ": the matrix has no records\n") << c.name.toStdString();
    }
    // Binary input is the reader's to refuse, before any field is looked for.
    const QString binary = dir_.filePath("picture.png");
    static const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    // sizeof counts the literal's closing NUL, so subtracting one writes exactly the listed bytes
    // with the embedded NULs kept; building from the pointer alone would stop at the first NUL.
    testing::writeBytes(binary, QByteArray(png, sizeof png - 1));
    for (const QStringList& call :
         {QStringList{"stats", binary, "1"}, QStringList{"forecast", binary, "1"},
          QStringList{"cashflow", binary, "1", "--rate", "1"}}) {
        const CliRun r = runCli(call);
        EXPECT_EQ(r.status, 1) << call.first().toStdString();
        EXPECT_EQ(r.err, binary + ": it holds NUL bytes, so it is not text.\n");
    }
}

TEST_F(EveryCommandTest, JsonIsCompactOrPrettyAndKeepsItsShape) {
    for (const CommandCase& c : cases()) {
        SCOPED_TRACE(c.name.toStdString());
        const CliRun compact = run(c, c.call + QStringList{"--json"});
        ASSERT_EQ(compact.status, 0) << compact.err.toStdString();
        // Compact means the whole object on a single line that ends with the newline.
        EXPECT_EQ(compact.out.count('\n'), 1);
        EXPECT_TRUE(compact.out.endsWith('\n'));
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(compact.out.toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << compact.out.toStdString();
        ASSERT_TRUE(document.isObject());
        // Keys say what they hold: no bare letters such as A, B and C.
        for (const QString& path : shapeOf(document.object())) {
            // Matches a path ending in a dot and one capital letter, such as .pairs[].A, where a
            // key would be only a column letter.
            EXPECT_FALSE(path.contains(QRegularExpression("\\.[A-Z]$"))) << path.toStdString();
        }

        const CliRun pretty = run(c, c.call + QStringList{"--pretty"});
        ASSERT_EQ(pretty.status, 0);
        // A line opening with four spaces and a quote shows the keys were indented rather than
        // written compact.
        EXPECT_TRUE(pretty.out.contains("\n    \""));
        const QJsonObject prettyObject = QJsonDocument::fromJson(pretty.out.toUtf8()).object();
        EXPECT_EQ(shapeOf(prettyObject), shapeOf(document.object()));
        // Values are compared only where output repeats, so passkey is held to its shape alone.
        if (c.repeatable) {
            EXPECT_EQ(prettyObject, document.object());
        }
        // The several-field call must keep the one-field key shape, so a count of fields changes
        // only list lengths, never keys.
        if (!c.several.isEmpty()) {
            const CliRun several = run(c, c.several + QStringList{"--json"});
            ASSERT_EQ(several.status, 0) << several.err.toStdString();
            EXPECT_EQ(shapeOf(QJsonDocument::fromJson(several.out.toUtf8()).object()),
                      shapeOf(document.object()));
        }
    }
}

TEST_F(EveryCommandTest, AnOptionsValueFollowsAfterABlankOrAnEqualsSign) {
    for (const CommandCase& c : cases()) {
        QStringList joined;
        // Rewrites each option named in the row that has an argument after it into option=value
        // form; forecast's {data_, a, --alpha, 0.5} becomes {data_, a, --alpha=0.5}.
        for (qsizetype i = 0; i < c.call.size(); ++i) {
            const bool takesValue = c.options.contains(c.call[i]) && i + 1 < c.call.size();
            if (takesValue) {
                joined << c.call[i] + '=' + c.call[i + 1];
                ++i;
            } else {
                joined << c.call[i];
            }
        }
        // Rows whose call holds no named option, such as stats or corr, come out unchanged and are
        // skipped.
        if (joined == c.call) {
            continue;
        }
        SCOPED_TRACE(joined.join(' ').toStdString());
        const CliRun spaced = run(c, c.call);
        const CliRun equals = run(c, joined);
        // Only the equals form's status is checked here; the spaced call's success is asserted in
        // the JSON test.
        EXPECT_EQ(equals.status, 0) << equals.err.toStdString();
        if (c.repeatable) {
            EXPECT_EQ(equals.out, spaced.out);
        }
    }
}

// The manual page as a reader sees it: no escapes, no font changes.
QString manualText() {
    // VORN_SOURCE_DIR is a string literal joined to the relative path at compile time, so the page
    // is read from the source tree.
    QFile page(QStringLiteral(VORN_SOURCE_DIR "/data/man/tabrix-cli.1"));
    // A failed open is recorded but the function goes on with empty text, so every documented
    // check after it fails too.
    EXPECT_TRUE(page.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(page.readAll());
    // Turns the escaped hyphen into a plain one and drops \f font switches (B, I, R, P), so
    // options read as the formatted page shows them.
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    return text;
}

TEST_F(EveryCommandTest, TheManualPageDocumentsEveryOptionAndJsonKey) {
    const QString manual = manualText();
    const auto documented = [&manual](const QString& word) {
        // A word counts only when it stands alone: after a line start, whitespace or '(', and
        // before a line end, whitespace, ',', '.', ')' or '='. So --alpha=VALUE documents --alpha,
        // while key n is not found inside mean.
        return manual.contains(
            QRegularExpression("(^|[\\s(])" + QRegularExpression::escape(word) + "($|[\\s,.)=])",
                               QRegularExpression::MultilineOption));
    };
    for (const CommandCase& c : cases()) {
        SCOPED_TRACE(c.name.toStdString());
        // Each command needs its own subsection heading that starts with its name and a space.
        EXPECT_TRUE(manual.contains(".SS \"" + c.name + ' '));
        for (const QString& option : c.options) {
            EXPECT_TRUE(documented(option)) << option.toStdString();
        }
        const CliRun r = run(c, c.call + QStringList{"--json"});
        for (const QString& path : shapeOf(QJsonDocument::fromJson(r.out.toUtf8()).object())) {
            // Only the last key of each path must appear, e.g. df for .pairs[].df.
            const QString key = path.section('.', -1);
            EXPECT_TRUE(documented(key)) << path.toStdString();
        }
    }
}

TEST_F(EveryCommandTest, TheProgramGivesItsVersion) {
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The printed version must be exactly the three build-time numbers joined by dots, on one
    // line.
    EXPECT_EQ(version.out, QStringLiteral("tabrix-cli %1.%2.%3\n")
                               .arg(VORN_VERSION_MAJOR)
                               .arg(VORN_VERSION_MINOR)
                               .arg(VORN_VERSION_PATCH));
}

QStringList randomSets(const QString& seed) {
    const CliRun r = runCli({"random", "--sets", "4", "--numbers", "6", "--low", "1", "--high",
                             "1000", "--seed", seed});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, so four sets give four lines.
    return r.out.split('\n', Qt::SkipEmptyParts);
}

TEST(RandomSeedTest, TheSameSeedRepeatsAndEverySeedVaries) {
    QSet<QString> outputs;
    for (const char* seed : {"0", "-1", "5", "-9007199254740992", "9007199254740992"}) {
        SCOPED_TRACE(seed);
        const QStringList sets = randomSets(QString::fromLatin1(seed));
        ASSERT_EQ(sets.size(), 4);
        EXPECT_EQ(randomSets(QString::fromLatin1(seed)), sets);
        // A seed of 0 or below is a seed like any other, not the window's "same number again".
        QSet<QString> numbers;
        // Each line holds six tab-separated numbers, so four sets give 24; more than 12 distinct
        // values shows they are not one value repeated.
        for (const QString& set : sets) {
            for (const QString& n : set.split('\t')) {
                numbers.insert(n);
            }
        }
        EXPECT_GT(numbers.size(), 12);
        outputs.insert(sets.join('\n'));
    }
    // Five seeds must give five different outputs.
    EXPECT_EQ(outputs.size(), 5);
    // Without a seed the sets differ from run to run.
    const QStringList call{"random", "--sets", "4",      "--numbers", "6",
                           "--low",  "1",      "--high", "1000000"};
    // The range up to a million makes two unseeded runs matching by chance unlikely.
    EXPECT_NE(runCli(call).out, runCli(call).out);
}

}  // namespace
}  // namespace vorn
