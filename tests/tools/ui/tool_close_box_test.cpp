// Every analysis window's title-bar close box goes back to the console the way its Return or
// Back button does, and leaves the matrix as it was.
#include <QPushButton>
#include <functional>

#include "tools/cash/ui/cash_window.h"
#include "tools/merlin/ui/merlin_window.h"
#include "tools/passkey/ui/passkey_window.h"
#include "tools/primes/ui/primes_window.h"
#include "tools/random/ui/random_window.h"
#include "tools/ui/tool_window_fixture.h"

namespace vorn {
namespace {

using ToolCloseBoxTest = testing::ToolWindowTest;

// Each round opens one analysis window from the console toolbar and hides the console. It then
// closes the window by its title bar and expects four things: the window accessor returns null,
// the console is visible again, cell (2,1) still reads "12", and no message box appeared.
TEST_F(ToolCloseBoxTest, CloseBoxReturnsToTheConsole) {
    struct Case {
        const char* key;
        std::function<QWidget*()> window;
    };
    // Each key is the object name of a toolbar action. Each lambda calls the app's accessor
    // afresh, so the same case can be asked again after the close to see whether the app dropped
    // its window.
    const Case cases[] = {
        {"Save4", [this] { return static_cast<QWidget*>(app_->merlinWindow()); }},
        {"Save8", [this] { return static_cast<QWidget*>(app_->cashWindow()); }},
        {"Save1", [this] { return static_cast<QWidget*>(app_->randomWindow()); }},
        {"Save2", [this] { return static_cast<QWidget*>(app_->primesWindow()); }},
        {"Save3", [this] { return static_cast<QWidget*>(app_->passKeyWindow()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The matrix is set again every round, so each window starts from the same rows, and cell
        // (2,1) holds the "12" checked at the end.
        consoleWith({{"", "Sales"}, {"1", "10"}, {"2", "12"}});
        clickToolbar(c.key);
        QWidget* window = c.window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        // The console is hidden first, so consoleShown() after the close proves that the close
        // brought it back.
        app_->setConsoleVisible(false);

        closeByTitleBar(window);

        EXPECT_EQ(c.window(), nullptr);
        EXPECT_TRUE(consoleShown());
        EXPECT_EQ(app_->loadConsole().CCost.textAt(2, 1), "12");
        EXPECT_TRUE(messages().empty());
    }
}

}  // namespace
}  // namespace vorn
