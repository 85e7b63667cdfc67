/*
 * Tests for loading and saving the native matrix text file through a scripted session. Each test
 * writes bytes to a temporary drive, scripts the open or save dialog's answer, calls
 * loadNativeFile or saveNativeFile, and then checks the grid's texts, the window log, the
 * workspace state and any message box. The two resource-cap helpers lower process limits for one
 * scope, so allocation or writing really fails and the failure paths can be observed. The session,
 * services, windows, workspace, files and drive members all come from SessionParts and are shared
 * by every step of a test.
 */
#include "intake/native_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <fstream>

#include "doubles/recording_windows.h"
#include "intake/native_format.h"
#include "support/grid_text.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "support/temp_drive.h"
#include "workspace/matrix_start.h"
#include "workspace/sequential_files.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::readBytes;
using testing::rowsOf;
using testing::SessionParts;
using testing::setRows;
using testing::writeBytes;

// Two records by two fields, one quoted item per CRLF line. The lines are the record count, the
// field count, the record ids 10 and 20, the field ids Cost and Price, and then the cells row by
// row: 1.5 and 3 for record 10, 2 and 4 for record 20.
const QByteArray kExample =
    "2\r\n2\r\n\"10\"\r\n\"20\"\r\n\"Cost\"\r\n\"Price\"\r\n\"1.5\"\r\n\"3\"\r\n\"2\"\r\n\"4\"\r\n";

// The grid texts as rows of cells, corner included.
using Texts = std::vector<QStringList>;

// Row 0 holds the field ids after an empty corner, and column 0 holds the record ids, matching the
// order of the items in kExample.
const Texts kExampleTexts = {{"", "Cost", "Price"}, {"10", "1.5", "3"}, {"20", "2", "4"}};

// Caps the process's address space a little above what it uses now, so an allocation sized by
// a count in the file, rather than by the bytes present, fails instead of slipping through.
class AddressSpaceCap {
public:
    // Reads the program's current size in pages from the first field of /proc/self/statm and caps
    // the soft limit at that size plus the headroom. The hard limit is left untouched, so the
    // destructor can raise the soft limit back.
    explicit AddressSpaceCap(long long headroomBytes) {
        getrlimit(RLIMIT_AS, &saved_);
        std::ifstream statm("/proc/self/statm");
        long long pages = 0;
        statm >> pages;
        rlimit capped = saved_;
        // For example, 100,000 pages of 4096 bytes with 256 MiB of headroom gives a cap of
        // 409,600,000 + 268,435,456 bytes.
        capped.rlim_cur = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + headroomBytes);
        setrlimit(RLIMIT_AS, &capped);
    }
    // Restoring in the destructor limits the cap to its enclosing block, so the test's own
    // allocations after that block are not limited.
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &saved_); }

private:
    rlimit saved_{};
};

// Makes writes beyond a few bytes fail the way a full disk does.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        // By default SIGXFSZ ends the process when a write passes RLIMIT_FSIZE. Ignoring it first
        // makes the write return an error instead, which is how a full disk looks to the writer.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit capped = saved_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    // The limit is restored before the handler. Otherwise a write made between the two steps could
    // still hit the low cap with the default, process-ending handler back in place.
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

class NativeFileTest : public ::testing::Test, protected SessionParts {
protected:
    QString path(const QString& name) const { return drive_.root() + QLatin1Char('/') + name; }

    // Always reuses in.txt under the drive root and answers the next open dialog with it. The
    // return value is the loader's own result.
    bool loadBytes(const QByteArray& bytes) {
        writeBytes(path("in.txt"), bytes);
        services_.answerOpenFile(path("in.txt"));
        return loadNativeFile(session_);
    }

    bool saveTo(const QString& target) {
        services_.answerSaveFile(target);
        return saveNativeFile(session_);
    }

    FlexGrid& grid() { return windows_.loadConsole().CCost; }

