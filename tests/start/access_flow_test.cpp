// The Access import driven on the real windows, as a user reaches it from the start screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "console/ui/console_window.h"
#include "intake/ui/input_source_window.h"
#include "start/ui/start_screen.h"
#include "start/ui/tabrix_app.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::ScriptedServices;
using testing::TempDrive;

TEST(AccessFlowTest, StartScreenToTheConsoleThroughMsAccess) {
    // The installed drive ships C:\VORN\Test\NWIND.MDB.
    const TempDrive drive{TempDrive::Contents::Installed};
    // The raw pointer is taken before ownership moves into the app, so the test can still read the
    // calls the scripted services record. It stays valid as long as app lives.
    auto services = std::make_unique<ScriptedServices>();
    ScriptedServices* scripted = services.get();
    TabrixApp app(drive.root(), std::move(services));

    app.showStartScreen();
    app.startScreen()->cmdExisting->click();
    // processEvents after each click lets the queued window changes run before the next check.
    QApplication::processEvents();
    ASSERT_NE(app.inputSourceWindow(), nullptr);
    app.inputSourceWindow()->optAccessIn->click();
    QApplication::processEvents();

    // No message box means the database was found. The input source window is gone and the console
    // is open in its place.
    EXPECT_TRUE(scripted->callsOf("msgBox").empty());
    EXPECT_EQ(app.inputSourceWindow(), nullptr);
    ASSERT_NE(app.consoleWindow(), nullptr);
    EXPECT_TRUE(app.consoleWindow()->isVisible());
    // Row 0 holds the headers, with OrderID in column 1 and cell (0,0) in the Mark colour. Rows 1
    // to 830 hold records, the last numbered 830, which makes 831 rows.
    const FlexGrid& grid = app.loadConsole().CCost;
    EXPECT_EQ(grid.rows(), 831);
    EXPECT_EQ(grid.cols(), 15);
    EXPECT_EQ(grid.backColorAt(0, 0), CellColor::Mark);
    EXPECT_EQ(grid.textAt(0, 1), "OrderID");
    EXPECT_EQ(grid.textAt(830, 1), "830");
}

TEST(AccessFlowTest, AMissingDatabaseLeavesTheInputSourceWindowUsable) {
    // A default TempDrive lacks the sample database, so choosing Access must raise exactly one
    // message box naming the file.
    const TempDrive drive;  // no NWIND.MDB
    auto services = std::make_unique<ScriptedServices>();
    ScriptedServices* scripted = services.get();
    TabrixApp app(drive.root(), std::move(services));

    app.showInputSource();
    QApplication::processEvents();
    ASSERT_NE(app.inputSourceWindow(), nullptr);
    app.inputSourceWindow()->optAccessIn->click();
    QApplication::processEvents();

    ASSERT_EQ(scripted->callsOf("msgBox").size(), 1u);
    EXPECT_TRUE(scripted->callsOf("msgBox")[0].text.contains("NWIND.MDB was not found"));
    ASSERT_NE(app.inputSourceWindow(), nullptr);
    // The option is unchecked again and the window stays open, so the user can pick another
    // source, as the Presto click below shows.
    EXPECT_FALSE(app.inputSourceWindow()->optAccessIn->isChecked());
    EXPECT_EQ(app.consoleWindow(), nullptr);
    // Another source still works.
    app.inputSourceWindow()->cmdPresto->click();
    QApplication::processEvents();
    ASSERT_NE(app.consoleWindow(), nullptr);
    EXPECT_EQ(app.loadConsole().CCost.rows(), 25);
}

}  // namespace
}  // namespace vorn
