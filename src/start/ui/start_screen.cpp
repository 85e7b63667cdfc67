/*
 * Builds the start screen: a teal window with a "by VORN" label at top right, a framed heading, a
 * "Tabrix" logo with a "What is Tabrix?" link, and a column of command buttons over a disclaimer
 * link. The constructor gets the middle blocks from buildHeading, buildLogo and buildCommands,
 * which also fill the public widget pointers. Only after that does it connect each widget to a
 * StartActions function with the session. The "by VORN" label runs the changePassword callback
 * that the caller passes in, and closing the window deletes it.
 */
#include "start/ui/start_screen.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/clickable_label.h"
#include "qt/close_box.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/qt_colors.h"
#include "start/start_actions.h"

namespace vorn {

namespace {

constexpr OleColor kTeal = 0x00C0C000;
constexpr OleColor kHeadingText = 0x000040C0;
constexpr OleColor kLightCyan = 0x00FFFF80;
constexpr OleColor kDarkRed = 0x00000080;

// Gives the colour's "#rrggbb" name, the form the style sheets below use for colour values.
QString css(OleColor c) {
    return toQColor(c).name();
}

// Every font on this screen is Arial, made through namedFont; italic and underline are off unless
// asked for.
QFont arial(double points, bool bold, bool italic = false, bool underline = false) {
    return namedFont(QStringLiteral("Arial"), points, bold, italic, underline);
}

// Each command button has this look: text in kRed, an outset border that turns inset while
// pressed, and a hand cursor to show it can be clicked. The button has no parent until a layout
// places it.
QPushButton* redButton(const QString& caption, const QFont& font, const char* designName) {
    auto* button = withDesignName(new QPushButton(caption), designName);
    button->setFont(font);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: #f4f4f4; border: 2px outset #d8d8d8;"
                       " border-radius: 6px; padding: 10px 28px; }"
                       "QPushButton:hover { background: #ffffff; }"
                       "QPushButton:pressed { border-style: inset; }"
                       "QPushButton:focus { border-color: #ffd27f; }")
            .arg(css(kRed)));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

// The order here matters. The layout calls below run the builders that set lblWhat, cmdImmediate,
// cmdExisting, Command1 and lblDisclaimer, so every connect must come after them.
StartScreen::StartScreen(Session& session, std::function<void()> changePassword, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    withDesignName(this, "frmStartup");
    setWindowTitle(QStringLiteral("Tabrix StartUp"));
    setWindowIcon(tabrixIcon());
    // Closing the window frees it along with every widget it holds.
    setAttribute(Qt::WA_DeleteOnClose);

    // The object names match the menu texts, so the actions can be found by name.
    HELP = menuBar()->addAction(QStringLiteral("HELP"));
    HELP->setObjectName(QStringLiteral("HELP"));
    About = menuBar()->addAction(QStringLiteral("About"));
    About->setObjectName(QStringLiteral("About"));

    // The teal is painted only because auto-fill is on; a palette colour alone draws no
    // background.
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("startBackground"));
    central->setAutoFillBackground(true);
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, toQColor(kTeal));
    central->setPalette(palette);

    lblMaker = withDesignName(new ClickableLabel(QStringLiteral("by VORN")), "lblMaker");
    lblMaker->setFont(arial(14.25, true));
    lblMaker->setToolTip(QStringLiteral("Change the login password"));
    // The stretch before the label pushes it to the right edge of the row.
    auto* makerRow = new QHBoxLayout;
    makerRow->addStretch();
    makerRow->addWidget(lblMaker);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 12, 24, 24);
    layout->addLayout(makerRow);
    // Spare height is split 1:1:1:2 among the four stretches. For example, 100 spare pixels give
    // 20, 20 and 20 above the blocks and 40 below the commands.
    layout->addStretch(1);
    layout->addWidget(buildHeading(), 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(buildLogo(), 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(buildCommands(), 0, Qt::AlignHCenter);
    layout->addStretch(2);
    setCentralWidget(central);
    setMinimumSize(760, 600);

    connect(cmdImmediate, &QPushButton::clicked, this,
            [this] { StartActions::createNewDatabase(session_); });
    connect(cmdExisting, &QPushButton::clicked, this,
            [this] { StartActions::loadExistingDatabase(session_); });
    connect(Command1, &QPushButton::clicked, this, [this] { StartActions::exitProgram(session_); });
    // Closing through the title bar goes to StartActions::closeBoxExit instead of closing plainly.
    onCloseBox(this, [this] { StartActions::closeBoxExit(session_); });
    connect(lblWhat, &ClickableLabel::clicked, this,
            [this] { StartActions::whatIsTabrix(session_); });
    connect(lblDisclaimer, &ClickableLabel::clicked, this,
            [this] { StartActions::disclaimer(session_); });
    // The callback is moved into the connection, so this label's click is its only use.
    connect(lblMaker, &ClickableLabel::clicked, this, std::move(changePassword));
    connect(HELP, &QAction::triggered, this, [this] { StartActions::help(session_); });
    connect(About, &QAction::triggered, this, [this] { StartActions::about(session_); });
}

QWidget* StartScreen::buildHeading() {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("headingFrame"));
    frame->setStyleSheet(QStringLiteral(
        "#headingFrame { background: #ffffff; border: 2px solid #006868; border-radius: 8px; }"));
    // The leading spaces, together with the uneven margins (36 left, 48 right), shift the text
    // inside the frame.
    auto* label = new QLabel(QStringLiteral("   A System for Data Entry and Analysis"));
    label->setFont(arial(20, true));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(css(kHeadingText)));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(36, 14, 48, 14);
    layout->addWidget(label);
    return frame;
}