    // Being a void helper, a failed ASSERT here ends only this helper, not the calling test.
    void expectOnlyMessage(const QString& text, const QString& title) {
        const auto boxes = services_.callsOf("msgBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[0].title, title);
        EXPECT_EQ(boxes[0].buttons, Buttons::Ok);
        EXPECT_EQ(boxes[0].icon, Icon::Critical);
    }
};

TEST_F(NativeFileTest, TheTwoByTwoExampleLoadsIntoTheConsole) {
    ASSERT_TRUE(loadBytes(kExample));

    const auto dialogs = services_.callsOf("openFile");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Select Input File");
    EXPECT_EQ(dialogs[0].detail, "*.txt");  // initial name
    EXPECT_EQ(dialogs[0].text, "*.txt");    // filter
    EXPECT_TRUE(services_.callsOf("msgBox").empty());

    ASSERT_TRUE(windows_.console);
    EXPECT_EQ(rowsOf(grid()), kExampleTexts);
    // After loading, the current cell is the first data cell, (1, 1), not the corner.
    EXPECT_EQ(grid().row(), 1);
    EXPECT_EQ(grid().col(), 1);
    EXPECT_TRUE(grid().isVisible());
    EXPECT_TRUE(grid().isEnabled());
    EXPECT_EQ(windows_.console->List1, (QStringList{"10", "20"}));
    EXPECT_EQ(windows_.console->cboCInput, (QStringList{"10", "20"}));
    EXPECT_EQ(windows_.console->List2, (QStringList{"Cost", "Price"}));
    EXPECT_EQ(windows_.console->cboCDests, (QStringList{"Cost", "Price"}));
    // The console is filled while hidden and shown again before the input source window is
    // unloaded. That window is unloaded last, only once the load has succeeded.
    EXPECT_EQ(windows_.log, (QStringList{"loadConsole", "consoleHidden", "consoleVisible",
                                         "showConsole", "unloadInputSource"}));
    EXPECT_FALSE(ws_.FileLoading);
    EXPECT_FALSE(services_.isBusy());
    EXPECT_FALSE(files_.isOpen(kNativeInputFile));
}

TEST_F(NativeFileTest, TheTwoByTwoExampleSavesByteExact) {
    setRows(grid(), kExampleTexts);
    // Clearing the log leaves only the entries made by the save itself.
    windows_.log.clear();

    ASSERT_TRUE(saveTo(path("out.txt")));

    EXPECT_EQ(readBytes(path("out.txt")), kExample);
    const auto dialogs = services_.callsOf("saveFile");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Open ASCII Text File For Output");
    EXPECT_EQ(dialogs[0].detail, "*.txt");
    EXPECT_EQ(dialogs[0].text, "*.txt");
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    // The writer ends on the last cell it wrote.
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 2);
    // The save window is unloaded before the console is shown again.
    EXPECT_EQ(windows_.log,
              (QStringList{"consoleHidden", "consoleVisible", "unloadSaveWindow", "showConsole"}));
    EXPECT_FALSE(services_.isBusy());
    EXPECT_FALSE(files_.isOpen(kNativeOutputFile));
}

// startEmptyMatrix gives 24 records by 9 fields. That is 2 count lines, then 24 + 9 ids, then 24 ×
// 9 = 216 cells, so 2 + 249 = 251 lines, each id and cell written as an empty quoted item.
TEST_F(NativeFileTest, TheBlankConsoleSavesAs251Lines) {
    startEmptyMatrix(session_);
    ASSERT_TRUE(saveTo(path("blank.txt")));

    QByteArray expected = "24\r\n9\r\n";
    for (int i = 0; i < 24 + 9 + 24 * 9; ++i) {
        expected += "\"\"\r\n";
    }
    const QByteArray written = readBytes(path("blank.txt"));
    EXPECT_EQ(written.count("\r\n"), 251);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(grid().row(), 24);
    EXPECT_EQ(grid().col(), 9);
}

