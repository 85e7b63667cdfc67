#pragma once

#include <QMainWindow>

#include "qt/option_frame.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimer;
class QToolBar;

namespace vorn {

class CellEditing;
class ColumnList;
class GridView;
class SortPanelView;
struct ConsoleModel;
struct Session;

// The data console (Form1): the matrix grid CCost and every command around it. The controls are
// public under their design names so the handlers of each command can reach them. Hidden panels
// (encryption, find, sort, grid appearance, extended operations, record operations) sit in a
// column between the grid and the commands that takes no room until one of them is shown.
class ConsoleWindow : public QMainWindow {
    Q_OBJECT
public:
    ConsoleWindow(Session& session, ConsoleModel& model, QWidget* parent = nullptr);
    ~ConsoleWindow() override;

    // Copies the identifier lists the loaders left in the model into the hidden list controls.
    void refreshIdentifierLists();

    Session& session() { return session_; }
    ConsoleModel& model() { return model_; }
    // The sort panel's state and view, which the sort and the Find frame share.
    SortPanelView& sortPanel() { return *sortPanel_; }
    // Typing into the grid's cells.
    CellEditing& cellEditing() { return *cellEditing_; }

    // The option groups: choosing one option of a frame unselects the others.
    OptionFrame markFrame;
    OptionFrame editFrame;
    OptionFrame selectionFrame;
    OptionFrame encryptFrame;
    OptionFrame sortFrame;

    // Matrix, toolbar and menu bar.
    GridView* CCost = nullptr;
    QToolBar* tblNew = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuShow = nullptr;
    QAction* SORT = nullptr;
    QAction* mnuSnapshot = nullptr;
    QAction* Setup = nullptr;
    QAction* mnuVBA = nullptr;
    QAction* mnuCompute = nullptr;
    QAction* Webrova = nullptr;
    QAction* Encrypt = nullptr;

    // Full row/column changes: the mark frame, the marked record and field clipboard, clearing.
    QGroupBox* fraEdit = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optSetMrk = nullptr;
    QRadioButton* optShowMark = nullptr;
    QRadioButton* optRemoveMrk = nullptr;
    QRadioButton* optAddRowAfterMark = nullptr;
    QRadioButton* optAddRowBeforeMark = nullptr;
    QRadioButton* optAddColumnLeftMark = nullptr;
    QRadioButton* optAddColumnRightMark = nullptr;
    QRadioButton* optDeleteMarkedRow = nullptr;
    QRadioButton* optDeleteMarkedColumn = nullptr;
    QRadioButton* optCut_Row = nullptr;
    QRadioButton* optPasteMarkedRow = nullptr;
    QRadioButton* optPasteMarkedColumn = nullptr;
    QRadioButton* optCutMarkedColumn = nullptr;
    QRadioButton* optCopyMarkedColumn = nullptr;
    QRadioButton* optCopyMarkedRow = nullptr;
    QRadioButton* optClearRow = nullptr;
    QRadioButton* optClearColumn = nullptr;
    QRadioButton* optClearCell = nullptr;
    QRadioButton* optClr = nullptr;
    QRadioButton* optCompact = nullptr;

    // Selection clipboard (yellow).
    QRadioButton* optUnsel = nullptr;
    QRadioButton* optCutSel = nullptr;
    QRadioButton* optCopySel = nullptr;
    QRadioButton* optPasteSel = nullptr;

    // Bottom row.
    QPushButton* RESTORE = nullptr;
    QPushButton* cmdBookMark = nullptr;
    QPushButton* cmdShowmark = nullptr;
    QPushButton* cmnRestoreBookMark = nullptr;
    QPushButton* cmdPrintF = nullptr;
    QPushButton* cmdID = nullptr;
    QPushButton* cmdContinue = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdExit = nullptr;

    // Navigation under the grid.
    QPushButton* CmdTab = nullptr;
    QPushButton* cmdNewLine = nullptr;
    QPushButton* cmdPgUp = nullptr;
    QPushButton* cmdPgDn = nullptr;
    QPushButton* cmdHom = nullptr;
    QPushButton* cmdEnd = nullptr;

    // Hidden panels.
    QGroupBox* frmEncrypt = nullptr;
    QRadioButton* optCell = nullptr;
    QRadioButton* optColumn = nullptr;
    QRadioButton* OptRow = nullptr;
    QRadioButton* optMatrix = nullptr;
    QPushButton* cmdProceed = nullptr;
    QGroupBox* fraFind = nullptr;
    QLineEdit* txtString = nullptr;
    QCheckBox* chkCase = nullptr;
    QCheckBox* chkFind = nullptr;
    QCheckBox* chkNext = nullptr;
    QCheckBox* txtExit = nullptr;
    QGroupBox* srtSort = nullptr;
    QListWidget* LstSort = nullptr;
    ColumnList* lstSorted = nullptr;
    QRadioButton* optAscending = nullptr;
    QRadioButton* optDescending = nullptr;
    QRadioButton* optExitSort = nullptr;
    QPushButton* cmdSort = nullptr;
    QListWidget* lstGrid = nullptr;
    QPushButton* cmdFieldOps = nullptr;
    QListWidget* Functions = nullptr;
    QPushButton* cmdVBA = nullptr;
    QPushButton* cmdPrintGrid = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* fraSearch = nullptr;
    QPushButton* cmdPresent = nullptr;
    QPushButton* cmdFindText = nullptr;

    // Never shown: the identifier lists the loaders fill, and controls without effect.
    QListView* List1 = nullptr;
    QListView* List2 = nullptr;
    QComboBox* cboCInput = nullptr;
    QComboBox* cboCDests = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QStatusBar* StatusBar2 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblInitial = nullptr;
    QLabel* lblFinal = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    QWidget* buildEditFrame();
    QWidget* buildSelectionFrame();
    QLayout* buildNavigation();
    QLayout* buildBottomRow();
    QLayout* buildHiddenPanels();
    QWidget* buildEncryptPanel();
    QWidget* buildFindPanel();
    void buildSortPanel();
    QWidget* buildRecordPanel();
    void buildDataHolders(QWidget* parent);
    void wireCommands();

    Session& session_;
    ConsoleModel& model_;
    CellEditing* cellEditing_ = nullptr;
    SortPanelView* sortPanel_ = nullptr;
};

}  // namespace vorn
