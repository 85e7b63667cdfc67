/*
 * Builds the console toolbar: fixed in place, icon-only, with one action per entry of
 * kToolbarButtons in array order. Each action stores the entry's key as its object name and as its
 * data, so a handler can tell the buttons apart by key, and its tool button gets the key as design
 * name. The description becomes the tool tip, the icon text and the accessible name.
 */
#include "console/ui/console_toolbar.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "console/ui/toolbar_icons.h"
#include "qt/design_name.h"

namespace vorn {

namespace {

constexpr int kIconSize = 28;

}  // namespace

QToolBar* makeConsoleToolbar() {
    auto* toolbar = withDesignName(new QToolBar, "tblNew");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(kIconSize, kIconSize));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarButton& button : kToolbarButtons) {
        const QString key = QString::fromLatin1(button.key);
        const QString description = QString::fromLatin1(button.description);
        QAction* action = toolbar->addAction(toolbarIcon(key, kIconSize), description);
        action->setObjectName(key);
        action->setData(key);
        // Set outright: the texts Qt derives from an action's text are trimmed, and one
        // description starts with a blank.
        action->setToolTip(description);
        action->setIconText(description);
        // widgetForAction may return null; in that case only the action is named.
        if (QWidget* widget = toolbar->widgetForAction(action)) {
            withDesignName(widget, button.key);
            widget->setAccessibleName(description);
        }
    }
    return toolbar;
}

}  // namespace vorn
