/*
 * Builds the correlation window and ties it to a CorrelationSheet that holds the coefficient grid,
 * the critical-value table and the critical line. compute reads the console's CCost matrix and the
 * selected list items, and hands both to correlationCompute, which fills sheet_. The window then
 * copies lblCritical, refits grdR and keeps the selected fields' values in plotted_. Each entry
 * into a grdR cell, and the end of a compute, calls showPair, which draws the two fields meeting
 * in that cell from plotted_. plotted_ is dropped at every compute and is set again only when the
 * compute is done and returns at least one field.
 */
#include "tools/correlation/ui/correlation_window.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "present/ui/printing.h"
#include "qt/app_icon.h"
#include "qt/clickable_label.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/grid_view.h"
#include "tools/shared/plot_data.h"
#include "tools/shared/ui/chart_picture.h"
#include "tools/shared/ui/statistics_charts.h"
#include "tools/shared/ui/tool_window_parts.h"
#include "workspace/info_text.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Shown in the chart until a compute gives fields to plot.
const QString kNoPairYet =
    QStringLiteral("Compute, then choose a coefficient to see the scatter plot of its pair");
// The least height passed to fitGridHeight for grdR, both when the window is built and after each
// compute.
constexpr int kLeastGridHeight = 90;

}  // namespace

CorrelationWindow::CorrelationWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    withDesignName(this, "frmCorrelate");
    setWindowTitle(QStringLiteral("Correlation"));
    setWindowIcon(tabrixIcon());

    lblTitle = toolLabel(QStringLiteral("The Pearson r coefficient of correlation"), "lblTitle",
                         QStringLiteral("Arial"), 15.75, true, kRed, kWhite);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblWhatC =
        withDesignName(new ClickableLabel(QStringLiteral("What is Pearson's r?")), "lblWhatC");
    lblWhatC->setStyleSheet(
        QStringLiteral("QLabel { color: black; background: #00ff00; padding: 4px 10px; }"));
    lblSelect = toolLabel(QStringLiteral("Select Variables to Correlate"), "lblSelect");
    lstVar = fieldSelectionList("lstVar", QStringLiteral("Select Variables to Correlate"));
    lstVar->setMinimumWidth(220);
    cmdCompute = makeButton(QStringLiteral("Compute"), "cmdCompute");
    cmdReturn = makeButton(QStringLiteral("Return to Spreadsheet"), "cmdReturn");
    cmdPrint = makeButton(QStringLiteral("Print this form"), "cmdPrint");

    lblMatrix = toolLabel(QStringLiteral("Matrix of Correlation Coefficients"), "lblMatrix", {},
                          13.5, true);
    // The view is given sheet_.grdR itself, the grid that correlationCompute writes into, so the
    // results need no copying.
    grdR = resultGrid(sheet_.grdR, "grdR", QStringLiteral("Matrix of Correlation Coefficients"));
    Label1 = legendLabel(QStringLiteral("White color indicates no significant correlation"),
                         "Label1", kWhite);
    Label2 = legendLabel(
        QStringLiteral("Green color indicates significance at the 95% level of confidence"),
        "Label2", kGreen);
    Label3 = legendLabel(
        QStringLiteral("Blue color indicates significance at the 99% level of confidence"),
        "Label3", kCyan);
    lblCritical = toolLabel(QString(), "lblCritical");
    lblCritical->setWordWrap(true);
    lblRSIG = toolLabel(QStringLiteral("Significance of R"), "lblRSIG", {}, 0, true);
    grdRSIG = resultGrid(sheet_.grdRSIG, "grdRSIG", QStringLiteral("Significance of R"));
    grdRSIG->setMinimumWidth(230);
    chtScatter = statisticsChartView("chtScatter", QStringLiteral("Scatter plot of the pair"),
                                     session_.services);
    // The chart holds only this prompt until a compute succeeds.
    drawNoPlot(chtScatter, kNoPairYet);
    fitGridHeight(grdR, kLeastGridHeight);

    auto* heading = new QHBoxLayout;
    heading->addWidget(lblTitle, 1);
    heading->addWidget(lblWhatC);

    auto* left = new QVBoxLayout;
    left->addWidget(lblSelect);
    left->addWidget(lstVar, 1);
    left->addWidget(cmdCompute);

    auto* centre = new QVBoxLayout;
    centre->addWidget(lblMatrix);
    centre->addWidget(grdR);
    centre->addWidget(chtScatter, 1);
    for (QLabel* legend : {Label1, Label2, Label3}) {
        centre->addWidget(legend);
    }
    centre->addWidget(lblCritical);

    auto* right = new QVBoxLayout;
    right->addWidget(lblRSIG);
    right->addWidget(grdRSIG, 1);

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    body->addLayout(left);
    body->addLayout(centre, 1);
    body->addLayout(right);

    // The three columns share one stretching row between the heading and the Print and Return
    // buttons.
    layOutToolWindow(this, heading, {{body, 1}}, cmdPrint, cmdReturn);
    resize(1180, 760);

    onCommand(cmdCompute, [this] { compute(); });
    connect(lblWhatC, &ClickableLabel::clicked, this,
            [this] { showToolInformation(session_, InfoUses::correlation(), "frmTestCInfo"); });
    // Return unloads the window through TabrixWindows::unloadCorrelation.
    bindPrintAndReturn(this, session_, cmdPrint, cmdReturn, &TabrixWindows::unloadCorrelation);
    // A click or a move by the keys to a coefficient plots its pair.
    connect(&sheet_.grdR, &FlexGrid::enterCell, this,
            [this] { showPair(sheet_.grdR.row(), sheet_.grdR.col()); });
}

