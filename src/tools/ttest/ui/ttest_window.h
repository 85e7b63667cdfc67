/*
 * Declares the t-test window, whose controls are public members; Compute fills the private sheet_,
 * whose grid grdMeans displays.
 */
#pragma once

#include <QStringList>
#include <QWidget>

#include "tools/ttest/ttest_sheet.h"

class QChartView;
class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

class ClickableLabel;
class GridView;
struct Session;

// frmTestM: the pooled two-sample t for every pair of the selected fields.
class TTestWindow : public QWidget {
    Q_OBJECT
public:
    explicit TTestWindow(Session& session, QWidget* parent = nullptr);
    // Defined so grdMeans is deleted while sheet_.grdMeans still exists.
    ~TTestWindow() override;

    // Adds field identifiers to the selection list without clearing it.
    void appendFields(const QStringList& fieldIds);
    void compute();
    // Gives callers write access to the results the window displays.
    TTestSheet& sheet() { return sheet_; }

    QLabel* LBLtITLE = nullptr;
    ClickableLabel* lblWhat = nullptr;
    QLabel* lblSelect = nullptr;
    QListWidget* tstSelect = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* lstVariable = nullptr;
    QListWidget* lstMean = nullptr;
    QListWidget* lstStdDev = nullptr;
    QLabel* lblGrey = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblAlpha = nullptr;
    QLabel* lblT = nullptr;
    GridView* grdMeans = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdPrint = nullptr;
    // Each selected field's mean with its 95 % confidence interval.
    QChartView* chtMeans = nullptr;

private:
    QLayout* buildResultLists();
    void showLists();
    // Plots only an accepted run with two or more means; otherwise it shows a message.
    void drawPlot(const ComputeResult& result);

    Session& session_;
    TTestSheet sheet_;
};

}  // namespace vorn
