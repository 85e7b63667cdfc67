// The console's hidden panels and the controls it never shows. Each panel is hidden at start;
// the command that owns it shows it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <QStringListModel>

#include "console/ui/console_window.h"
#include "console/ui/sort_panel_view.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/qt_colors.h"

namespace vorn {

namespace {

// Text colour for the Functions list, in the same OleColor form as kRed and the other colour
// constants.
constexpr OleColor kDarkGreen = 0x00008000;
// Wide enough for the five columns of the sort preview.
constexpr int kPanelWidth = 300;
// Number of columns handed to the ColumnList that becomes lstSorted.
constexpr int kSortedColumns = 5;

// Font for the Encrypt frame's title. If the named family is missing, the Decorative style hint
// lets Qt pick another decorative face; bold and point size apply either way.
QFont decorativeFont(double points) {
    QFont font(QStringLiteral("Algerian"));
    font.setStyleHint(QFont::Decorative);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The label stays hidden; the caller gives it a parent but no layout.
QLabel* hiddenLabel(const QString& caption, const char* designName, QWidget* parent) {
    auto* label = withDesignName(new QLabel(caption, parent), designName);
    label->hide();
    return label;
}

}  // namespace

// Builds every panel that starts hidden and returns them in one vertical layout, with a trailing
// stretch so they pack at the top when shown. buildSortPanel has to run before the list below is
// made, because that list reads cmdSort, srtSort, optDescending and lstSorted, which
// buildSortPanel assigns.
QLayout* ConsoleWindow::buildHiddenPanels() {
    cmdFieldOps = makeButton(QStringLiteral("GRID APPEARENCE"), "cmdFieldOps",
                             QStringLiteral("Field1 OP Field2"));
    lstGrid = makeList("lstGrid", QStringLiteral("Grid Appearance"),
                       {QStringLiteral("Fixed Columns ON"), QStringLiteral("Fixed Rows ON"),
                        QStringLiteral("Fixed Columns OFF"), QStringLiteral("Fixed Rows OFF"),
                        QStringLiteral("Font"), QStringLiteral("Grid Color Fixed"),
                        QStringLiteral("No Grid Lines"), QStringLiteral("Grid Lines Flat"),
                        QStringLiteral("Grid Lines Inset"), QStringLiteral("Grid Lines Raised")},
                       QStringLiteral("Grid Appearance"));
    // Red text; AdjustToContents makes the list's size hint follow its ten entries, while the loop
    // below fixes the width.
    setTextColor(lstGrid, kRed);
    lstGrid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    cmdVBA = makeButton(
        QStringLiteral("VBA"), "cmdVBA",
        QStringLiteral("Shell out to existing executable - can use saved data from Tabrix"));
    Functions = makeList(
        "Functions", QStringLiteral("VBA Applications"),
        {QStringLiteral("Engineering"), QStringLiteral("Financial"),
         QStringLiteral("Hypothesis Testing"), QStringLiteral("Mathematical"),
         QStringLiteral("Optimization"), QStringLiteral("Statistical"), QStringLiteral("Xit")},
        QStringLiteral("VBA Applications"));
    // Sorting orders the items alphabetically whatever order they are given in; these seven are
    // already in that order, so the order does not change.
    Functions->setSortingEnabled(true);
    // A bold Arial set on the list itself, so its text does not follow the window font.
    QFont functionsFont(QStringLiteral("Arial"));
    functionsFont.setPointSizeF(9.75);
    functionsFont.setBold(true);
    Functions->setFont(functionsFont);
    setTextColor(Functions, kDarkGreen);
    Functions->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    cmdPrintGrid = makeButton(QStringLiteral("Print Snapshot "), "cmdPrintGrid",
                              QStringLiteral("Print selected records"));

    buildSortPanel();

    // Each control is placed on its own, so the column takes no room while all are hidden.
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    // Every panel gets the same fixed width, so the column is kPanelWidth wide whichever panel is
    // showing. optDescending sits here on its own, while optAscending is inside srtSort.
    for (QWidget* panel : std::initializer_list<QWidget*>{
             buildEncryptPanel(), buildFindPanel(), cmdSort, srtSort, optDescending, lstSorted,
             cmdFieldOps, lstGrid, cmdVBA, Functions, cmdPrintGrid, buildRecordPanel()}) {
        panel->setFixedWidth(kPanelWidth);
        column->addWidget(panel);
    }
    column->addStretch(1);
    // The encrypt, find, sort and record panels are hidden by their own builders; only these five
    // are hidden here.
    hideAll({cmdFieldOps, lstGrid, cmdVBA, Functions, cmdPrintGrid});
    return column;
}

QWidget* ConsoleWindow::buildEncryptPanel() {
    optCell = makeOption(QStringLiteral("Cell"), "optCell");
    optColumn = makeOption(QStringLiteral("Column"), "optColumn");
    OptRow = makeOption(QStringLiteral("Row"), "OptRow");
    optMatrix = makeOption(QStringLiteral("Matrix"), "optMatrix");
    cmdProceed = makeButton(QStringLiteral("ENCRYPT"), "cmdProceed");
    // A bold copy of the button's font. It is applied again after the loop below, because that
    // loop gives every control the window's font.
    QFont bold = cmdProceed->font();
    bold.setBold(true);
    cmdProceed->setFont(bold);

    frmEncrypt = makeFrame(QStringLiteral("Encrypt"), "frmEncrypt");
    // The title alone is red and decorative; the options inside keep the console's look.
    frmEncrypt->setStyleSheet(
        QStringLiteral("#frmEncrypt { color: %1; }").arg(toQColor(kRed).name()));
    // A font set on the frame would pass to its children; the loop below sets the window's font on
    // each child explicitly, so only the title keeps the decorative face.
    frmEncrypt->setFont(decorativeFont(12));
    auto* layout = new QGridLayout(frmEncrypt);
    layout->addWidget(optCell, 0, 0);
    layout->addWidget(optColumn, 0, 1);
    layout->addWidget(OptRow, 1, 0);
    layout->addWidget(optMatrix, 1, 1);
    layout->addWidget(cmdProceed, 2, 0, 1, 2);
    for (QWidget* control :
         std::initializer_list<QWidget*>{optCell, optColumn, OptRow, optMatrix, cmdProceed}) {
        control->setFont(font());
    }
    // Needed again because the loop has just given cmdProceed the window's font.
    cmdProceed->setFont(bold);
    // A child that is hidden explicitly stays hidden when its frame is later shown, so whatever
    // shows this panel must also show the options and the button.
    hideAll({frmEncrypt, optCell, optColumn, OptRow, optMatrix, cmdProceed});
    return frmEncrypt;
}

QWidget* ConsoleWindow::buildFindPanel() {
    // Has no parent yet; adding it to fraFind's layout reparents it to the frame.
    txtString = withDesignName(new QLineEdit, "txtString");
    txtString->setAccessibleName(QStringLiteral("Find"));
    setTextColor(txtString, kRed);
    chkCase = makeCheck(QStringLiteral("Match Case"), "chkCase");
    chkFind = makeCheck(QStringLiteral("Find"), "chkFind");
    chkNext = makeCheck(QStringLiteral("Find Next"), "chkNext");
    txtExit = makeCheck(QStringLiteral("Exit"), "txtExit");

    fraFind = makeFrame(QStringLiteral("Find"), "fraFind");
    auto* layout = new QGridLayout(fraFind);
    layout->addWidget(txtString, 0, 0, 1, 2);
    layout->addWidget(chkCase, 1, 0);
    layout->addWidget(chkFind, 1, 1);
    layout->addWidget(chkNext, 2, 0);
    layout->addWidget(txtExit, 2, 1);
    // txtString is not in this list, so it appears as soon as fraFind is shown; the four check
    // boxes have to be shown on their own.
    hideAll({fraFind, chkCase, chkFind, chkNext, txtExit});
    return fraFind;
}

void ConsoleWindow::buildSortPanel() {
    cmdSort = makeButton(QStringLiteral("SORT"), "cmdSort",
                         QStringLiteral("Sort Fields-Ascending or descending"));
    // LstSort goes inside srtSort; cmdSort, optDescending and lstSorted are placed directly in the
    // panel column by buildHiddenPanels.
    LstSort = makeList("LstSort", QStringLiteral("SORT ON FIELD"));
    setTextColor(LstSort, kRed);
    optAscending =
        makeOption(QStringLiteral("Ascending"), "optAscending", QStringLiteral("Sort low to high"));
    optExitSort = makeOption(QStringLiteral("Exit Sort"), "optExitSort");
    optDescending = makeOption(QStringLiteral("Descending"), "optDescending",
                               QStringLiteral("Sort High to low"));
    // The two orders are a true choice, though they sit in different frames.
    auto* order = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default, so checking one of these two unchecks the other even
    // though they have different parents; the group is parented to the window and lives as long as
    // it does.
    order->addButton(optAscending);
    order->addButton(optDescending);

    // Kept in order and shown in five columns; its items are the panel's preview.
    lstSorted = withDesignName(new ColumnList(kSortedColumns), "lstSorted");
    lstSorted->setAccessibleName(QStringLiteral("Sorted values"));
    // The list only shows the preview. Its width is fixed later to kPanelWidth, which its five
    // columns share.
    makeDisplayOnly(lstSorted);

    srtSort = makeFrame(QStringLiteral("SORT ON FIELD"), "srtSort");
    auto* inside = new QGridLayout(srtSort);
    inside->addWidget(LstSort, 0, 0, 1, 2);
    inside->addWidget(optAscending, 1, 0);
    inside->addWidget(optExitSort, 1, 1);

    // srtSort's contents are also hidden one by one, so showing the sort panel means showing
    // LstSort and optAscending as well; optExitSort is not in this list and appears with the
    // frame.
    hideAll({cmdSort, srtSort, LstSort, optAscending, optDescending, lstSorted});
}

// Only the outer frame Frame2 is hidden, so showing it brings fraSearch and both its buttons with
// it.
QWidget* ConsoleWindow::buildRecordPanel() {
    cmdPresent = makeButton(QStringLiteral("SHOW"), "cmdPresent",
                            QStringLiteral("Show the marked record now"));
    cmdFindText = makeButton(QStringLiteral("FIND"), "cmdFindText");
    fraSearch = makeFrame(QStringLiteral("Find or Show a Record"), "fraSearch");
    auto* buttons = new QHBoxLayout(fraSearch);
    buttons->addWidget(cmdPresent);
    buttons->addWidget(cmdFindText);
    Frame2 = makeFrame(QStringLiteral("Record Operations"), "Frame2");
    auto* layout = new QVBoxLayout(Frame2);
    layout->addWidget(fraSearch);
    Frame2->hide();
    return Frame2;
}

// Controls the console keeps but never shows: they sit outside every layout.
void ConsoleWindow::buildDataHolders(QWidget* parent) {
    // Models over the console's identifier lists: no item object per identifier.
    List1 = withDesignName(new QListView(parent), "List1");
    List2 = withDesignName(new QListView(parent), "List2");
    // Each model is parented to its view and is deleted with it. refreshIdentifierLists casts each
    // control's model back to QStringListModel, so these must stay the models set on them.
    List1->setModel(new QStringListModel(List1));
    List2->setModel(new QStringListModel(List2));
    cboCInput = withDesignName(new QComboBox(parent), "cboCInput");
    cboCDests = withDesignName(new QComboBox(parent), "cboCDests");
    cboCInput->setModel(new QStringListModel(cboCInput));
    cboCDests->setModel(new QStringListModel(cboCDests));
    // No layout manages these controls; unless hidden explicitly, they would appear at the body's
    // top-left corner when the body is shown.
    hideAll({List1, List2, cboCInput, cboCDests});
    // The first two labels start with empty text; all four are created hidden by hiddenLabel.
    Label1 = hiddenLabel(QString(), "Label1", parent);
    Label2 = hiddenLabel(QString(), "Label2", parent);
    lblInitial = hiddenLabel(QStringLiteral("Fixed Identifiers"), "lblInitial", parent);
    lblFinal = hiddenLabel(QStringLiteral("Edited Identifiers"), "lblFinal", parent);
}

}  // namespace vorn
