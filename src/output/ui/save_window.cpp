/*
 * Builds the save window: two headings, the format options and a row of three buttons, on a white
 * background. Choosing an enabled option runs its save or export once through makeOneShot, always
 * against the shared session. On success the export itself unloads this window and shows the
 * console. The three buttons each unload the window first. Return to Edit then shows the console,
 * HOME closes files and shows the input source, and EXIT quits.
 */
#include "output/ui/save_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "intake/native_file.h"
#include "output/csv_export.h"
#include "output/xlsx_export.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/one_shot_option.h"
#include "qt/window_placement.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Headings are 18 points, blue on white and centred.
QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    setPoints(label, 18);
    label->setStyleSheet(QStringLiteral("color: blue; background: white;"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QRadioButton* option(const QString& caption, const char* designName, bool available) {
    auto* button = makeOption(caption, designName);
    setPoints(button, 11);
    // Formats the program cannot write are shown, greyed, so users see what is not offered.
    button->setEnabled(available);
    return button;
}

}  // namespace

SaveWindow::SaveWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    withDesignName(this, "frmSaveFile");
    setWindowTitle(QStringLiteral("Tabrix File Save"));
    setWindowIcon(tabrixIcon());
    setStyleSheet(QStringLiteral("#frmSaveFile { background: white; }"));
    setAttribute(Qt::WA_StyledBackground);
    centreOnFirstShow(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(16);
    layout->addWidget(heading(QStringLiteral("Save Input Data")));
    layout->addWidget(heading(QStringLiteral("Choose Output File Format for Data Storage")));
    layout->addWidget(buildFormats());
    layout->addWidget(buildButtons());

    // Each lambda captures this and works on the window's session; the results are dropped here,
    // so after a failed export the window simply stays open for another choice.
    makeOneShot(optQvText, [this] { saveNativeFile(session_); });
    makeOneShot(optSaveText, [this] { exportCsv(session_); });
    makeOneShot(optAccessOut, [this] { exportUserDelimited(session_); });
    makeOneShot(optExcelOut, [this] { exportExcel(session_); });
    onCloseBox(this, Command1);
    connect(Command1, &QPushButton::clicked, this, [this] {
        session_.windows.unloadSaveWindow();
        session_.windows.showConsole();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        session_.windows.unloadSaveWindow();
        // Files are closed only on the HOME path, after the window is unloaded and before the
        // input source is shown.
        session_.files.closeAllOrAbandon();
        session_.windows.showInputSource();
    });
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        session_.windows.unloadSaveWindow();
        session_.windows.quit();
    });
}

QWidget* SaveWindow::buildFormats() {
    // optQvText stays outside the output frame and is centred above it.
    optQvText = option(QStringLiteral(" KPX Database"), "optQvText", true);
    optSaveText = option(QStringLiteral(" ASCII-Comma Separated(csv)"), "optSaveText", true);
    optSaveText->setToolTip(QStringLiteral("Save ASCII Text File"));
    optAccessOut = option(QStringLiteral("User Specified   Delimiters"), "optAccessOut", true);
    optAccessOut->setToolTip(QStringLiteral("Choose the delimiter, e.g. Tab or ;"));

    auto* output = makeFrame(QStringLiteral("Optional Output Formats"), "fraOutput");
    auto* grid = new QGridLayout(output);
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(10);
    // The two text exports take rows 0 and 1 of column 0 on their own.
    grid->addWidget(optSaveText, 0, 0);
    grid->addWidget(optAccessOut, 1, 0);
    optExcelOut = option(QStringLiteral("MS EXCEL Text"), "optExcelOut", true);
    optExcelOut->setToolTip(QStringLiteral("Save EXCEL Workbook"));
    // Of the six further options only optExcelOut is enabled; each of the others is created
    // disabled.
    const auto unavailable = [](const char* caption, const char* name) {
        return option(QString::fromLatin1(caption), name, false);
    };
    QRadioButton* const more[] = {
        unavailable("MS WORD Text", "optWordText"), optExcelOut,
        unavailable("dBase", "optdBaseOut"),        unavailable("Foxpro", "optFoxproOut"),
        unavailable("Lotus", "optLotusOut"),        unavailable("Paradox", "optParadoxOut")};
    // The six further options fill two columns from row 2: Word and Excel on row 2, dBase and
    // Foxpro on row 3, Lotus and Paradox on row 4.
    int row = 2;
    int col = 0;
    for (QRadioButton* button : more) {
        grid->addWidget(button, row, col);
        if (++col == 2) {
            col = 0;
            ++row;
        }
    }

    auto* formats = new QWidget;
    auto* column = new QVBoxLayout(formats);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(optQvText, 0, Qt::AlignHCenter);
    column->addWidget(output);
    return formats;
}

QWidget* SaveWindow::buildButtons() {
    Command1 = makeButton(QStringLiteral("Return to Edit"), "Command1");
    Command2 = makeButton(QStringLiteral("HOME"), "Command2");
    cmdExit = makeButton(QStringLiteral("EXIT"), "cmdExit");
    cmdExit->setStyleSheet(QStringLiteral("color: red;"));
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->addStretch();
    // The stretches on both sides centre the three buttons, each at least 130 pixels wide.
    for (QPushButton* b : {Command1, Command2, cmdExit}) {
        b->setMinimumWidth(130);
        row->addWidget(b);
    }
    row->addStretch();
    return buttons;
}

}  // namespace vorn
