/*
 * Builds the summary-statistics window and refreshes it from a SummarySheet that summaryFieldClick
 * fills. prepare blanks the sheet, refills the field list and shows an empty chart. Choosing a
 * field runs the computation, draws a histogram with a box plot from the sheet's sorted modal
 * values, hands those values to the modes list model, and copies the sheet's texts into the labels
 * through showSheet. The value labels are built once by buildResults and looked up by SummaryLabel
 * in `values`, so showSheet can only run after the constructor has built them. The modes list is a
 * wrapping grid whose cell width resizeEvent recomputes.
 */
#include "tools/summary/ui/summary_window.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "present/ui/printing.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "tools/shared/plot_data.h"
#include "tools/shared/ui/chart_picture.h"
#include "tools/shared/ui/statistics_charts.h"
#include "tools/shared/ui/tool_window_parts.h"
#include "tools/shared/ui/wrapping_value_label.h"
#include "tools/summary/summary_format.h"
#include "tools/summary/ui/modal_list_model.h"
#include "workspace/info_text.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Cells across one row of the modes grid; resizeEvent divides the list's viewport width by this.
constexpr int kModalColumns = 10;
// The rows beside which the plot stands: those under the two notices.
constexpr int kFirstPlotRow = 4;

}  // namespace

SummaryWindow::SummaryWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    withDesignName(this, "frmSumStat");
    setWindowTitle(QStringLiteral("SUMMARY STATISTICS"));
    setWindowIcon(tabrixIcon());
    setFont(namedFont(QStringLiteral("Arial"), 12, true));
    setAttribute(Qt::WA_StyledBackground);

    lblStatistics = toolLabel(QStringLiteral(" MEASURES OF CENTRAL TENDENCY AND VARIABILITY"),
                              "lblStatistics", QStringLiteral("Arial"), 14, true, kRed, kWhite);
    lblStatistics->setFrameShape(QFrame::Box);
    Label1 = toolLabel(QString(), "Label1", QStringLiteral("Arial"), 14.25, true, kBlack, kWhite);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumWidth(260);
    cmdWhat = makeButton(QStringLiteral("What are summary statistics?"), "cmdWhat");

    Label17 = toolLabel(QStringLiteral("Select Summary Field"), "Label17");
    lstFields = makeList("lstFields", QStringLiteral("Select Summary Field"));
    lstFields->setMinimumWidth(220);

    lblMoses = toolLabel(QStringLiteral("Modals"), "lblMoses");
    // The model is parented to the window, which deletes it; chooseField replaces its values on
    // each accepted field.
    modal_ = new ModalListModel(this);
    lstModes = withDesignName(new QListView, "lstModes");
    lstModes->setAccessibleName(QStringLiteral("Modals"));
    lstModes->setModel(modal_);
    lstModes->setUniformItemSizes(true);
    lstModes->setFlow(QListView::TopToBottom);
    lstModes->setWrapping(true);
    lstModes->setResizeMode(QListView::Adjust);
    // Batched layout places the items in batches of 5000, so a field with very many modes does not
    // hold up the window while the list is laid out.
    lstModes->setLayoutMode(QListView::Batched);
    lstModes->setBatchSize(5000);
    lstModes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstModes->setFont(namedFont(QStringLiteral("Arial"), 10));
    lstModes->setMinimumHeight(150);
    makeDisplayOnly(lstModes);

    cmdExit = makeButton(QStringLiteral("Back to Spreadsheet"), "cmdExit");
    cmdPrint = makeButton(QStringLiteral("Print this form"), "cmdPrint");
    // Reapplies the window's Arial 12 bold, set above, to these six controls after their makers
    // have run.
    for (QWidget* control : std::initializer_list<QWidget*>{cmdWhat, cmdExit, cmdPrint, lstFields,
                                                            Label17, lblMoses}) {
        control->setFont(font());
    }

    auto* heading = new QHBoxLayout;
    heading->addWidget(lblStatistics);
    heading->addWidget(Label1, 1);
    heading->addWidget(cmdWhat);

    auto* fields = new QVBoxLayout;
    fields->addWidget(Label17);
    fields->addWidget(lstFields, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(24);
    middle->addLayout(fields);
    middle->addWidget(buildResults(), 1);

    layOutToolWindow(this, heading, {{middle, 3}, {lblMoses}, {lstModes, 2}}, cmdPrint, cmdExit);
    resize(1180, 760);

    // The chosen row index goes straight to chooseField, which passes it to summaryFieldClick.
    onItemChosen(lstFields, [this](int row) { chooseField(row); });
    onCommand(cmdWhat, [this] {
        showToolInformation(session_, InfoUses::summaryStatistics(), "frmSumInfo");
    });
    bindPrintAndReturn(this, session_, cmdPrint, cmdExit, &TabrixWindows::unloadSummaryStatistics);
}

