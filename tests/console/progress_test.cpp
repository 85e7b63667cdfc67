// Every operation that walks the whole matrix or a whole file tells how far it has come while
// the pointer is busy: steps that never go back, reported on the way and not only at the end,
// the last one at the total.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "console/bookmark_operations.h"
#include "console/clearing_operations.h"
#include "console/clipboard_operations.h"
#include "console/encryption.h"
#include "console/find_operations.h"
#include "console/mark_operations.h"
#include "console/sort_operations.h"
#include "intake/access_import.h"
#include "intake/delimited_import.h"
#include "intake/native_file.h"
#include "output/csv_export.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"

namespace vorn {
namespace {

using testing::ProgressCall;
using testing::SessionParts;

// The grid holds one more row and column than these counts, index 0 included: 61 by 5.
constexpr int kRecords = 60;
constexpr int kFields = 4;

// Declared ahead because Operation's function type names the fixture before its definition.
class OperationProgressTest;

struct Operation {
    const char* name;
    std::function<void(OperationProgressTest&)> run;
};

// Lets gtest print the parameter by its name rather than as raw bytes.
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

// A console of 60 records by 4 fields, every third record repeating a value, a mark in the middle.
class OperationProgressTest : public ::testing::TestWithParam<Operation>, public SessionParts {
public:
    OperationProgressTest() {
        grid().resize(kRecords + 1, kFields + 1);
        for (int r = 0; r <= kRecords; ++r) {
            for (int c = 0; c <= kFields; ++c) {
                // Values repeat every 20 rows because 7 and 20 share no factor: row 1 and row 21
                // both give "v7-c", since 7 and 147 each leave 7 after dividing by 20.
                grid().setTextAt(r, c, QStringLiteral("v%1-%2").arg((r * 7) % 20).arg(c));
            }
        }
        // Mark at record 30, field 2, for the operations that act at the mark.
        ws_.MarkSet = true;
        ws_.MarkRow = kRecords / 2;
        ws_.MarkCol = 2;
        // Recorded as the initial matrix, so restoreMatrixData has data to give back.
        ws_.InitMatrix = grid().texts();
        ws_.InitRows = kRecords + 1;
        ws_.InitFields = kFields;
        // FieldClip gets one slot per row (61) and RecordClip one per column (5).
        Workspace::resizeClip(ws_.FieldClip, kRecords + 1);
        Workspace::resizeClip(ws_.RecordClip, kFields + 1);
    }

    ConsoleModel& console() { return windows_.loadConsole(); }
    FlexGrid& grid() { return console().CCost; }
    QString file(const QString& name) const { return dir_.filePath(name); }

