#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <functional>

namespace vorn::testing {

// Does an accessibility action the way a screen reader does: through the widget's accessibility
// interface, or that of its item `child`, with no key pressed and no focus moved.
inline void doAccessibleAction(QWidget* widget, const QString& action, int child = -1) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(access, nullptr);
    if (child >= 0) {
        access = access->child(child);
        ASSERT_NE(access, nullptr);
    }
    QAccessibleActionInterface* actions = access->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
    actions->doAction(action);
}

// A screen reader's press animates a click that lands a moment later: presses, then waits up to
// two seconds for `landed`.
inline void pressByAssistiveTechnology(QWidget* button, const std::function<bool()>& landed) {
    doAccessibleAction(button, QAccessibleActionInterface::pressAction());
    for (int waited = 0; waited < 2000 && !landed(); waited += 20) {
        QTest::qWait(20);
    }
}

}  // namespace vorn::testing