// Puts each summary figure's caption in column 0 and its value in column 1, one row per figure,
// the two notices in column 2 at rows 2 and 3, and the chart in column 2 from kFirstPlotRow down
// to the last figure row. The grid is wrapped in a scroll area that scrolls only vertically.
QWidget* SummaryWindow::buildResults() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(4);
    // A value label is read as its value: no caption is its buddy, which assistive technology
    // would read in its place.
    // The rows and their fixed captions are the display formats' own.
    const std::vector<stats::SummaryFigure> rows = stats::summaryFigures({});
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const stats::SummaryFigure& figure = rows[static_cast<std::size_t>(row)];
        auto* caption = new QLabel(figure.caption);
        // A figure of hundreds of digits goes on over several lines rather than off the window.
        auto* value = withDesignName(
            new WrappingValueLabel(QFontMetrics(font()).horizontalAdvance(QString(22, u'0'))),
            designName(figure.label));
        caption->setFont(font());
        value->setFont(font());
        value->setMinimumWidth(170);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // showSheet finds each value label through this map by its SummaryLabel.
        values[figure.label] = value;
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
    }
    Label18 = toolLabel(QStringLiteral("Geometric Mean Cannot Be Computed From This Data"),
                        "Label18", {}, 0, false, kRed);
    Label19 = toolLabel(QStringLiteral("Harmonic Mean Cannot Be Computed From This Data"),
                        "Label19", {}, 0, false, kRed);
    for (QLabel* notice : {Label18, Label19}) {
        QSizePolicy policy = notice->sizePolicy();
        // Keeping the space of a hidden notice stops rows 2 and 3 of column 2 from collapsing, so
        // showing or hiding a notice does not shift the chart.
        policy.setRetainSizeWhenHidden(true);
        notice->setSizePolicy(policy);
        notice->hide();
    }
    grid->addWidget(Label18, 2, 2);
    grid->addWidget(Label19, 3, 2);
    chtSummary = statisticsChartView("chtSummary", QStringLiteral("Histogram and box plot"),
                                     session_.services);
    // The chart spans the rows from kFirstPlotRow to the last figure row; with sixteen figure
    // rows, say, it covers rows 4 to 15, twelve rows.
    grid->addWidget(chtSummary, kFirstPlotRow, 2, static_cast<int>(rows.size()) - kFirstPlotRow, 1);
    // Only column 2 stretches, so the chart takes the spare width while captions and values keep
    // their natural widths.
    grid->setColumnStretch(2, 1);
    // Only figures of hundreds of digits make the rows taller than the window: then they scroll.
    auto* scroll = new QScrollArea;
    scroll->setWidget(box);
    // The box follows the viewport's size, and with no horizontal bar the grid is held to the
    // visible width, so long values wrap instead of widening it.
    scroll->setWidgetResizable(true);
    // Neither the box nor the viewport paints its own background, so the window's styled
    // background shows through.
    box->setAutoFillBackground(false);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

void SummaryWindow::prepare(const QStringList& fieldIds) {
    lstFields->show();
    // The sheet is blanked and shown before the list is refilled, so no figures of an earlier
    // field remain on view.
    sheet_.blankValues();
    showSheet();
    lstFields->clear();
    lstFields->addItems(fieldIds);
    drawNoPlot(chtSummary, QStringLiteral("Choose a field to see its histogram and box plot"));
}

void SummaryWindow::chooseField(int index) {
    // summaryFieldClick reads the console's CCost matrix for the chosen field and writes all its
    // texts, notice flags and modal values into sheet_.
    const ComputeResult result =
        summaryFieldClick(session_, session_.windows.loadConsole().CCost, index, sheet_);
    if (!result.isRefused()) {
        drawPlot(sheet_.modal, result);
        // A moved-from vector is valid but unspecified; the clear leaves the sheet certainly
        // holding no modal values.
        modal_->setValues(std::move(sheet_.modal));
        sheet_.modal.clear();
    } else {
        drawNoPlot(chtSummary, QStringLiteral("No plot: the field chosen is not wholly numeric"));
    }
    // Runs in both branches, so whatever the computation wrote into the sheet is shown even when
    // the field was refused.
    showSheet();
}

void SummaryWindow::drawPlot(const std::vector<double>& sorted, const ComputeResult& result) {
    // The bins are made first because an empty set of bins, as from a field with no values, also
    // means no plot.
    const plots::Histogram bins = plots::histogram(sorted);
    if (result.isFailed() || bins.counts.empty()) {
        drawNoPlot(chtSummary,
                   QStringLiteral("No plot: the figures of %1 could not all be computed")
                       .arg(sheet_.Label1));
        return;
    }
    // The field's name from sheet_.Label1 titles the plot, drawn from the same sorted values as
    // the bins.
    drawHistogramAndBox(chtSummary, sheet_.Label1, plots::meanOf(sorted), bins,
                        plots::boxStats(sorted));
}

void SummaryWindow::showSheet() {
    Label1->setText(sheet_.Label1);
    for (const SummaryLabel label : allLabels<SummaryLabel>()) {
        values[label]->setText(sheet_.values[label]);
    }
    // The flags come from the computation; the notices keep their space when hidden, so the layout
    // does not move.
    Label18->setVisible(sheet_.Label18Visible);
    Label19->setVisible(sheet_.Label19Visible);
}

void SummaryWindow::resizeEvent(QResizeEvent* event) {
    // Gives the modes list ten equal columns: a 804-pixel viewport makes (804 - 4) / 10 = 80-pixel
    // cells. Below a 604-pixel viewport the 60-pixel floor applies and fewer than ten columns fit.
    // Each cell is four pixels taller than a line of the list's font.
    QWidget::resizeEvent(event);
    // Ten columns across the list's width.
    const int width = std::max(60, (lstModes->viewport()->width() - 4) / kModalColumns);
    lstModes->setGridSize(QSize(width, lstModes->fontMetrics().height() + 4));
}

}  // namespace vorn