    SortPanel sort;
    FindPanel find;

private:
    // Temporary folder for the export, save and import files, removed with the fixture.
    QTemporaryDir dir_;
};

// The ASSERT needs a void function; a failed open returns from writeFile only, and the caller's
// check then fails.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// Each entry runs in a fresh fixture; its name becomes the test's name.
const Operation kOperations[] = {
    {"SortWithMerge",
     [](OperationProgressTest& t) {
         SortOperations::open(t.console(), t.sort);
         // The Yes answer to the merge question is queued, so the sort goes on to merge the whole
         // matrix.
         t.services_.answerMsgBox(kYes);
         SortOperations::sortOnField(t.session_, t.console(), t.sort, 1);
     }},
    {"InsertFieldRight",
     [](OperationProgressTest& t) { MarkOperations::addFieldRight(t.session_, t.console()); }},
    {"InsertFieldLeft",
     [](OperationProgressTest& t) { MarkOperations::addFieldLeft(t.session_, t.console()); }},
    {"CopyField",
     [](OperationProgressTest& t) { ClipboardOperations::copyField(t.session_, t.console()); }},
    {"CutField",
     [](OperationProgressTest& t) { ClipboardOperations::cutField(t.session_, t.console()); }},
    {"PasteField",
     [](OperationProgressTest& t) {
         ClipboardOperations::copyField(t.session_, t.console());
         // Drops the copy's recorded calls, so only the paste's reports are checked.
         t.services_.clearCalls();
         ClipboardOperations::pasteField(t.session_, t.console());
     }},
    {"CompactMatrix",
     [](OperationProgressTest& t) {
         // Blanks records 10 to 19 and field 3, so compaction has both rows and a column to
         // remove.
         for (int r = 10; r < 20; ++r) {
             for (int c = 0; c <= kFields; ++c) {
                 t.grid().setTextAt(r, c, QString());
             }
         }
         for (int r = 0; r <= kRecords; ++r) {
             t.grid().setTextAt(r, 3, QString());
         }
         ClearingOperations::compactMatrix(t.session_, t.console());
     }},
    {"AutoIdRecords",
     [](OperationProgressTest& t) {
         // Answers Yes to the question the numbering asks before it runs.
         t.services_.answerMsgBox(kYes);
         ClearingOperations::autoIdRecords(t.session_, t.console());
     }},
    {"RestoreMatrixData",
     [](OperationProgressTest& t) {
         BookmarkOperations::restoreMatrixData(t.session_, t.console());
     }},
    {"FindInTheLastRecord",
     [](OperationProgressTest& t) {
         // Placed in the last cell, so the find walks the whole matrix before it hits.
         t.grid().setTextAt(kRecords, kFields, QStringLiteral("needle"));
         FindOperations::editText(t.find, QStringLiteral("needle"));
         FindOperations::find(t.session_, t.console(), t.find);
     }},
    {"FindNextNothing",
     [](OperationProgressTest& t) {
         // A text that no cell holds, so findNext scans everything without a hit.
         FindOperations::editText(t.find, QStringLiteral("absent"));
         FindOperations::findNext(t.session_, t.console(), t.find);
     }},
    {"EncryptMatrix",
     [](OperationProgressTest& t) { Encryption::encryptMatrix(t.session_, t.console()); }},
    {"ExportCsv",
     [](OperationProgressTest& t) {
         // Supplies the path the save dialog would return.
         t.services_.answerSaveFile(t.file(QStringLiteral("out.txt")));
         EXPECT_TRUE(exportCsv(t.session_));
     }},
    {"SaveNative",
     [](OperationProgressTest& t) {
         t.services_.answerSaveFile(t.file(QStringLiteral("native.txt")));
         EXPECT_TRUE(saveNativeFile(t.session_));
     }},
    {"LoadNative",
     [](OperationProgressTest& t) {
         const QString path = t.file(QStringLiteral("native.txt"));
         t.services_.answerSaveFile(path);
         // Saves first so there is a file to load, then clears the save's calls so only the load's
         // reports count.
         ASSERT_TRUE(saveNativeFile(t.session_));
         t.services_.clearCalls();
         t.services_.answerOpenFile(path);
         EXPECT_TRUE(loadNativeFile(t.session_));
     }},
    {"ImportDelimited",
     [](OperationProgressTest& t) {
         const QString path = t.file(QStringLiteral("in.csv"));
         // Pieces of the file are read one after another: it must span several.
         QByteArray text;
         // 1000 lines of 2006 bytes each, about 2 MB in all.
         for (int line = 0; line < 1000; ++line) {
             text += QByteArray(2000, 'x') + ",b,c,\n";
         }
         writeFile(path, text);
         t.services_.answerOpenFile(path);
         EXPECT_TRUE(importDelimitedText(t.session_, DelimitedSource::ExcelCsv));
     }},
    {"ImportAccess",
     [](OperationProgressTest& t) {
         // Reads the Orders table of a database under the install drive.
         EXPECT_TRUE(importAccessTable(
             t.session_, QStringLiteral(VORN_INSTALL_DRIVE "/VORN/Test/NWIND.MDB"), "Orders"));
     }},
};

TEST_P(OperationProgressTest, ReportsStepsThatNeverGoBackAndEndAtTheTotal) {
    GetParam().run(*this);
    // The operation must end its busy period before the reports are checked.
    ASSERT_FALSE(services_.isBusy());
    const std::vector<ProgressCall>& calls = services_.progressCalls();
    ASSERT_FALSE(calls.empty()) << "no progress reported";
    // Set once any report falls strictly between 0 and its total.
    bool onTheWay = false;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const ProgressCall& call = calls[i];
        SCOPED_TRACE(::testing::Message() << "report " << i << ": " << call.done << " of "
                                          << call.total << ", busy period " << call.busyPeriod);
        EXPECT_GT(call.busyPeriod, 0) << "reported while not busy";
        EXPECT_GT(call.total, 0);
        EXPECT_GE(call.done, 0);
        EXPECT_LE(call.done, call.total);
        onTheWay = onTheWay || (call.done > 0 && call.done < call.total);
        // Consecutive reports sharing a busyPeriod form one period. For example, 0/60, 30/60,
        // 60/60 in period 1: only 60/60 is last and must equal the total, and the earlier reports
        // keep total 60 and never decrease.
        const bool lastOfItsPeriod =
            i + 1 == calls.size() || calls[i + 1].busyPeriod != call.busyPeriod;
        if (lastOfItsPeriod) {
            EXPECT_EQ(call.done, call.total) << "a busy period ends short of its total";
        } else {
            EXPECT_EQ(calls[i + 1].total, call.total);
            EXPECT_GE(calls[i + 1].done, call.done) << "progress went back";
        }
    }
    EXPECT_TRUE(onTheWay) << "only the start and the end were reported";
}

// The name generator turns each entry into the suffix, e.g.
// LongOperations/OperationProgressTest.ReportsStepsThatNeverGoBackAndEndAtTheTotal/SortWithMerge;
// the names hold only letters, as gtest requires.
INSTANTIATE_TEST_SUITE_P(LongOperations, OperationProgressTest, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vorn