// The grid views go before the grids they show, which the window's members hold.
CorrelationWindow::~CorrelationWindow() {
    delete grdR;
    delete grdRSIG;
}

void CorrelationWindow::appendFields(const QStringList& fieldIds) {
    // The list is not cleared here, so calling this twice lists every identifier twice.
    lstVar->addItems(fieldIds);
}

void CorrelationWindow::compute() {
    // The matrix is read from the console at each compute, and the same reference is used again
    // below for the plotted values.
    const FlexGrid& matrix = session_.windows.loadConsole().CCost;
    // One flag per list item, in list order, which is also the matrix column order.
    const QList<bool> selected = selectedItems(lstVar);
    const ComputeResult result = correlationCompute(session_, matrix, selected, sheet_);
    // On a failure sheet_.lblCritical is as it was, so the label keeps the text of the last
    // successful compute.
    lblCritical->setText(sheet_.lblCritical);
    // The matrix may have changed size since the last compute, so the grid's height is fitted
    // again.
    fitGridHeight(grdR, kLeastGridHeight);
    // Dropped before plotFields runs so that a failed compute leaves no fields whose positions no
    // longer match grdR.
    plotted_.reset();
    if (result.isDone()) {
        plotted_ = plotFields(matrix, selected, FieldExtent::AllRecords);
    }
    // When no field is selected the compute is done with an empty matrix, so ids is empty and the
    // chart shows why there is no plot.
    if (!plotted_ || plotted_->ids.isEmpty()) {
        plotted_.reset();
        drawNoPlot(chtScatter, QStringLiteral("No scatter plot: no coefficients were computed"));
        return;
    }
    // The first pair shown: with fields A, B and C, cell (2, 1) plots A across and B up. With a
    // single field, cell (1, 1) plots the field against itself.
    showPair(plotted_->ids.size() > 1 ? 2 : 1, 1);
}

void CorrelationWindow::showPair(int row, int col) {
    // Grid row and column 0 are headings, so cells 1..n map to ids 0..n-1. A heading cell, a cell
    // outside the range, or a call before any done compute draws nothing.
    if (!plotted_ || row < 1 || col < 1 || row > plotted_->ids.size() ||
        col > plotted_->ids.size()) {
        return;
    }
    // The column's field goes on the x axis and the row's field on the y axis, matching the ids
    // passed to drawScatter.
    const auto x = static_cast<std::size_t>(col - 1);
    const auto y = static_cast<std::size_t>(row - 1);
    // The chart's caption is the coefficient text as grdR shows it in that cell.
    drawScatter(chtScatter, plotted_->ids[col - 1], plotted_->ids[row - 1],
                sheet_.grdR.textAt(row, col),
                plots::scatter(plotted_->values[x], plotted_->values[y]));
}

}  // namespace vorn
