#pragma once

#include <QWidget>

#include "present/print_sheet.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace vorn {

class GridView;
struct ConsoleModel;
struct Session;

// The print window (frmPrint): a copy of the matrix, taken when the window is made, from which
// ranges of records are listed on the printer. The controls are public under their design names.
class PrintWindow : public QWidget {
    Q_OBJECT
public:
    PrintWindow(Session& session, ConsoleModel& model, QWidget* parent = nullptr);
    ~PrintWindow() override;

    PrintSheet& sheet() { return sheet_; }

    QTextEdit* txtTitle = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblFrom = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* lblTo = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* cmdPrintNow = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdDateTime = nullptr;
    GridView* grdPrint = nullptr;

private:
    QWidget* buildTitle();
    QWidget* buildRange();
    QWidget* buildCommands();
    void printNow();

    Session& session_;
    PrintSheet sheet_;
};

}  // namespace vorn
