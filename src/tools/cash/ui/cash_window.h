#pragma once

#include <QWidget>
#include <array>

#include "tools/cash/cash_sheet.h"

class QChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorn {

struct Session;

// The cash-flow window (frmCash): up to four accounts, each with its frame of results, and a
// chart of every account's present value period by period (the payback where it crosses 0).
class CashWindow : public QWidget {
    Q_OBJECT
public:
    explicit CashWindow(Session& session, QWidget* parent = nullptr);

    // The toolbar appends the field identifiers to List1.
    void appendFields(const QStringList& fieldIds);
    CashSheet& sheet() { return sheet_; }

    // One account's controls: its heading and list, and its frame's value labels.
    struct AccountControls {
        QLabel* lblVar = nullptr;
        QListWidget* list = nullptr;
        QGroupBox* frame = nullptr;
        QLabel* payback = nullptr;
        QLabel* presentValue = nullptr;
        QLabel* messageLine = nullptr;
        QLabel* messageValue = nullptr;
        QLabel* rateLine = nullptr;
        QLabel* rateValue = nullptr;
    };

    QLabel* lblAnalysis = nullptr;
    QPushButton* Command1 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* txtR = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdPrint = nullptr;
    std::array<AccountControls, CashSheet::kAccounts> accounts;
    QChartView* chart = nullptr;

private:
    QWidget* buildChoice();
    QWidget* buildFrame(int account);
    void compute();
    void showSheet();
    void drawChart();

    Session& session_;
    CashSheet sheet_;
};

}  // namespace vorn
