/*
 * Builds the bookmark window: a green banner, a grid view over the window's own bookGrid_ member,
 * and a Return button, stacked vertically with the grid taking all spare height. Clicking Return
 * and closing the window by its title bar both call BookmarkOperations::returnToConsole with the
 * shared session, so there is one way out of the window. present shows, raises and activates the
 * window, then gives keyboard focus to the grid.
 */
#include "console/ui/bookmark_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/grid_view.h"
#include "qt/qt_colors.h"

namespace vorn {

namespace {

// boundedTo shrinks each dimension on its own to the screen's available area, e.g. 1024x500
// available gives 760x500.
constexpr QSize kPreferredSize(760, 560);

QLabel* makeBanner() {
    auto* label = withDesignName(new QLabel(QStringLiteral("Bookmarked Matrix")), "lblBookmark");
    label->setFont(namedFont(label->font().family(), 18, true, true));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: black; background: %1; padding: 6px;")
                             .arg(toQColor(kLightGreen).name()));
    return label;
}

QPushButton* makeReturn() {
    auto* button = withDesignName(new QPushButton(QStringLiteral("Return")), "cmdReturn");
    const QColor green = toQColor(kLightGreen);
    // The border is the same green made darker and the hover background slightly lighter; the
    // focus rule draws a thicker black border so keyboard focus is visible.
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: black; background: %1; border: 1px solid %2;"
                       " border-radius: 4px;"
                       " padding: 6px 28px; font-weight: bold; }"
                       "QPushButton:hover { background: %3; }"
                       "QPushButton:focus { border: 2px solid black; }")
            .arg(green.name(), green.darker(150).name(), green.lighter(108).name()));
    return button;
}

}  // namespace

BookmarkWindow::~BookmarkWindow() {
    // Deleting a child QObject removes it from its parent's children, so the QWidget base does not
    // delete Book a second time.
    delete Book;
}

BookmarkWindow::BookmarkWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    withDesignName(this, "frmBook");
    setWindowTitle(QStringLiteral("Bookmark"));
    setWindowIcon(tabrixIcon());

    lblBookmark = makeBanner();
    // The view is made over bookGrid_, the same grid that book() hands to BookmarkOperations; the
    // layout below reparents the view to this window.
    Book = withDesignName(new GridView(bookGrid_), "Book");
    Book->setAccessibleName(QStringLiteral("Bookmarked Matrix"));
    cmdReturn = makeReturn();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(lblBookmark);
    layout->addWidget(Book, 1);
    layout->addWidget(cmdReturn, 0, Qt::AlignHCenter);

    // The window is the connection's context, so the connection ends when the window is destroyed.
    connect(cmdReturn, &QPushButton::clicked, this,
            [this] { BookmarkOperations::returnToConsole(session_); });

    const QScreen* screen = this->screen();
    // If there is no screen, the preferred size is used unchanged.
    resize(screen != nullptr ? kPreferredSize.boundedTo(screen->availableGeometry().size())
                             : kPreferredSize);
}

void BookmarkWindow::present() {
    show();
    raise();
    activateWindow();
    Book->setFocus(Qt::OtherFocusReason);
}

void BookmarkWindow::closeEvent(QCloseEvent* event) {
    BookmarkOperations::returnToConsole(session_);
    // returnToConsole runs first; the base handler then leaves the event accepted, so the window
    // still closes.
    QWidget::closeEvent(event);
}

}  // namespace vorn
