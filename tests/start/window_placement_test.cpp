// Windows that open over others open in the middle of the screen, not wherever the window
// manager drops them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <functional>

#include "help/ui/help_window.h"
#include "output/ui/save_window.h"
#include "present/ui/print_window.h"
#include "support/app_fixture.h"
#include "support/printers.h"

namespace vorn {
namespace {

using WindowPlacementTest = testing::TabrixAppTest;

// Each case opens a window over the running app and checks that its frame is centred on the
// available area of its own screen.
TEST_F(WindowPlacementTest, WindowsOpenedOverOthersAreCentred) {
    TabrixApp& app = *app_;
    struct Case {
        const char* name;
        // The function shows the window the way the app does and returns it, or null if nothing
        // was opened.
        std::function<QWidget*()> open;
    };
    const Case cases[] = {
        {"save window",
         [&]() -> QWidget* {
             app.showSaveWindow();
             return app.saveWindow();
         }},
        {"print window",
         [&]() -> QWidget* {
             app.showPrintWindow();
             return app.printWindow();
         }},
        {"help window",
         [&]() -> QWidget* {
             app.showHelp();
             return app.helpWindow();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        // Pending events are processed before the geometry is read, so the frame position is the
        // one in effect once the window is shown.
        QApplication::processEvents();
        const QRect available = window->screen()->availableGeometry();
        // Two pixels of slack in total allow for halving odd sizes: an offset of (1, 1) passes,
        // while (2, 1) fails.
        const QPoint offCentre = window->frameGeometry().center() - available.center();
        EXPECT_LE(offCentre.manhattanLength(), 2)
            << "frame " << window->frameGeometry().x() << "," << window->frameGeometry().y()
            << " on " << available.width() << "x" << available.height();
    }
}

}  // namespace
}  // namespace vorn