TEST_F(NativeFileTest, SaveThenLoadGivesBackEveryText) {
    const Texts texts = {
        {"corner", "Name, first", "Quote \"q\"", "  Lead"},
        {"r1", "a,b,c", "\"", ""},
        {"  r2", "He said \"hi\", then left", "\"\"", "Grüße € 東京"},
        {"", "line\r\nbreak", "trailing  ", "Zoë says \"hé\" 😀"},
    };
    setRows(grid(), texts);
    ASSERT_TRUE(saveTo(path("round.txt")));

    // A quote inside a cell is doubled; everything else is written as it is.
    const QByteArray written = readBytes(path("round.txt"));
    EXPECT_TRUE(written.contains("\r\n\"He said \"\"hi\"\", then left\"\r\n"));
    EXPECT_TRUE(written.contains("\r\n\"a,b,c\"\r\n"));
    // A cell holding one quote becomes four quotes: the opening quote, the doubled quote and the
    // closing quote.
    EXPECT_TRUE(written.contains("\r\n\"\"\"\"\r\n"));

    // Unloading first makes the reload build a fresh console instead of reusing the one that was
    // just saved.
    windows_.unloadConsole();
    ASSERT_TRUE(loadBytes(written));
    Texts expected = texts;
    expected[0][0] = "";  // the corner is not part of the file
    EXPECT_EQ(rowsOf(grid()), expected);
    // List1 lists the record ids in file order, including the empty last one.
    EXPECT_EQ(windows_.console->List1, (QStringList{"r1", "  r2", ""}));
    EXPECT_EQ(windows_.console->List2, (QStringList{"Name, first", "Quote \"q\"", "  Lead"}));
}

TEST_F(NativeFileTest, OtherSeparatorsAndItemFormsReadTheSame) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"commas instead of line ends",
         "2,2,\"10\",\"20\",\"Cost\",\"Price\",\"1.5\",\"3\",\"2\",\"4\""},
        {"bare LF line ends",
         "2\n2\n\"10\"\n\"20\"\n\"Cost\"\n\"Price\"\n\"1.5\"\n\"3\"\n\"2\"\n\"4\"\n"},
        {"unquoted items and blanks", "  2\r\n2\r\n10,20\r\nCost, Price\r\n1.5,3\r\n2,4"},
        {"quoted counts", "\"2\",\"2\"\r\n\"10\",\"20\",\"Cost\",\"Price\",1.5,3,2,4\r\n"},
        {"anything after the last cell is ignored", kExample + "\"extra\"\r\n5\r\n"},
    };
    // Each case starts from an unloaded console, so nothing from an earlier case can make the
    // expected grid appear.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows_.unloadConsole();
        ASSERT_TRUE(loadBytes(c.bytes));
        EXPECT_EQ(rowsOf(grid()), kExampleTexts);
    }
}

