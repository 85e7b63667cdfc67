/*
 * Builds the start window where the user picks where a matrix comes from: a header, two framed
 * columns of source options, the PRESTO and EXIT buttons and a line of subjects. The constructor
 * builds the widgets first, because the connections need the pointers that buildSources and
 * buildButtons set. Each working option is handed to makeOneShot together with its action. The
 * Lotus and Paradox options are shown disabled and get no action.
 */
#include "intake/ui/input_source_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "intake/access_import.h"
#include "intake/delimited_import.h"
#include "intake/native_file.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/one_shot_option.h"
#include "start/start_actions.h"
#include "workspace/matrix_start.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

QFont roundedFont(double points) {
    return namedFont(QStringLiteral("Arial Rounded MT Bold"), points, true);
}

// All source options are 12-point. makeOption sets the caption, design name and tool tip; an empty
// tool tip is the default for options that have none.
QRadioButton* option(const QString& caption, const char* designName, const QString& toolTip = {}) {
    auto* button = makeOption(caption, designName, toolTip);
    setPoints(button, 12);
    return button;
}

}  // namespace

InputSourceWindow::InputSourceWindow(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    withDesignName(this, "frmIntro");
    setWindowTitle(QStringLiteral("Tabrix Input Format"));
    setWindowIcon(tabrixIcon());
    setStyleSheet(QStringLiteral("#frmIntro { background: white; }"));
    // WA_StyledBackground makes this plain QWidget paint the white background its style sheet
    // gives it; without it the #frmIntro rule would draw nothing.
    setAttribute(Qt::WA_StyledBackground);

    auto* subjects =
        new QLabel(QStringLiteral("data moments,correlation,ANOVA,t-tests,Passkey,cash-flow,random "
                                  "generators,sales forecasting"));
    subjects->setAlignment(Qt::AlignCenter);
    subjects->setStyleSheet(QStringLiteral("color: #30506a;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 20, 28, 20);
    layout->addWidget(buildHeader());
    // Equal stretches around the sources and the buttons keep the blocks spread evenly as the
    // window grows.
    layout->addStretch(1);
    layout->addWidget(buildSources(), 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(buildButtons(), 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(subjects);
    setMinimumSize(820, 560);

    // These calls must follow the build calls above, because until then the option and button
    // pointers are still null.
    makeOneShot(optKeyboardSelect, [this] { session_.windows.showKeyboardWizard(); });
    makeOneShot(optFileSelect, [this] { loadNativeFile(session_); });
    makeOneShot(optASCIIIN, [this] { importDelimitedText(session_, DelimitedSource::AsciiText); });
    makeOneShot(optdBaseIn, [this] { importDelimitedText(session_, DelimitedSource::ExcelCsv); });
    makeOneShot(optAccessIn, [this] { importAccessTable(session_); });
    // PRESTO opens an empty matrix first and only then unloads this window.
    connect(cmdPresto, &QPushButton::clicked, this, [this] {
        startEmptyMatrix(session_);
        session_.windows.unloadInputSource();
    });
    // The title-bar close takes its own route through StartActions rather than the EXIT button's
    // steps.
    onCloseBox(this, [this] { StartActions::closeBoxExit(session_); });
    // EXIT unloads the window and closes or abandons the open files before asking the session to
    // quit.
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        session_.windows.unloadInputSource();
        session_.files.closeAllOrAbandon();
        session_.windows.quit();
    });
}

QWidget* InputSourceWindow::buildHeader() {
    auto* logo = new QLabel(QStringLiteral("VORN"));
    logo->setFont(roundedFont(20.25));
    logo->setStyleSheet(QStringLiteral("color: red;"));
    logo->setToolTip(QStringLiteral("LOGO"));
    auto* maker = new QLabel(QStringLiteral("Ostravic Data Systems"));
    maker->setFont(roundedFont(12));
    maker->setStyleSheet(QStringLiteral("color: red;"));
    auto* brand = new QVBoxLayout;
    brand->addWidget(logo);
    brand->addWidget(maker);
    // The stretch pins the logo and maker name to the top of the brand column.
    brand->addStretch();

    auto* title =
        withDesignName(new QLabel(QStringLiteral("Database/Matrix  Creation")), "lblDatabase");
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(20.25);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setToolTip(QStringLiteral("Function"));
    title->setAlignment(Qt::AlignCenter);
    auto* portal = new QLabel(QStringLiteral("and a Portal to data analysis methods"));
    setPoints(portal, 13);
    portal->setAlignment(Qt::AlignCenter);
    auto* titles = new QVBoxLayout;
    titles->addWidget(title);
    titles->addWidget(portal);

    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(brand);
    row->addStretch();
    row->addLayout(titles);
    row->addStretch();
    // Balances the brand column so the titles stay centred on the window.
    row->addSpacing(maker->sizeHint().width());
    return header;
}

// Creates the seven source options and stores them in the public members that the constructor then
// connects. The first three go in one frame and the last four in another.
QWidget* InputSourceWindow::buildSources() {
    optKeyboardSelect = option(QStringLiteral("    Keyboard"), "optKeyboardSelect",
                               QStringLiteral("All input from Keyboard"));
    optFileSelect = option(QStringLiteral("Tabrix Database"), "optFileSelect",
                           QStringLiteral("Input from C:\\VORN\\Test\\*.txt in Tabrix format"));
    optASCIIIN = option(QStringLiteral("ASCII Text File"), "optASCIIIN",
                        QStringLiteral("Input from C:\\VORN\\Test\\*.txt ASCII data"));
    auto* input1 = makeFrame(QStringLiteral("Input source"), "fraInput1");
    auto* column1 = new QVBoxLayout(input1);
    column1->setSpacing(14);
    column1->addWidget(optKeyboardSelect);
    column1->addWidget(optFileSelect);
    column1->addWidget(optASCIIIN);

    // The tool tip names another table than the one read, as it always has.
    optAccessIn =
        option(QStringLiteral("MS Access MDB File"), "optAccessIn",
               QStringLiteral("DatabaseName=C:\\VORN|TEST\\NWIND.MDB,RecordSource=Customers"));
    optdBaseIn = option(QStringLiteral("EXCEL-csv"), "optdBaseIn");
    optLotusIn = option(QStringLiteral("Lotus"), "optLotusIn");
    optParadoxIn = option(QStringLiteral("Paradox"), "optParadoxIn");
    // These two are shown but cannot be chosen, and the constructor gives them no action.
    optLotusIn->setEnabled(false);
    optParadoxIn->setEnabled(false);
    auto* input2 = makeFrame(QStringLiteral("Optional Input Formats"), "fraInput2");
    auto* column2 = new QVBoxLayout(input2);
    column2->setSpacing(14);
    for (QRadioButton* o : {optAccessIn, optdBaseIn, optLotusIn, optParadoxIn}) {
        column2->addWidget(o);
    }

    // Each frame's font is set with setPoints. Qt passes a parent's font on to its children, so
    // each option is set back to non-bold afterwards while keeping the rest of its font.
    for (QGroupBox* box : {input1, input2}) {
        setPoints(box, 11, true);
        box->setMinimumWidth(300);
        for (QRadioButton* o : box->findChildren<QRadioButton*>()) {
            QFont plain = o->font();
            plain.setBold(false);
            o->setFont(plain);
        }
    }
    auto* sources = new QWidget;
    auto* row = new QHBoxLayout(sources);
    row->setSpacing(40);
    // Top alignment keeps the three-option column level with the four-option one at the top.
    row->addWidget(input1, 0, Qt::AlignTop);
    row->addWidget(input2, 0, Qt::AlignTop);
    return sources;
}

// Each button carries its colour, font and padding in its own style sheet.
QWidget* InputSourceWindow::buildButtons() {
    cmdPresto = makeButton(QStringLiteral("PRESTO"), "cmdPresto", QStringLiteral("Go Edit Now"));
    cmdPresto->setStyleSheet(QStringLiteral(
        "QPushButton { color: green; font: bold 14.25pt 'Arial'; padding: 10px 36px; }"));
    cmdExit = makeButton(QStringLiteral("EXIT"), "cmdExit");
    cmdExit->setStyleSheet(
        QStringLiteral("QPushButton { color: red; font: bold 12pt 'Arial'; padding: 10px 36px; }"));
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setSpacing(30);
    row->addWidget(cmdPresto);
    row->addWidget(cmdExit);
    return buttons;
}

// Searches all descendant radio buttons, so the disabled Lotus and Paradox options are cleared
// too.
void InputSourceWindow::clearOptions() {
    for (QRadioButton* o : findChildren<QRadioButton*>()) {
        o->setChecked(false);
    }
}

}  // namespace vorn
