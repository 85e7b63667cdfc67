/*
 * Checks that the console's print controls reach the printer services. The form print button
 * records one picture the size of the window's own grab, followed by an end event. The snapshot
 * menu item and the grid print button each produce the same sequence of window steps once printer
 * setup is accepted.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "console/ui/console_window.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"

namespace vorn {
namespace {

using testing::PrintEvent;
using testing::SessionParts;

class ConsolePrintingTest : public ::testing::Test, protected SessionParts {
protected:
    ConsoleModel model_;
    // Declared after model_ so it is built after the model it is given.
    ConsoleWindow window_{session_, model_};
};

TEST_F(ConsolePrintingTest, PrintThisFormPrintsThePictureOfTheConsole) {
    // A fixed size, so the printed picture and the later grab have the same size to compare.
    window_.resize(1000, 700);
    window_.cmdPrintF->click();

    const auto& events = services_.recordingPrinter().events;
    // ASSERT stops the test before events[0] and events[1] are read when fewer events arrived.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PrintEvent::Picture);
    EXPECT_EQ(events[0].picture.size(), window_.grab().toImage().size());
    EXPECT_EQ(events[1].kind, PrintEvent::End);
}

TEST_F(ConsolePrintingTest, SnapshotMenuAndHiddenButtonOpenThePrintWindow) {
    const std::function<void()> triggers[] = {[this] { window_.mnuSnapshot->trigger(); },
                                              [this] { window_.cmdPrintGrid->click(); }};
    for (const auto& trigger : triggers) {
        // Cleared on each pass, so each trigger's sequence is checked on its own.
        windows_.log.clear();
        services_.answerPrinterSetup(true);
        trigger();
        EXPECT_EQ(windows_.log,
                  QStringList({"unloadPrintWindow", "showPrintWindow", "consoleHidden"}));
    }
    // Calls are never cleared in the loop, so this counts both passes, one printer call each.
    EXPECT_EQ(services_.callsOf(QStringLiteral("printer")).size(), 2u);
}

}  // namespace
}  // namespace vorn
