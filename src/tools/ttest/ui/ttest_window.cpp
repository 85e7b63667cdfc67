/*
 * Builds the t-test window and runs its Compute: the console and the window are hidden while
 * tTestCompute fills sheet_, then the chart is drawn, the result lists refilled and both windows
 * shown again with this one on top. A failed run leaves through returnToConsole instead. The grid
 * view shows sheet_.grdMeans itself, which is why the destructor removes the view before the sheet
 * goes.
 */
#include "tools/ttest/ui/ttest_window.h"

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
#include "tools/shared/plot_fields.h"
#include "tools/shared/ui/chart_picture.h"
#include "tools/shared/ui/statistics_charts.h"
#include "tools/shared/ui/tool_window_parts.h"
#include "workspace/info_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Shown before any Compute and after any run that was neither accepted with two means nor failed.
const QString kNoMeansYet =
    QStringLiteral("Select two or more fields and Compute to see their means side by side");

}  // namespace

TTestWindow::TTestWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    withDesignName(this, "frmTestM");
    setWindowTitle(QStringLiteral("MeanT"));
    setWindowIcon(tabrixIcon());

    LBLtITLE = toolLabel(QStringLiteral("     The t test for independent variables - t for 2"),
                         "LBLtITLE", QStringLiteral("Arial"), 15.75, true, kRed, kWhite);
    LBLtITLE->setAlignment(Qt::AlignCenter);
    // A clickable label rather than a button; its clicked signal opens the t-test information
    // below.
    lblWhat = withDesignName(new ClickableLabel(QStringLiteral("What is Gossett?")), "lblWhat");
    lblWhat->setStyleSheet(
        QStringLiteral("QLabel { color: black; background: #00ff00; padding: 4px 10px; }"));
    lblSelect = toolLabel(QStringLiteral("Select Means to Test"), "lblSelect");
    tstSelect = fieldSelectionList("tstSelect", QStringLiteral("Select Means to Test"));
    tstSelect->setMinimumWidth(200);
    lblGrey = legendLabel(QStringLiteral("White alpha indicates no Statistically acceptable "
                                         "difference between means"),
                          "lblGrey", kWhite);
    Label2 = legendLabel(
        QStringLiteral("Green alpha indicates means differ at the 95%  confidence level"), "Label2",
        kGreen);
    Label3 = legendLabel(
        QStringLiteral("Blue   alpha indicates means differ at the 99% confidence level"), "Label3",
        kCyan);
    lblAlpha = toolLabel(QStringLiteral("Alpha Computed"), "lblAlpha", {}, 0, true);
    lblAlpha->setAlignment(Qt::AlignCenter);
    lblT = toolLabel(QStringLiteral("t-Computed"), "lblT", {}, 0, true);
    // The view shows the sheet's own grid, so what tTestCompute writes there appears in the
    // window.
    grdMeans = resultGrid(sheet_.grdMeans, "grdMeans", QStringLiteral("t-Computed"));
    chtMeans = statisticsChartView("chtMeans", QStringLiteral("Means with confidence intervals"),
                                   session_.services);
    drawNoPlot(chtMeans, kNoMeansYet);
    cmdCompute = makeButton(QStringLiteral("Compute"), "cmdCompute");
    cmdBack = makeButton(QStringLiteral("Return to Spreadsheet"), "cmdBack");
    cmdPrint = makeButton(QStringLiteral("Print this form"), "cmdPrint");

    auto* heading = new QHBoxLayout;
    heading->addWidget(LBLtITLE, 1);
    heading->addWidget(lblWhat);

    auto* left = new QVBoxLayout;
    left->addWidget(lblSelect);
    left->addWidget(tstSelect, 1);
    left->addWidget(cmdCompute);

    auto* table = new QGridLayout;
    table->addWidget(lblAlpha, 0, 1);
    table->addWidget(lblT, 1, 0, Qt::AlignVCenter);
    table->addWidget(grdMeans, 1, 1);
    // The chart spans both rows beside the grid, and columns 1 and 2 stretch equally, so grid and
    // chart split the spare width.
    table->addWidget(chtMeans, 0, 2, 2, 1);
    table->setRowStretch(1, 1);
    table->setColumnStretch(1, 1);
    table->setColumnStretch(2, 1);

    auto* centre = new QVBoxLayout;
    centre->addLayout(buildResultLists());
    centre->addLayout(table, 1);
    for (QLabel* legend : {lblGrey, Label2, Label3}) {
        centre->addWidget(legend);
    }

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    body->addLayout(left);
    body->addLayout(centre, 1);

    layOutToolWindow(this, heading, {{body, 1}}, cmdPrint, cmdBack);
    resize(1180, 760);

    onCommand(cmdCompute, [this] { compute(); });
    connect(lblWhat, &ClickableLabel::clicked, this,
            [this] { showToolInformation(session_, InfoUses::tTest(), "frmTestMInfo"); });
    bindPrintAndReturn(this, session_, cmdPrint, cmdBack, &TabrixWindows::unloadTTests);
}

