/*
 * Checks that Restore Matrix Data gives back what a load put into a console that was started
 * empty. For each of four load routes (ASCII text, Excel CSV, the native database file and an
 * Access table), the test starts an empty matrix, loads, overwrites cell (1, 1), restores, and
 * expects the loaded text back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "console/bookmark_operations.h"
#include "intake/access_import.h"
#include "intake/delimited_import.h"
#include "intake/native_file.h"
#include "intake/native_format.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/matrix_start.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::SessionParts;

// A console started empty ("Create a New Database", PRESTO) has no initial matrix to give back;
// a load after it has one, and Restore Matrix Data must give that one back.
class RestoreAfterEmptyStartTest : public ::testing::Test, protected SessionParts {
protected:
    // Writes the bytes under the temporary drive's root and returns the path. EXPECT lets the test
    // go on when the open fails.
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = drive_.root() + QLatin1Char('/') + QLatin1String(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    FlexGrid& grid() { return windows_.loadConsole().CCost; }
};

TEST_F(RestoreAfterEmptyStartTest, ALaterLoadIsGivenBack) {
    struct Loader {
        const char* name;
        std::function<bool()> load;
        QString original;  // cell (1, 1) as loaded
    };
    const Loader loaders[] = {
        {"ASCII Text File",
         [this] {
             services_.answerOpenFile(file("a.txt", "\",F,G,\"\r\n\"r,1.5,2,\"\r\n"));
             return importDelimitedText(session_, DelimitedSource::AsciiText);
         },
         "1.5"},
        {"EXCEL-csv",
         [this] {
             services_.answerOpenFile(file("b.csv", "id,F,G\nr,2.5,3\n"));
             return importDelimitedText(session_, DelimitedSource::ExcelCsv);
         },
         "2.5"},
        {"Tabrix Database",
         [this] {
             // A header row plus one record, with 3.5 at cell (1, 1).
             FlexGrid written(2, 3);
             written.setTextAt(1, 1, QStringLiteral("3.5"));
             SequentialFiles files;
             const QString path = drive_.root() + QStringLiteral("/c.txt");
             writeNativeMatrix(files, written, path);
             services_.answerOpenFile(path);
             return loadNativeFile(session_);
         },
         "3.5"},
        {"MS Access MDB File",
         [this] {
             return importAccessTable(session_,
                                      QStringLiteral(VORN_INSTALL_DRIVE "/VORN/Test/NWIND.MDB"),
                                      QStringLiteral("Orders"));
         },
         ""},
    };
    for (const Loader& loader : loaders) {
        SCOPED_TRACE(loader.name);
        // Restarted for every loader, so each load follows an empty start.
        startEmptyMatrix(session_);
        ASSERT_TRUE(ws_.NoInitialMatrix);
        ASSERT_TRUE(loader.load());
        const QString loaded = grid().textAt(1, 1);
        if (!loader.original.isEmpty()) {
            EXPECT_EQ(loaded, loader.original);
        }
        // The change that the restore must undo.
        grid().setTextAt(1, 1, QStringLiteral("changed"));

        BookmarkOperations::restoreMatrixData(session_, windows_.loadConsole());

        EXPECT_EQ(grid().textAt(1, 1), loaded);
    }
}

}  // namespace
}  // namespace vorn
