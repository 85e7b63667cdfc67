#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

#include "tools/correlation/correlation_sheet.h"
#include "tools/shared/plot_fields.h"

class QChartView;
class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

class ClickableLabel;
class GridView;
struct Session;

// frmCorrelate: Pearson's r for every pair of the selected fields, coloured by significance.
class CorrelationWindow : public QWidget {
    Q_OBJECT
public:
    explicit CorrelationWindow(Session& session, QWidget* parent = nullptr);
    ~CorrelationWindow() override;

    // The toolbar appends the field identifiers (the list is not cleared).
    void appendFields(const QStringList& fieldIds);
    void compute();
    CorrelationSheet& sheet() { return sheet_; }

    QLabel* lblTitle = nullptr;
    ClickableLabel* lblWhatC = nullptr;
    QLabel* lblSelect = nullptr;
    QListWidget* lstVar = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* cmdPrint = nullptr;
    QLabel* lblMatrix = nullptr;
    GridView* grdR = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblCritical = nullptr;
    QLabel* lblRSIG = nullptr;
    GridView* grdRSIG = nullptr;
    // The pair of the current cell of grdR: its scatter plot and least-squares line.
    QChartView* chtScatter = nullptr;

    // Plots the pair of fields that meet in cell (row, col) of grdR.
    void showPair(int row, int col);

private:
    Session& session_;
    CorrelationSheet sheet_;
    std::optional<PlotFields> plotted_;  // the fields of the coefficients shown
};

}  // namespace vorn