QLayout* TTestWindow::buildResultLists() {
    auto* lists = new QGridLayout;
    // Takes the heading and list members by reference and assigns them, putting the heading in row
    // 0 and the list in row 1 of the given column.
    const auto column = [&](int at, QLabel*& heading, QListWidget*& list, const QString& caption,
                            const char* headingName, const char* listName) {
        heading = toolLabel(caption, headingName, {}, 0, true);
        list = makeList(listName, caption);
        list->setMaximumHeight(130);
        makeDisplayOnly(list);
        lists->addWidget(heading, 0, at);
        lists->addWidget(list, 1, at);
    };
    column(0, Label5, lstVariable, QStringLiteral("Variable"), "Label5", "lstVariable");
    column(1, Label1, lstMean, QStringLiteral("Mean"), "Label1", "lstMean");
    column(2, Label4, lstStdDev, QStringLiteral("Standard Deviation"), "Label4", "lstStdDev");
    return lists;
}

// The grid views go before the grids they show, which the window's members hold.
TTestWindow::~TTestWindow() {
    // The destructor body runs before sheet_ is destroyed, while Qt deletes child widgets only
    // after that, in the QWidget destructor; deleting the view here keeps it from outliving the
    // grid it shows.
    delete grdMeans;
}

void TTestWindow::appendFields(const QStringList& fieldIds) {
    // Adds to the selection list without clearing it.
    tstSelect->addItems(fieldIds);
}

void TTestWindow::showLists() {
    const auto fill = [](QListWidget* list, const QStringList& items) {
        // Each list is emptied first, so earlier results do not remain.
        list->clear();
        list->addItems(items);
    };
    fill(lstVariable, sheet_.lstVariable);
    fill(lstMean, sheet_.lstMean);
    fill(lstStdDev, sheet_.lstStdDev);
}

void TTestWindow::drawPlot(const ComputeResult& result) {
    std::optional<PlotFields> fields;
    // Only an accepted run with at least two means is plotted; the values are read again from the
    // console matrix for the selected items, up to each field's first empty cell, as tTests reads
    // them.
    if (result.isDone() && sheet_.lstMean.size() >= 2) {
        fields = plotFields(session_.windows.loadConsole().CCost, selectedItems(tstSelect),
                            FieldExtent::ToFirstEmptyCell);
    }
    if (!fields) {
        // A failed run and a refused or unplottable one get different messages.
        drawNoPlot(chtMeans, result.isFailed()
                                 ? QStringLiteral("No plot: the t-test could not be computed")
                                 : kNoMeansYet);
        return;
    }
    std::vector<plots::MeanInterval> means;
    for (const std::vector<double>& values : fields->values) {
        means.push_back(plots::meanIntervalOf(values));
    }
    drawMeanIntervals(chtMeans, fields->ids, means);
}

void TTestWindow::compute() {
    BusyPointer busy(session_.services);
    session_.windows.setConsoleVisible(false);
    hide();
    const ComputeResult result = tTestCompute(session_, session_.windows.loadConsole().CCost,
                                              selectedItems(tstSelect), sheet_);
    // Drawn before the failure check, so the chart holds its message even when the window is left.
    drawPlot(result);
    if (result.isFailed()) {
        returnToConsole(session_, &TabrixWindows::unloadTTests);
        return;
    }
    showLists();
    // On success the busy pointer is released before the windows reappear; a refused run also
    // reaches here and shows the lists it left.
    busy.release();
    session_.windows.showConsole();
    show();
    raise();
    activateWindow();
}

}  // namespace vorn
