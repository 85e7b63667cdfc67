// What a screen reader and a keyboard user meet in tabrix's windows: each window announced as a
// window or a dialog under a name, buttons told apart by what they do, values read as values,
// Return pressing the focused button and Tab stopping only where there is something to do.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "start/ui/about_box.h"
#include "support/app_fixture.h"
#include "support/every_window.h"
#include "support/grid_text.h"

namespace vorn {
namespace {

// Returns the interface the Qt accessibility layer offers for the widget, which is what a screen
// reader queries; it is null when none exists.
QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// The controls Tab moves to, in order, from the window's first one round to it again.
std::vector<QWidget*> tabStops(QWidget* window) {
    std::vector<QWidget*> stops;
    QWidget* w = window;
    // The loop ends only when the focus chain comes back round to the window. Along the way it
    // keeps each widget that is visible within the window, enabled, and takes Tab focus.
    do {
        w = w->nextInFocusChain();
        if (w != window && w->isVisibleTo(window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            stops.push_back(w);
        }
    } while (w != window);
    return stops;
}

// The helper opens the console and fills its CCost grid with the given rows. It then pumps events
// so the windows have taken in the data before the test looks.
class AccessibilityTest : public testing::TabrixAppTest {
protected:
    FlexGrid& consoleWith(const std::vector<QStringList>& rows) {
        app_->showConsole();
        FlexGrid& grid = app_->loadConsole().CCost;
        testing::setRows(grid, rows);
        QApplication::processEvents();
        return grid;
    }
};

TEST_F(AccessibilityTest, EveryWindowIsAnnouncedAsAWindowOrADialogWithAName) {
    for (const testing::OpenedWindow& c : testing::everyTabrixWindow(*app_)) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.show();
        QApplication::processEvents();
        ASSERT_NE(window, nullptr);
        QAccessibleInterface* access = accessible(window);
        ASSERT_NE(access, nullptr);
        const QAccessible::Role role = access->role();
        // Each window must be reported either as a Window or as a Dialog. Modal windows and
        // QDialog subclasses must be a Dialog.
        EXPECT_TRUE(role == QAccessible::Window || role == QAccessible::Dialog) << role;
        if (window->isModal() || window->inherits("QDialog")) {
            EXPECT_EQ(role, QAccessible::Dialog);
        }
        EXPECT_FALSE(access->text(QAccessible::Name).trimmed().isEmpty());
        // The description carries the object name, so the design name remains reachable through
        // the accessibility layer.
        EXPECT_EQ(access->text(QAccessible::Description), window->objectName());
    }
}

TEST_F(AccessibilityTest, TheConsolesTwoHomeButtonsSayWhatEachDoes) {
    app_->showConsole();
    auto* toField = app_->consoleWindow()->findChild<QPushButton*>("cmdHom");
    auto* toInput = app_->consoleWindow()->findChild<QPushButton*>("cmdHome");
    ASSERT_NE(toField, nullptr);
    ASSERT_NE(toInput, nullptr);
    // Both buttons share the visible name Home, so only the description tells them apart: one
    // mentions field 1 and the other the matrix.
    const QString field = accessible(toField)->text(QAccessible::Description);
    const QString input = accessible(toInput)->text(QAccessible::Description);
    EXPECT_EQ(accessible(toField)->text(QAccessible::Name), "Home");
    EXPECT_EQ(accessible(toInput)->text(QAccessible::Name), "Home");
    EXPECT_TRUE(field.contains("field 1")) << field.toStdString();
    EXPECT_TRUE(input.contains("matrix")) << input.toStdString();
    // The design name stays in each, where tests and scripts look for it.
    EXPECT_TRUE(field.contains("cmdHom")) << field.toStdString();
    EXPECT_TRUE(input.contains("cmdHome")) << input.toStdString();
}

TEST_F(AccessibilityTest, SummaryValuesAreReadAsTheirValues) {
    // The first row names the field Sales, and the three rows under it give the summary values to
    // compute.
    consoleWith({{"", "Sales"}, {"1", "2"}, {"2", "4"}, {"3", "4"}});
    app_->showSummaryStatistics({QStringLiteral("Sales")});
    SummaryWindow* summary = app_->summaryWindow();
    ASSERT_NE(summary, nullptr);
    auto* list = summary->findChild<QListWidget*>("lstFields");
    ASSERT_NE(list, nullptr);
    // Clicking the first field fills the value labels. The check after the loop shows that Label20
    // is then not blank.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QApplication::processEvents();
    for (QLabel* value : summary->values) {
        SCOPED_TRACE(value->objectName().toStdString());
        EXPECT_EQ(accessible(value)->text(QAccessible::Name), value->text());
        // A caption labelling the value would be read in its place by assistive technology,
        // which names a control after whatever labels it.
        EXPECT_TRUE(accessible(value)->relations(QAccessible::Label).isEmpty());
    }
    EXPECT_FALSE(summary->values[SummaryLabel::Label20]->text().isEmpty());
}

TEST_F(AccessibilityTest, ReturnPressesTheFocusedButton) {
    app_->showRandomSets(10, 10);
    app_->showPrintWindow();
    struct Case {
        const char* name;
        QPushButton* button;
        std::function<bool()> pressed;
    };
    // Each case pairs a button with a check that it was pressed. The random window's button raises
    // a message box, and the print window's Command1 closes that window.
    const Case cases[] = {
        {"What are these random numbers?", app_->randomWindow()->cmdWhat,
         [this] { return !services_->callsOf("msgBox").empty(); }},
        {"Continue EDIT", app_->printWindow()->findChild<QPushButton*>("Command1"),
         [this] { return app_->printWindow() == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.button, nullptr);
        // The window must be active and the button focused, or Return would reach another widget.
        c.button->window()->activateWindow();
        c.button->setFocus();
        QTest::keyClick(c.button, Qt::Key_Return);
        QApplication::processEvents();
        // Polls in 20 ms steps for about a second, since the press may only take effect after
        // queued events run. It stops as soon as the check passes.
        for (int waited = 0; waited < 1000 && !c.pressed(); waited += 20) {
            QTest::qWait(20);
        }
        EXPECT_TRUE(c.pressed());
    }
}

TEST_F(AccessibilityTest, ListsThatOnlyShowResultsAreNoTabStops) {
    const QStringList fields{QStringLiteral("A"), QStringLiteral("B")};
    struct Case {
        const char* name;
        std::function<QWidget*()> show;
        QStringList lists;  // the lists Tab stops at, in order
    };
    // Each case names the only lists Tab may stop at, in order. Any other list in the window only
    // shows results and must be skipped.
    const Case cases[] = {
        {"cash flow",
         [&] {
             app_->showCashFlow(fields);
             return app_->cashWindow();
         },
         {"List1"}},
        {"summary",
         [&] {
             app_->showSummaryStatistics(fields);
             return app_->summaryWindow();
         },
         {"lstFields"}},
        {"t-test",
         [&] {
             app_->showTTests(fields);
             return app_->tTestWindow();
         },
         {"tstSelect"}},
        {"anova",
         [&] {
             app_->showAnova(fields);
             return app_->anovaWindow();
         },
         {"tstSelect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.show();
        ASSERT_NE(window, nullptr);
        QStringList stoppedAt;
        for (QWidget* stop : tabStops(window)) {
            if (qobject_cast<QAbstractItemView*>(stop) != nullptr &&
                stop->metaObject()->className() != QByteArrayLiteral("vorn::GridView")) {
                stoppedAt << stop->objectName();
            }
        }
        EXPECT_EQ(stoppedAt, c.lists);
    }
}

TEST_F(AccessibilityTest, RandomAndPrimeWindowsStartInTheFirstBoxToFillIn) {
    struct Case {
        const char* name;
        std::function<QWidget*()> show;
    };
    const Case cases[] = {
        {"random",
         [this] {
             app_->showRandomSets(10, 10);
             return app_->randomWindow();
         }},
        {"primes",
         [this] {
             app_->showPrimeSets(10, 10);
             return app_->primesWindow();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.show();
        ASSERT_NE(window, nullptr);
        // Activating the window and pumping events lets it take focus, so focusWidget reports
        // where it starts.
        window->activateWindow();
        QApplication::processEvents();
        ASSERT_NE(window->focusWidget(), nullptr);
        EXPECT_EQ(window->focusWidget()->objectName(), "txtSets");
        // The maxima are there to be read, not typed over.
        auto* maximum = window->findChild<QLineEdit*>("txtMaxSets");
        ASSERT_NE(maximum, nullptr);
        // The box shows 10, the value both show calls were given.
        EXPECT_EQ(maximum->text(), "10");
        EXPECT_TRUE(maximum->isReadOnly());
    }
}

}  // namespace
}  // namespace vorn
