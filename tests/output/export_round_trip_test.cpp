/*
 * Checks that each export offered for exchange writes a file that the EXCEL-csv import turns back
 * into the same matrix. The exports are user-delimited text with comma, semicolon or tab, and the
 * workbook. Each case exports from the console grid, overwrites that grid, then imports the file
 * into it again. No message box may appear during either half.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "doubles/recording_windows.h"
#include "intake/delimited_import.h"
#include "output/csv_export.h"
#include "output/xlsx_export.h"
#include "support/grid_text.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"

namespace vorn {
namespace {

using testing::rowsOf;
using testing::SessionParts;
using testing::setRows;
using Rows = std::vector<QStringList>;

// What other programs' users exchange: every export of the save window meant for them reads back
// through "EXCEL-csv" as the very matrix it came from.
class ExportRoundTripTest : public ::testing::Test, protected SessionParts {
protected:
    // The console's CCost grid is both the source of each export and the target of each import, so
    // both halves of the round trip pass through it.
    FlexGrid& grid() { return windows_.loadConsole().CCost; }
};

TEST_F(ExportRoundTripTest, EveryExportReadsBackThroughExcelCsvUnchanged) {
    // Row 0 holds field names and column 0 record names. The cells mix delimiters, quotes, line
    // breaks, tabs, non-ASCII text, a leading zero, a number-like "1E+20", an empty cell and a
    // formula-like text, any of which a lossy export would change.
    const Rows matrix = {
        {"", "Name", "Note", "Amount", "Code"},
        {"r1", "Smith, J", "say \"hi\"", "1.5", "007"},
        {"r2", "Müller; Groß", "two\nlines", "-3", "1.50"},
        {"r3", "東京 🙂", "tab\there", "1E+20", ""},
        {"r4", "\"", "cr\r\nlf", "", "=1+1"},
    };
    // name labels the trace, extension makes the file name, and run performs the export and
    // reports whether it succeeded.
    struct Export {
        const char* name;
        const char* extension;
        std::function<bool(Session&, testing::ScriptedServices&)> run;
    };
    // Builds a runner that queues the delimiter answer before calling exportUserDelimited, so the
    // prompt the export raises gets ",", ";" or "Tab".
    const auto delimited = [](const char* answer) {
        return [answer](Session& session, testing::ScriptedServices& services) {
            services.answerInput(QString::fromUtf8(answer));
            return exportUserDelimited(session);
        };
    };
    const Export exports[] = {
        {"User Specified Delimiters, comma", "csv", delimited(",")},
        {"User Specified Delimiters, semicolon", "csv", delimited(";")},
        {"User Specified Delimiters, tab", "tsv", delimited("Tab")},
        {"MS EXCEL Text", "xlsx",
         [](Session& session, testing::ScriptedServices&) { return exportExcel(session); }},
    };
    for (const Export& e : exports) {
        SCOPED_TRACE(e.name);
        setRows(grid(), matrix);
        const QString path = drive_.root() + "/exported." + QLatin1String(e.extension);
        // The save dialog's answer must be queued before run, because the export asks for the path
        // itself.
        services_.answerSaveFile(path);
        ASSERT_TRUE(e.run(session_, services_));

        // Another matrix in between, so that nothing of the first can show through.
        setRows(grid(), {{"x"}});
        // The import is pointed at the very file just written.
        services_.answerOpenFile(path);
        ASSERT_TRUE(importDelimitedText(session_, DelimitedSource::ExcelCsv));
        EXPECT_EQ(rowsOf(grid()), matrix);
        EXPECT_TRUE(services_.callsOf("msgBox").empty());
    }
}

}  // namespace
}  // namespace vorn
