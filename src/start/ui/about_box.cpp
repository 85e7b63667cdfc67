/*
 * Builds the About dialog: a fixed-size box with the program's icon, title, version and
 * description above a double etched rule, and the disclaimer beside OK and System Info below it.
 * The dialog deletes itself when closed and does not end the program. OK, Esc and the close box
 * all run reject, which shows the start screen again before closing. System Info starts system
 * information and leaves the box open.
 */
#include "start/ui/about_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/design_name.h"
#include "qt/qt_services.h"
#include "start/start_actions.h"

namespace vorn {

namespace {

QFrame* etchedLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

QString AboutBox::description() {
    return QStringLiteral(
        "Zelt/Basic  is a spreadsheet which provides for the easy creation, editing, analysis  and "
        "maintenance of matrix data for use by application programs. Additionally, Tabrix can be "
        "used to view common Databases such as Microsoft Access and extract/modify data from the "
        "existing database to a common ASCII matrix format.");
}

AboutBox::AboutBox(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      session_(session) {
    withDesignName(this, "frmAbout");
    setWindowTitle(QStringLiteral("About Tabrix"));
    setWindowIcon(tabrixIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    // about() unloads the start screen before showing this box, so it may be the only window.
    // Closing it must not quit.
    setAttribute(Qt::WA_QuitOnClose, false);

    picIcon = withDesignName(new QLabel, "picIcon");
    picIcon->setPixmap(tabrixIcon().pixmap(64, 64));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picIcon->setAccessibleName(QStringLiteral("Tabrix icon"));

    lblTitle = withDesignName(new QLabel(applicationTitle()), "lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = withDesignName(new QLabel(versionText()), "lblVersion");
    lblDescription = withDesignName(new QLabel(description()), "lblDescription");
    lblDescription->setWordWrap(true);
    // A word-wrapped label has no natural width, and the minimum keeps the description from
    // folding into a narrow column.
    lblDescription->setMinimumWidth(380);

    lblDisclaimer = withDesignName(
        new QLabel(QStringLiteral(
            "Warning: this program is provided as is, without warranty of any kind. Check every "
            "result before you rely on it and keep copies of your data files.")),
        "lblDisclaimer");
    lblDisclaimer->setWordWrap(true);
    QFont small = lblDisclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    lblDisclaimer->setFont(small);

    cmdOK = withDesignName(new QPushButton(QStringLiteral("OK")), "cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(110);
    cmdSysInfo = withDesignName(new QPushButton(QStringLiteral("&System Info...")), "cmdSysInfo");
    cmdSysInfo->setMinimumWidth(110);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(8);
    text->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addSpacing(14);
    top->addLayout(text, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addSpacing(14);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->addLayout(top);
    layout->addSpacing(12);
    // Two sunken lines two pixels apart make a double rule.
    layout->addWidget(etchedLine());
    layout->addSpacing(2);
    layout->addWidget(etchedLine());
    layout->addSpacing(8);
    layout->addLayout(bottom);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK is wired to reject, not accept, so it takes the same path as Esc and the close box and
    // brings the start screen back.
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::reject);
    connect(cmdSysInfo, &QPushButton::clicked, this,
            [this] { StartActions::systemInformation(session_); });
}

void AboutBox::reject() {
    // The start screen comes first, so the program always has a window on screen.
    StartActions::aboutOk(session_);
    // The start screen is shown before the box closes and deletes itself.
    QDialog::reject();
}

}  // namespace vorn
