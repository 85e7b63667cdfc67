/*
 * Builds the console main window around the grid view CCost. It has a toolbar, a menu bar of plain
 * actions, and a middle row holding the grid with its navigation buttons, the hidden panels and
 * the command frames. Below these sit a row of buttons and two status bars of zero height. The
 * build steps only create and lay out the controls. wireCommands then connects navigation, save,
 * home and exit itself and hands each other group to its bind function, which reaches controls
 * through the window's public members. The identifier lists and combo boxes are views over
 * string-list models copied from the console model at construction and on every show.
 */
#include "console/ui/console_window.h"

#include "console/ui/command_bindings.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStringListModel>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "console/cell_editing.h"
#include "console/console_actions.h"
#include "console/console_navigation.h"
#include "console/ui/console_toolbar.h"
#include "console/ui/sort_panel_view.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/grid_view.h"
#include "qt/qt_colors.h"
#include "qt/window_placement.h"
#include "start/start_actions.h"
#include "workspace/console_model.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Milliseconds between ticks of Timer1, which the constructor starts.
constexpr int kTimerInterval = 500;
// The size the console asks for at first showing; a smaller screen gets all it has.
constexpr QSize kPreferredSize(1240, 760);

// A sunken horizontal line; the edit frame uses it between the clipboard options and the clearing
// options.
QFrame* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Lays options out in rows of two; where a record command has a field twin, the record one is
// on the left.
QGridLayout* pairs(std::initializer_list<std::pair<QWidget*, QWidget*>> rows) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    int row = 0;
    // A null entry leaves that cell empty, but the row still counts, so later rows keep their
    // places. For example, {optRemoveMrk, nullptr} fills only column 0 of row 1, and the Add rows
    // start at row 2.
    for (const auto& [left, right] : rows) {
        if (left != nullptr) {
            grid->addWidget(left, row, 0);
        }
        if (right != nullptr) {
            grid->addWidget(right, row, 1);
        }
        ++row;
    }
    return grid;
}

QStatusBar* emptyStatusBar(const char* designName) {
    auto* bar = withDesignName(new QStatusBar, designName);
    bar->setSizeGripEnabled(false);
    // With no size grip and a height of 0, the bar exists as a named object but takes no space.
    bar->setFixedHeight(0);
    return bar;
}

}  // namespace

