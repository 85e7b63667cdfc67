/*
 * Builds the Form1 console window. The CCost grid view over the model's matrix fills the window,
 * with Home and Exit right-aligned below it, and each button drops every file before leaving the
 * console.
 */
#include "console/console_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/design_name.h"
#include "qt/grid_view.h"
#include "qt/qt_colors.h"
#include "workspace/console_model.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"

namespace vorn {

ConsoleWindow::ConsoleWindow(Session& session, ConsoleModel& model, QWidget* parent)
    : QWidget(parent), session_(session), model_(model) {
    withDesignName(this, "Form1");
    setWindowTitle(QString());
    setWindowIcon(tabrixIcon());
    // Only the window's own background is cyan; the grid keeps its neutral palette.
    setStyleSheet(QStringLiteral("#Form1 { background: %1; }").arg(toQColor(kCyan).name()));
    setAttribute(Qt::WA_StyledBackground);

    CCost = withDesignName(new GridView(model_.CCost), "CCost");
    CCost->setToolTip(QStringLiteral("Edit Grid"));
    cmdHome = withDesignName(new QPushButton(QStringLiteral("Home")), "cmdHome");
    cmdHome->setToolTip(QStringLiteral("Back to select input"));
    cmdExit = withDesignName(new QPushButton(QStringLiteral("Exit")), "cmdExit");
    cmdExit->setToolTip(QStringLiteral("Exit Tabrix"));
    cmdExit->setStyleSheet(QStringLiteral("color: red;"));

    auto* buttons = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(cmdHome);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CCost, 1);
    layout->addLayout(buttons);
    resize(1100, 700);

    connect(cmdHome, &QPushButton::clicked, this, [this] {
        // Abandons every file, unloads the console and returns to the choice of input.
        session_.files.abandonAll();
        session_.windows.unloadConsole();
        session_.windows.showInputSource();
    });
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        // Abandons every file and ends the program.
        session_.files.abandonAll();
        session_.windows.quit();
    });
}

}  // namespace vorn