// Zero counts still round-trip. With no records the current row stays 0, and with no fields the
// current column stays 0, as the row and col values show.
TEST_F(NativeFileTest, MatricesWithoutRecordsOrFieldsRoundTrip) {
    struct Case {
        const char* name;
        Texts texts;
        QByteArray bytes;
        int row, col;  // current cell after loading
    };
    const Case cases[] = {
        {"corner only", {{""}}, "0\r\n0\r\n", 0, 0},
        {"records without fields", {{""}, {"a"}, {"b"}}, "2\r\n0\r\n\"a\"\r\n\"b\"\r\n", 1, 0},
        {"fields without records", {{"", "x", "y"}}, "0\r\n2\r\n\"x\"\r\n\"y\"\r\n", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRows(grid(), c.texts);
        ASSERT_TRUE(saveTo(path("edge.txt")));
        EXPECT_EQ(readBytes(path("edge.txt")), c.bytes);
        windows_.unloadConsole();
        ASSERT_TRUE(loadBytes(c.bytes));
        EXPECT_EQ(rowsOf(grid()), c.texts);
        EXPECT_EQ(grid().row(), c.row);
        EXPECT_EQ(grid().col(), c.col);
    }
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

TEST_F(NativeFileTest, EveryLoadFailureGivesTheOneMessageAndKeepsTheInputSource) {
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes;  // nothing: no file
        bool cancel;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, false},
        {"empty file", QByteArray(), false},
        {"count is not a number", "two\r\n2\r\n" + kExample.mid(6), false},
        {"count is negative", "-1\r\n2\r\n\"a\"\r\n\"b\"\r\n", false},
        {"count has a fraction", "1.5\r\n1\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n", false},
        {"count is empty", "\r\n1\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n", false},
        {"count is beyond any grid", "99999999999\r\n1\r\n\"a\"\r\n", false},
        {"file ends after the counts", "2\r\n2\r\n", false},
        {"file ends one cell early", kExample.left(kExample.size() - 5), false},
        {"records claim more items than present", "5\r\n2\r\n" + kExample.mid(6), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services_.clearCalls();
        windows_.log.clear();
        // -7 is a sentinel. Finding it unchanged shows the loader left the program-wide state
        // alone on failure.
        ws_.InitRows = -7;
        // Removing in.txt keeps the previous case's file from serving the missing-file case.
        QFile::remove(path("in.txt"));
        if (c.bytes) {
            writeBytes(path("in.txt"), *c.bytes);
        }
        services_.answerOpenFile(c.cancel ? std::nullopt : std::optional<QString>(path("in.txt")));

        EXPECT_FALSE(loadNativeFile(session_));

        expectOnlyMessage("Input file not prepared for Tabrix", "Unrecoverable Error");
        EXPECT_FALSE(windows_.log.contains("unloadInputSource"));
        // Validation must finish before the console is loaded, because a failed file must leave no
        // console behind.
        EXPECT_FALSE(windows_.console) << "the console was loaded for nothing";
        EXPECT_FALSE(ws_.FileLoading);
        EXPECT_FALSE(services_.isBusy());
        EXPECT_EQ(ws_.InitRows, -7);
        EXPECT_FALSE(files_.isOpen(kNativeInputFile));
    }
}

// Cancel is the user changing their mind, not a failure: no message, nothing loaded, and the
// input source window stays for another choice.
TEST_F(NativeFileTest, CancelInTheOpenDialogIsNoFailure) {
    ws_.InitRows = -7;
    services_.answerOpenFile(std::nullopt);

    EXPECT_FALSE(loadNativeFile(session_));

    EXPECT_EQ(services_.callsOf("openFile").size(), 1u);
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    // An empty log means neither the console nor the input source window was touched.
    EXPECT_TRUE(windows_.log.isEmpty()) << windows_.log.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(windows_.console);
    EXPECT_FALSE(ws_.FileLoading);
    EXPECT_FALSE(services_.isBusy());
    EXPECT_EQ(ws_.InitRows, -7);
}

TEST_F(NativeFileTest, HugeCountsFailAtOnceWithoutAllocating) {
    // Every identifier present, so only the cells are missing: 16 million of them would take
    // more memory than the cap below leaves.
    QByteArray allIdentifiers = "4000\r\n4000\r\n";
    // 4000 record ids plus 4000 field ids give 8000 empty items, leaving all 16,000,000 cells
    // missing.
    for (int i = 0; i < 8000; ++i) {
        allIdentifiers += "\"\"\r\n";
    }
    const QByteArray cases[] = {
        "1000000000\r\n1000000000\r\n\"a\"\r\n",
        "100000000\r\n1\r\n\"a\"\r\n",
        "1\r\n100000000\r\n\"a\"\r\n",
        allIdentifiers,
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(24).toStdString());
        services_.clearCalls();
        writeBytes(path("huge.txt"), bytes);
        services_.answerOpenFile(path("huge.txt"));
        bool loaded = true;
        {
            // 256LL << 20 is 256 MiB of headroom. The cap ends at the closing brace, before the
            // expectations allocate anything.
            const AddressSpaceCap cap(256LL << 20);
            loaded = loadNativeFile(session_);
        }
        EXPECT_FALSE(loaded);
        expectOnlyMessage("Input file not prepared for Tabrix", "Unrecoverable Error");
        EXPECT_FALSE(ws_.FileLoading);
    }
}

// The reader stops at the last cell the counts call for. Bytes after it are no part of the
// matrix: a 1 x 1 file followed by a gibibyte of zeros loads without reading them.
TEST_F(NativeFileTest, ReadingStopsAtTheLastCellTheCountsCallFor) {
    const QByteArray oneByOne = "1\r\n1\r\n\"R1\"\r\n\"F1\"\r\n\"x\"\r\n";
    // A gibibyte (1 << 30 bytes) of tail follows the 1 × 1 matrix. With the address-space cap in
    // place, the tail could not be held in memory even if it were read.
    testing::writeBytesWithTail(path("tail.txt"), oneByOne, 1LL << 30);
    services_.answerOpenFile(path("tail.txt"));
    const qint64 before = testing::bytesReadSoFar();
    {
        const AddressSpaceCap cap(256LL << 20);
        ASSERT_TRUE(loadNativeFile(session_));
    }
    // Fewer than 1 MiB read shows the reader stopped soon after the fifth item instead of reading
    // to the end of the file.
    EXPECT_LT(testing::bytesReadSoFar() - before, 1LL << 20);
    EXPECT_EQ(rowsOf(windows_.console->CCost), Texts({{"", "F1"}, {"R1", "x"}}));
    EXPECT_FALSE(files_.isOpen(kNativeInputFile));
}

