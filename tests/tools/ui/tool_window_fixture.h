#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMap>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <vector>

#include "console/ui/console_window.h"
#include "support/app_fixture.h"
#include "support/grid_text.h"
#include "support/printers.h"

namespace vorn::testing {

// The running program with a matrix in its console, from which the analysis windows are opened
// the way a user opens them: by the console's toolbar.
class ToolWindowTest : public TabrixAppTest {
protected:
    // Shows the console holding the rows (row 0 the field identifiers, column 0 the records').
    FlexGrid& consoleWith(const std::vector<QStringList>& rows) {
        app_->showConsole();
        FlexGrid& grid = app_->loadConsole().CCost;
        setRows(grid, rows);
        QApplication::processEvents();
        return grid;
    }

    // A click on the console's toolbar button with the key.
    void clickToolbar(const char* key) {
        ConsoleWindow* console = app_->consoleWindow();
        ASSERT_NE(console, nullptr);
        QAction* action = nullptr;
        for (QAction* a : console->tblNew->actions()) {
            if (a->objectName() == QLatin1String(key)) {
                action = a;
            }
        }
        ASSERT_NE(action, nullptr) << key;
        auto* button = qobject_cast<QToolButton*>(console->tblNew->widgetForAction(action));
        ASSERT_NE(button, nullptr) << key;
        button->click();
        QApplication::processEvents();
    }

    // A click on an item of a list, by its text.
    static void clickItem(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
        QApplication::processEvents();
    }

    // The user's click on the title bar's close box, and what the program does after it.
    static void closeByTitleBar(QWidget* window) {
        ASSERT_NE(window, nullptr);
        window->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every message box shown so far.
    std::vector<ServiceCall> messages() const { return services_->callsOf("msgBox"); }

    bool consoleShown() const {
        return app_->consoleWindow() != nullptr && app_->consoleWindow()->isVisible();
    }
};

// The colour most of a widget is painted in, as it is drawn on screen.
inline QColor mainColour(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    QMap<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++count[image.pixel(x, y) | 0xFF000000u];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return QColor(best);
}

// Whether some of a widget's pixels have exactly this colour (its text, say).
inline bool paintsColour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) == colour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace vorn::testing
