/*
 * The opening window of the program, with two buttons that decide where a session goes next.
 * PRESTO starts an empty matrix and then unloads this window. EXIT abandons every sequential file
 * and quits. The window itself holds no matrix state: both actions work through the shared
 * `session_`, and its buttons are public members.
 */
#include "intake/input_source_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/design_name.h"
#include "workspace/matrix_start.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"

namespace vorn {

InputSourceWindow::InputSourceWindow(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    withDesignName(this, "frmIntro");
    setWindowTitle(QStringLiteral("Tabrix Input Format"));
    setWindowIcon(tabrixIcon());
    setAutoFillBackground(true);
    // Auto-filled background plus a white Window colour gives a white page behind the title and
    // buttons.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* title =
        withDesignName(new QLabel(QStringLiteral("Database/Matrix  Creation")), "lblDatabase");
    QFont titleFont(QStringLiteral("Arial"), 20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    cmdPresto = withDesignName(new QPushButton(QStringLiteral("PRESTO")), "cmdPresto");
    cmdPresto->setToolTip(QStringLiteral("Go Edit Now"));
    cmdPresto->setStyleSheet(
        QStringLiteral("color: green; font: bold 14pt 'Arial'; padding: 8px 24px;"));
    cmdExit = withDesignName(new QPushButton(QStringLiteral("EXIT")), "cmdExit");
    cmdExit->setStyleSheet(QStringLiteral("color: red; padding: 8px 24px;"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPresto);
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    resize(900, 600);

    // The empty matrix is started before the window is unloaded, because the lambda runs on this
    // window and still reads `session_` through it.
    connect(cmdPresto, &QPushButton::clicked, this, [this] {
        startEmptyMatrix(session_);
        session_.windows.unloadInputSource();
    });
    // Files are abandoned before quitting, so no open file outlives the session.
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        session_.files.abandonAll();
        session_.windows.quit();
    });
}

}  // namespace vorn