TEST_F(NativeFileTest, LoadSetsTheProgramWideState) {
    ws_.BookmarkTaken = true;
    ws_.BookRows = 7;
    ws_.BookCols = 8;
    ws_.BookMatrix.resize(7, 8);
    ws_.BookMatrix.set(1, 1, "old");
    ws_.FieldClip = {"old", "old"};
    ws_.RecordClip = {"old"};
    ws_.NoInitialMatrix = true;
    ws_.MarkSet = true;

    // 3 records by 2 fields.
    ASSERT_TRUE(
        loadBytes("3\r\n2\r\n\"r1\"\r\n\"r2\"\r\n\"r3\"\r\n\"f1\"\r\n\"f2\"\r\n"
                  "\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n"));

    // InitRows is the record count plus one (3 → 4), and InitFields is the field count itself (2).
    EXPECT_EQ(ws_.InitRows, 4);
    EXPECT_EQ(ws_.InitFields, 2);

    // InitMatrix is records + 2 by fields + 2, with an extra empty row and column beyond the
    // loaded ones, as the table below shows.
    ASSERT_EQ(ws_.InitMatrix.rows(), 5);
    ASSERT_EQ(ws_.InitMatrix.cols(), 4);
    const Texts initial = {{"", "f1", "f2", ""},
                           {"r1", "a", "b", ""},
                           {"r2", "c", "d", ""},
                           {"r3", "e", "f", ""},
                           {"", "", "", ""}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(ws_.InitMatrix.at(r, c), initial[r][c]) << r << "," << c;
        }
    }
    EXPECT_EQ(ws_.RecordIds, (std::vector<QString>{"", "r1", "r2", "r3", ""}));
    EXPECT_EQ(ws_.FieldIds, (std::vector<QString>{"", "f1", "f2", ""}));
    // FieldClip is cleared to fields + 2 empty texts and RecordClip to records empty texts,
    // replacing the old contents.
    EXPECT_EQ(ws_.FieldClip, std::vector<QString>(4));
    EXPECT_EQ(ws_.RecordClip, std::vector<QString>(3));

    // BookMatrix takes InitMatrix's shape and is emptied, while BookmarkTaken, BookRows and
    // BookCols are kept.
    EXPECT_EQ(ws_.BookMatrix.rows(), 5);
    EXPECT_EQ(ws_.BookMatrix.cols(), 4);
    EXPECT_TRUE(ws_.BookMatrix.at(1, 1).isEmpty());
    EXPECT_TRUE(ws_.BookmarkTaken);
    EXPECT_EQ(ws_.BookRows, 7);
    EXPECT_EQ(ws_.BookCols, 8);

    // What was loaded is the initial matrix Restore Matrix Data gives back, even after the
    // console was started empty.
    EXPECT_FALSE(ws_.NoInitialMatrix);
    // Not the loader's to change.
    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_FALSE(ws_.FileLoading);
}

TEST_F(NativeFileTest, LoadIntoAnOpenConsoleKeepsCornerAndHeadingsAndEntersWhileLoading) {
    startEmptyMatrix(session_);
    FlexGrid& g = grid();
    g.setTextAt(0, 0, "corner");
    // (20, 8) lies outside the 3 × 3 loaded area. The expected rows show that the grid ends up
    // only as large as the loaded matrix.
    g.setTextAt(20, 8, "left over");
    // Non-default fixed rows and columns show that the loader keeps them as they were.
    g.setFixedRows(1);
    g.setFixedCols(0);
    std::vector<bool> loadingAtEnter;
    // Records FileLoading each time a cell is entered, so the test can see the flag's value during
    // the load.
    QObject::connect(&g, &FlexGrid::enterCell, [&] { loadingAtEnter.push_back(ws_.FileLoading); });
    windows_.log.clear();

    ASSERT_TRUE(loadBytes(kExample));

    Texts expected = kExampleTexts;
    expected[0][0] = "corner";
    EXPECT_EQ(rowsOf(g), expected);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 0);
    // Entering the first cell happens while the file still counts as loading, so the console
    // keeps the cell fresh.
    EXPECT_EQ(loadingAtEnter, std::vector<bool>{true});
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    // No loadConsole entry appears, because the console was already open.
    EXPECT_EQ(windows_.log,
              (QStringList{"consoleHidden", "consoleVisible", "showConsole", "unloadInputSource"}));
}