QWidget* StartScreen::buildLogo() {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("logoFrame"));
    frame->setStyleSheet(
        QStringLiteral(
            "#logoFrame { background: %1; border: 2px solid #5aa6a6; border-radius: 10px; }")
            .arg(css(kLightCyan)));
    auto* letters = new QHBoxLayout;
    letters->setSpacing(2);
    const QString name = QStringLiteral("Tabrix");
    // Each letter is its own label so that the first can be larger. "T" is 48 pt, and "a", "b",
    // "r", "i" and "x" are 24 pt each, all aligned to the bottom so their lower edges line up.
    for (qsizetype i = 0; i < name.size(); ++i) {
        auto* letter = new QLabel(name.mid(i, 1));
        letter->setFont(arial(i == 0 ? 48 : 24, true));
        letter->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(css(kDarkRed)));
        letter->setAlignment(Qt::AlignBottom);
        letters->addWidget(letter, 0, Qt::AlignBottom);
    }
    // lblWhat is created here, so the constructor can connect it only after buildLogo has
    // returned.
    lblWhat = withDesignName(new ClickableLabel(QStringLiteral("What is Tabrix?")), "lblWhat");
    lblWhat->setFont(arial(9.75, true, true));
    lblWhat->setAlignment(Qt::AlignCenter);
    lblWhat->setStyleSheet(QStringLiteral("color: #003a8c; background: transparent;"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(40, 10, 40, 12);
    layout->addLayout(letters);
    layout->addWidget(lblWhat);
    return frame;
}

// Sets cmdImmediate, cmdExisting, Command1 and lblDisclaimer, which the constructor connects
// afterwards.
QWidget* StartScreen::buildCommands() {
    auto* box = new QWidget;
    cmdImmediate = redButton(QStringLiteral("Create a New Database"),
                             arial(15.75, true, false, true), "cmdImmediate");
    cmdImmediate->setToolTip(QStringLiteral("Immediate Database Creation"));
    cmdExisting = redButton(QStringLiteral("Load an Existing Database"),
                            arial(14.25, true, false, true), "cmdExisting");
    Command1 = redButton(QStringLiteral("EXIT"), arial(12, true), "Command1");
    // Keeps the short "EXIT" button from shrinking to the width of its text.
    Command1->setMinimumWidth(140);
    lblDisclaimer =
        withDesignName(new ClickableLabel(QStringLiteral("Disclaimer")), "lblDisclaimer");
    lblDisclaimer->setFont(arial(14.25, true));
    lblDisclaimer->setAlignment(Qt::AlignCenter);
    lblDisclaimer->setStyleSheet(QStringLiteral("color: %1;").arg(css(kRed)));

    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(14);
    layout->addWidget(cmdImmediate);
    layout->addWidget(cmdExisting);
    // This is added on top of the layout's spacing of 14, so the EXIT button sits 24 pixels below
    // the load button.
    layout->addSpacing(10);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(lblDisclaimer, 0, Qt::AlignHCenter);
    return box;
}

}  // namespace vorn