ConsoleWindow::ConsoleWindow(Session& session, ConsoleModel& model, QWidget* parent)
    : QMainWindow(parent), session_(session), model_(model) {
    withDesignName(this, "Form1");
    centreOnFirstShow(this);
    setWindowTitle(QString());
    // The title bar stays empty; assistive technology still needs a name for the window.
    setAccessibleName(QStringLiteral("Tabrix Data Console"));
    setWindowIcon(tabrixIcon());
    // Only the window's own background is cyan; the grid and the lists keep a neutral palette.
    setStyleSheet(
        QStringLiteral("#Form1 { background: %1; } #Form1 QGroupBox { font-weight: bold; }")
            .arg(toQColor(kCyan).name()));
    // Set so that the style sheet's #Form1 background rule is actually painted for this window.
    setAttribute(Qt::WA_StyledBackground);
    // A right press anywhere on the console arms the mark; it opens no menu.
    setContextMenuPolicy(Qt::PreventContextMenu);

    // The view and CellEditing work on model_.CCost, which is held by reference, so the model must
    // outlive the window.
    CCost = withDesignName(new GridView(model_.CCost), "CCost");
    CCost->setToolTip(QStringLiteral("Edit Grid"));
    CCost->setAccessibleName(QStringLiteral("Edit Grid"));
    // Parented to the window, so it is deleted with it; it is given the same grid and the
    // workspace's history.
    cellEditing_ = new CellEditing(session_.ws, model_.CCost, &session_.ws.history, this);

    tblNew = makeConsoleToolbar();
    addToolBar(Qt::TopToolBarArea, tblNew);
    // The menu entries are added straight onto the menu bar as actions, with no submenus.
    buildMenu();

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("consoleBody"));
    auto* gridColumn = new QVBoxLayout;
    gridColumn->setSpacing(4);
    gridColumn->addWidget(CCost, 1);
    // buildNavigation creates CmdTab and the other navigation buttons that wireCommands connects
    // later.
    gridColumn->addLayout(buildNavigation());

    auto* commandColumn = new QVBoxLayout;
    commandColumn->setSpacing(8);
    commandColumn->addWidget(buildEditFrame());
    commandColumn->addWidget(buildSelectionFrame());
    commandColumn->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(10);
    middle->addLayout(gridColumn, 1);
    // The hidden panels sit between the grid and the command frames; only the grid column takes a
    // stretch factor, so extra width goes to the grid.
    middle->addLayout(buildHiddenPanels());
    middle->addLayout(commandColumn);

    StatusBar1 = emptyStatusBar("StatusBar1");
    StatusBar2 = emptyStatusBar("StatusBar2");
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(8);
    layout->addLayout(middle, 1);
    layout->addLayout(buildBottomRow());
    // The empty status bars take no room, not even the spacing between rows.
    auto* statusBars = new QVBoxLayout;
    statusBars->setSpacing(0);
    statusBars->addWidget(StatusBar1);
    statusBars->addWidget(StatusBar2);
    layout->addLayout(statusBars);
    // The main window takes ownership of body.
    setCentralWidget(body);
    // Runs after body exists, so the never-shown controls can use it as their parent without going
    // into any layout.
    buildDataHolders(body);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerInterval);
    // Started at once, and it keeps running for the window's whole life.
    Timer1->start();

    // Every bind function dereferences the controls built above, so wiring must come after all
    // build steps.
    wireCommands();
    // Fills the lists before the first show; showEvent fills them again on each later show.
    refreshIdentifierLists();
    resize(kPreferredSize);
    // The grid gets the keyboard first, so typing goes to the matrix as soon as the window
    // appears.
    CCost->setFocus();
}

// The buttons go after this body; TAB must not act on focus moving about while they do.
ConsoleWindow::~ConsoleWindow() {
    // Without this, a FocusIn that reaches CmdTab while the children are being torn down would
    // still run nextColumn on the model's grid.
    CmdTab->removeEventFilter(this);
}

void ConsoleWindow::buildMenu() {
    // Each entry is a top-level action on the menu bar; the & marks the Alt mnemonic, e.g. Alt+R
    // triggers So&rt and Alt+X triggers E&xtended Operations.
    const auto entry = [this](const QString& caption, const char* designName) {
        QAction* action = menuBar()->addAction(caption);
        action->setObjectName(QString::fromLatin1(designName));
        return action;
    };
    mnuFind = entry(QStringLiteral("&Find"), "mnuFind");
    mnuShow = entry(QStringLiteral("&Show/Edit"), "mnuShow");
    SORT = entry(QStringLiteral("So&rt"), "SORT");
    mnuSnapshot = entry(QStringLiteral("S&napshot"), "mnuSnapshot");
    Setup = entry(QStringLiteral("Se&tup"), "Setup");
    mnuVBA = entry(QStringLiteral("&VBA"), "mnuVBA");
    mnuCompute = entry(QStringLiteral("E&xtended Operations"), "mnuCompute");
    Webrova = entry(QStringLiteral("&Webrova"), "Webrova");
    Encrypt = entry(QStringLiteral("&Encrypt"), "Encrypt");
}