TEST_F(NativeFileTest, AGridThatRefusesTheSizeIsLeftAsItWasAndShownAgain) {
    FlexGrid& g = grid();
    setRows(g, {{"", "x", "y"}, {"1", "a", "b"}, {"2", "c", "d"}, {"3", "e", "f"}});
    // Loading a 1 × 1 matrix needs 2 grid rows, fewer than the 3 fixed rows, so the grid refuses
    // the size.
    g.setFixedRows(3);  // a grid of fewer rows than that is refused
    const Texts before = rowsOf(g);
    windows_.log.clear();
    ws_.InitRows = -7;

    EXPECT_FALSE(loadBytes("1\r\n1\r\n\"r\"\r\n\"f\"\r\n\"v\"\r\n"));

    expectOnlyMessage("Input file not prepared for Tabrix", "Unrecoverable Error");
    EXPECT_EQ(rowsOf(g), before);
    EXPECT_TRUE(g.isVisible());
    // The console is hidden and shown again, but the input source window is not unloaded.
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
    EXPECT_EQ(ws_.InitRows, -7);
    EXPECT_FALSE(ws_.FileLoading);
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(NativeFileTest, EverySaveFailureKeepsTheOldFileAndTheSaveWindow) {
    const QByteArray old = "old content that must survive\r\n";
    // The folder exists so the "target is a folder" case has a directory to name.
    QDir(drive_.root()).mkdir("folder");
    struct Case {
        const char* name;
        std::optional<QString> target;  // nothing: Cancel
        rlim_t fileSizeCap;             // 0: none
    };
    const Case cases[] = {
        {"cancel in the dialog", std::nullopt, 0},
        {"folder does not exist", path("missing/out.txt"), 0},
        {"target is a folder", path("folder"), 0},
        {"disk full half way", path("old.txt"), 4096},
    };
    // Large enough that the writer flushes before it closes.
    startEmptyMatrix(session_);
    // 2000 rows of 40 characters are over 80,000 bytes, well past the 4096-byte cap, so the disk
    // fills partway through.
    grid().resize(2000, 50);
    for (int r = 0; r < 2000; ++r) {
        grid().setTextAt(r, 1, QString(40, QLatin1Char('x')));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same old.txt, so a case that damaged it would be caught by the
        // next check.
        writeBytes(path("old.txt"), old);
        services_.clearCalls();
        windows_.log.clear();
        services_.answerSaveFile(c.target);
        bool saved = true;
        {
            // Holding the cap in an optional keeps it in force only during saveNativeFile, and it
            // is lifted before readBytes writes nothing and reads.
            std::optional<FileSizeCap> cap;
            if (c.fileSizeCap != 0) {
                cap.emplace(c.fileSizeCap);
            }
            saved = saveNativeFile(session_);
        }
        EXPECT_FALSE(saved);
        expectOnlyMessage(" Unrecoverable file error", "Fatal File Error");
        EXPECT_EQ(readBytes(path("old.txt")), old);
        // QDir::Files leaves out the directory named folder, so only stray files are counted.
        EXPECT_EQ(QDir(drive_.root()).entryList(QDir::Files), QStringList{"old.txt"})
            << "a temporary file was left behind";
        // The save window stays loaded because it is not unloaded on failure.
        EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
        EXPECT_FALSE(services_.isBusy());
        EXPECT_FALSE(files_.isOpen(kNativeOutputFile));
    }
}

TEST_F(NativeFileTest, SaveReplacesAnExistingFileWhole) {
    // The old file is 10,000 bytes, longer than the new content, so any leftover tail would break
    // the exact byte match.
    writeBytes(path("out.txt"), QByteArray(10000, 'z'));
    setRows(grid(), kExampleTexts);
    ASSERT_TRUE(saveTo(path("out.txt")));
    EXPECT_EQ(readBytes(path("out.txt")), kExample);
}

}  // namespace
}  // namespace vorn
