// What the user finds when an operation has put a matrix, or a changed one, in front of them:
// the cell they are on is just entered, and Restore Matrix Data gives back what came in.
#include <gtest/gtest.h>

#include <functional>

#include "console/bookmark_operations.h"
#include "console/cell_editing.h"
#include "console/clearing_operations.h"
#include "console/mark_operations.h"
#include "intake/native_file.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "workspace/services.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::rowsOf;
using testing::SessionParts;
using Rows = std::vector<QStringList>;

// A native file of two records: identifiers 10 and 20, fields Cost and Price.
const QByteArray kTwoByTwo =
    "2\r\n2\r\n\"10\"\r\n\"20\"\r\n\"Cost\"\r\n\"Price\"\r\n\"12\"\r\n\"3\"\r\n\"2\"\r\n\"4\"\r\n";

class MatrixEntryTest : public ::testing::Test, protected SessionParts {
protected:
    bool load(const QByteArray& file) {
        const QString path = drive_.root() + QStringLiteral("/in.txt");
        testing::writeBytes(path, file);
        services_.answerOpenFile(path);
        return loadNativeFile(session_);
    }

    // Digits as the view reports them: KeyDown with the key's code, then KeyPress.
    void type(const QString& digits) {
        for (const QChar c : digits) {
            grid().fireKeyDown(c.unicode(), 0);
            grid().fireKeyPress(c.unicode());
        }
    }

    FlexGrid& grid() { return windows_.loadConsole().CCost; }

    CellEditing editing_{ws_, grid()};
};

// The user was typing in (1, 1) when the operation ran; (1, 1) is current before and after, so
// the grid raises no EnterCell, yet the next key must replace the cell's text, not extend it.
TEST_F(MatrixEntryTest, TheCellLeftCurrentIsJustEnteredAfterEveryOperation) {
    struct Case {
        const char* name;
        std::function<void()> operation;
    };
    const Case cases[] = {
        {"loading a native file", [this] { ASSERT_TRUE(load(kTwoByTwo)); }},
        {"AutoID Records",
         [this] {
             services_.answerMsgBox(kYes);
             ClearingOperations::autoIdRecords(session_, windows_.loadConsole());
         }},
        {"Delete Marked Record",
         [this] {
             ws_.MarkSet = true;
             ws_.MarkRow = 2;
             ws_.MarkCol = 1;
             MarkOperations::deleteRecord(session_, windows_.loadConsole());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(kTwoByTwo));
        ASSERT_EQ(grid().row(), 1);
        ASSERT_EQ(grid().col(), 1);
        type("9");  // the user works in (1, 1): no longer just entered
        ASSERT_EQ(grid().text(), "9");

        c.operation();

        ASSERT_EQ(grid().row(), 1);
        ASSERT_EQ(grid().col(), 1);
        type("5");
        EXPECT_EQ(grid().text(), "5");
    }
}

// A matrix of records without fields is a matrix: its size is not "never set".
TEST_F(MatrixEntryTest, RestoreMatrixDataGivesBackAMatrixWithoutFields) {
    ASSERT_TRUE(load("2\r\n0\r\n\"10\"\r\n\"20\"\r\n"));
    ASSERT_EQ(rowsOf(grid()), (Rows{{""}, {"10"}, {"20"}}));
    grid().resize(5, 4);
    grid().setTextAt(1, 2, QStringLiteral("added"));

    BookmarkOperations::restoreMatrixData(session_, windows_.loadConsole());

    EXPECT_EQ(rowsOf(grid()), (Rows{{""}, {"10"}, {"20"}}));
    EXPECT_EQ(ws_.InitRows, 3);
    EXPECT_EQ(ws_.InitFields, 0);
}

}  // namespace
}  // namespace vorn