QWidget* ConsoleWindow::buildEditFrame() {
    optSetMrk = makeOption(
        QStringLiteral("Set Mark "), "optSetMrk",
        QStringLiteral("Or RightClick or Double Click on any cell to use its location as a mark"));
    optShowMark = makeOption(QStringLiteral("Show Mark"), "optShowMark",
                             QStringLiteral("Reminder of the MARK position"));
    optRemoveMrk = makeOption(QStringLiteral("Remove  Mark"), "optRemoveMrk",
                              QStringLiteral("This option removes the mark."));
    optAddRowAfterMark = makeOption(QStringLiteral("Add Record After  Mark"), "optAddRowAfterMark");
    optAddRowBeforeMark =
        makeOption(QStringLiteral("Add Record Before  Mark"), "optAddRowBeforeMark");
    optAddColumnLeftMark =
        makeOption(QStringLiteral("Add Field Left Of Mark"), "optAddColumnLeftMark");
    optAddColumnRightMark =
        makeOption(QStringLiteral("Add Field Right Of Mark"), "optAddColumnRightMark");
    optDeleteMarkedRow = makeOption(QStringLiteral("Delete  Marked Record"), "optDeleteMarkedRow");
    optDeleteMarkedColumn =
        makeOption(QStringLiteral("Delete Marked Field"), "optDeleteMarkedColumn");
    Frame1 = makeFrame(QStringLiteral("MARK Operations"), "Frame1");
    // Frame1 holds the mark commands and is nested at the top of fraEdit below.
    Frame1->setLayout(pairs({{optSetMrk, optShowMark},
                             {optRemoveMrk, nullptr},
                             {optAddRowBeforeMark, optAddColumnLeftMark},
                             {optAddRowAfterMark, optAddColumnRightMark},
                             {optDeleteMarkedRow, optDeleteMarkedColumn}}));

    optCopyMarkedRow = makeOption(QStringLiteral("Copy Marked Record"), "optCopyMarkedRow",
                                  QStringLiteral("Copy marked row to the clipboard"));
    optCut_Row = makeOption(QStringLiteral("Cut Marked Record"), "optCut_Row",
                            QStringLiteral("Remove marked row-save it on clipboard"));
    optPasteMarkedRow = makeOption(QStringLiteral("Paste Marked Record"), "optPasteMarkedRow",
                                   QStringLiteral("Paste the clipboard into marked row"));
    optCopyMarkedColumn = makeOption(QStringLiteral("Copy Marked Field"), "optCopyMarkedColumn",
                                     QStringLiteral("Copy the marked column to the clipboard"));
    optCutMarkedColumn =
        makeOption(QStringLiteral("Cut Marked Field"), "optCutMarkedColumn",
                   QStringLiteral("Cut the marked column-place it on the clipboard"));
    optPasteMarkedColumn = makeOption(QStringLiteral("Paste Marked Field"), "optPasteMarkedColumn",
                                      QStringLiteral("Paste the clipboard into the marked column"));

    optClearRow =
        makeOption(QStringLiteral("Clear Marked Row"), "optClearRow", QStringLiteral("Clear Row"));
    optClearColumn = makeOption(QStringLiteral("Clear Marked Column"), "optClearColumn",
                                QStringLiteral("Clear the marked column"));
    optClearCell = makeOption(QStringLiteral("Clear the Cell"), "optClearCell",
                              QStringLiteral("Cleat the Cell"));
    optClr = makeOption(QStringLiteral("Clear the Matrix"), "optClr",
                        QStringLiteral("Clear Entire Matrix"));
    optCompact = makeOption(QStringLiteral("CompactMatrix"), "optCompact",
                            QStringLiteral("Eliminates null rows/columns"));

    // fraEdit stacks three blocks: the MARK frame, the clipboard rows, and then, after a
    // separator, the clearing rows.
    fraEdit = makeFrame(QStringLiteral("Full Row/Column Changes"), "fraEdit");
    auto* layout = new QVBoxLayout(fraEdit);
    layout->setSpacing(6);
    layout->addWidget(Frame1);
    layout->addLayout(pairs({{optCopyMarkedRow, optCopyMarkedColumn},
                             {optCut_Row, optCutMarkedColumn},
                             {optPasteMarkedRow, optPasteMarkedColumn}}));
    layout->addWidget(separator());
    layout->addLayout(
        pairs({{optClearRow, optClearColumn}, {optClearCell, optClr}, {optCompact, nullptr}}));
    return fraEdit;
}

QWidget* ConsoleWindow::buildSelectionFrame() {
    optCopySel = makeOption(QStringLiteral("Copy Selection"), "optCopySel");
    optCutSel = makeOption(QStringLiteral("Cut Selection"), "optCutSel");
    optPasteSel = makeOption(QStringLiteral("Paste Selection at MARK"), "optPasteSel");
    optUnsel = makeOption(QStringLiteral("Unselect Selection"), "optUnsel");
    // The four selection options are painted yellow, which sets them apart from the edit frame's
    // options.
    for (QRadioButton* option : {optCopySel, optCutSel, optPasteSel, optUnsel}) {
        paintOption(option, kYellow);
    }
    // An untitled styled panel, unlike the titled frames of the edit commands; its object name is
    // plain, not a design name.
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("selectionFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = pairs({{optCopySel, optCutSel}, {optPasteSel, optUnsel}});
    grid->setVerticalSpacing(6);
    frame->setLayout(grid);
    return frame;
}

QLayout* ConsoleWindow::buildNavigation() {
    CmdTab = makeButton(QStringLiteral("TAB"), "CmdTab");
    cmdNewLine = makeButton(QStringLiteral("New Line"), "cmdNewLine");
    cmdPgUp = makeButton(QStringLiteral("PgUp"), "cmdPgUp");
    cmdPgDn = makeButton(QStringLiteral("PgDn"), "cmdPgDn");
    cmdHom = makeButton(QStringLiteral("Home"), "cmdHom");
    // Two buttons of the console read "Home"; a screen reader tells them apart by what they do.
    cmdHom->setAccessibleDescription(
        QStringLiteral("Moves to field 1 of the current record (cmdHom)"));
    cmdEnd = makeButton(QStringLiteral("End"), "cmdEnd");
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    // Each navigation button gets the small font and goes into one row, in the order TAB, New
    // Line, PgUp, PgDn, Home, End.
    for (QPushButton* button : {CmdTab, cmdNewLine, cmdPgUp, cmdPgDn, cmdHom, cmdEnd}) {
        setSmallFont(button);
        row->addWidget(button);
    }
    // The stretch keeps the buttons packed to the left under the grid.
    row->addStretch(1);
    return row;
}

QLayout* ConsoleWindow::buildBottomRow() {
    RESTORE = makeButton(QStringLiteral("Restore Matrix Data"), "RESTORE",
                         QStringLiteral("Restore only the matrix data"));
    cmdBookMark = makeButton(QStringLiteral("Bookmark"), "cmdBookMark",
                             QStringLiteral("Save currnt database to workspace"));
    cmdShowmark = makeButton(QStringLiteral("Show Bookmark"), "cmdShowmark",
                             QStringLiteral("Show most recent bookmark workspace"));
    cmnRestoreBookMark = makeButton(QStringLiteral("Restore Bookmark"), "cmnRestoreBookMark",
                                    QStringLiteral("Restore database from bookmarked workspace"));
    cmdPrintF = makeButton(QStringLiteral("Print this form"), "cmdPrintF");
    cmdID = makeButton(QStringLiteral("AutoID Records"), "cmdID",
                       QStringLiteral("Apply record identifiers"));
    cmdContinue = makeButton(QStringLiteral("SaveFile"), "cmdContinue",
                             QStringLiteral("Finished Editing?- Best to save your hard work now!"));
    cmdHome = makeButton(QStringLiteral("Home"), "cmdHome", QStringLiteral("Back to select input"));
    cmdHome->setAccessibleDescription(QStringLiteral(
        "Back to select input: closes the console and discards the matrix (cmdHome)"));
    cmdExit = makeButton(QStringLiteral("Exit"), "cmdExit", QStringLiteral("Exit Tabrix"));
    // Red with white text marks SaveFile and Exit apart from the other bottom buttons.
    paintButton(cmdContinue, kRed, kWhite);
    paintButton(cmdExit, kRed, kWhite);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    // Each button has stretch factor 1, so spare width is shared equally among all nine.
    for (QPushButton* button : {RESTORE, cmdBookMark, cmdShowmark, cmnRestoreBookMark, cmdPrintF,
                                cmdID, cmdContinue, cmdHome, cmdExit}) {
        row->addWidget(button, 1);
    }
    return row;
}

// Relies on buildDataHolders having set a QStringListModel on each control; the static_cast below
// does not check the model's type.
void ConsoleWindow::refreshIdentifierLists() {
    // The lists and boxes show string-list models: setting one shares the list, item by
    // nothing.
    const auto fill = [](auto* control, const QStringList& items) {
        // setStringList replaces the model's whole list, so each view is reset to the model's
        // current items rather than merged with what it showed before.
        static_cast<QStringListModel*>(control->model())->setStringList(items);
    };
    fill(List1, model_.List1);
    fill(cboCInput, model_.cboCInput);
    fill(List2, model_.List2);
    fill(cboCDests, model_.cboCDests);
}

void ConsoleWindow::wireCommands() {
    // The lambdas below capture this reference to the model's grid, so the model must outlive
    // these connections.
    FlexGrid& grid = model_.CCost;
    connect(&grid, &FlexGrid::doubleClicked, this,
            [this] { ConsoleActions::gridDoubleClick(session_); });

    // TAB acts when it receives the focus and hands it back. The grid's own Tab key is TAB, so
    // it never wraps into the identifier column once the identifiers are unfixed. A press by
    // the mouse or by assistive technology arrives as a click.
    CmdTab->installEventFilter(this);
    CCost->setTabAction([&grid] { ConsoleNavigation::nextColumn(grid); });
    connect(CmdTab, &QPushButton::clicked, this, [&grid] { ConsoleNavigation::nextColumn(grid); });
    // Connects a button to a plain navigation function on the grid; e.g. a click on cmdPgUp calls
    // ConsoleNavigation::firstRow(grid).
    const auto navigate = [this, &grid](QPushButton* button, void (*move)(FlexGrid&)) {
        connect(button, &QPushButton::clicked, this, [&grid, move] { move(grid); });
    };
    navigate(cmdNewLine, ConsoleNavigation::nextRow);
    navigate(cmdPgUp, ConsoleNavigation::firstRow);
    navigate(cmdPgDn, ConsoleNavigation::lastRow);
    navigate(cmdHom, ConsoleNavigation::firstField);
    navigate(cmdEnd, ConsoleNavigation::lastColumn);

    connect(cmdContinue, &QPushButton::clicked, this,
            [this] { ConsoleActions::saveFile(session_); });
    connect(cmdHome, &QPushButton::clicked, this, [this] { ConsoleActions::home(session_); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { ConsoleActions::exit(session_); });
    // The title-bar close goes to StartActions::closeBoxExit, not to the ConsoleActions::exit that
    // cmdExit uses.
    onCloseBox(this, [this] { StartActions::closeBoxExit(session_); });

    // Created before the bind functions run, once every sort control exists.
    sortPanel_ = new SortPanelView(*this);
    bindMarkCommands(*this);
    bindClipboardCommands(*this);
    bindClearingCommands(*this);
    bindBookmarkCommands(*this);
    bindSortCommands(*this);
    bindFindCommands(*this);
    bindEncryptCommands(*this);
    bindAppearanceCommands(*this);
    bindPresentCommands(*this);
    bindToolbarAndMenuCommands(*this);
    bindPrintCommands(*this);
    bindConsoleKeys(*this);
}

bool ConsoleWindow::eventFilter(QObject* watched, QEvent* event) {
    // Mouse focus is skipped because a press by the mouse also emits clicked, which already runs
    // nextColumn; acting on both would move two columns. Focus that arrives by the keyboard moves
    // one column through this filter alone.
    if (watched == CmdTab && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        ConsoleNavigation::nextColumn(model_.CCost);
    }
    // The base returns false here, so CmdTab still receives its focus event.
    return QMainWindow::eventFilter(watched, event);
}

void ConsoleWindow::mousePressEvent(QMouseEvent* event) {
    // Reached only for presses that no child widget took; mouseButtonCode turns the Qt button into
    // the code ConsoleActions expects, and the base handler runs afterwards.
    ConsoleActions::backgroundMouseDown(session_, mouseButtonCode(event->button()));
    QMainWindow::mousePressEvent(event);
}

void ConsoleWindow::showEvent(QShowEvent* event) {
    // Refreshed before the base handler on every show, so a console shown again after being hidden
    // lists the model's current identifiers.
    refreshIdentifierLists();
    QMainWindow::showEvent(event);
}

}  // namespace vorn
