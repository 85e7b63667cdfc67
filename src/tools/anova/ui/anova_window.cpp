/*
 * Builds frmFisher, the ANOVA window, and connects it to anovaCompute. The constructor creates
 * every control; buildSummary and buildTukey register the ten value labels in captions, and the
 * three grid views show the grids held in sheet_. Compute runs the analysis on the console's CCost
 * matrix into sheet_ and redraws the box plots. After a failed run it returns to the console;
 * otherwise showSheet copies sheet_ into the lists, the captions and the colour of F and Alpha.
 * Print and Back are bound with unloadAnova as the window's unload.
 */
#include "tools/anova/ui/anova_window.h"

#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "present/ui/printing.h"
#include "qt/app_icon.h"
#include "qt/clickable_label.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/qt_colors.h"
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

// Shown before the first Compute and after any run that is not done.
const QString kNoGroupsYet =
    QStringLiteral("Select three or more fields and Compute to see a box plot of each");
// The smallest height fitGridHeight may give grdTukey, used when it is built and after every
// Compute.
constexpr int kLeastGridHeight = 90;

// Every value caption starts right-aligned and selectable by mouse so that its figure can be
// copied; buildTukey left-aligns the two HSD values.
QLabel* valueCaption(AnovaCaption caption) {
    auto* label = withDesignName(new QLabel, designName(caption));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(64);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

AnovaWindow::AnovaWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    withDesignName(this, "frmFisher");
    setWindowTitle(QStringLiteral("One Way ANOVA"));
    setWindowIcon(tabrixIcon());
    // WA_StyledBackground lets this plain QWidget paint the style sheet's background, and the
    // #frmFisher selector matches only the widget with that name.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmFisher { background: white; }"));

    lblHeader = toolLabel(QStringLiteral("Fisher-Tukey One-Way Analysis of Variance"), "lblHeader",
                          QStringLiteral("Times New Roman"), 15.75, true, kRed, kWhite);
    lblHeader->setAlignment(Qt::AlignCenter);
    lblWhat = withDesignName(new ClickableLabel(QStringLiteral("What is this Fisher-Tukey Test?")),
                             "lblWhat");
    lblWhat->setStyleSheet(
        QStringLiteral("QLabel { color: black; background: #00ff00; padding: 4px 10px; }"));
    lbllstMeanS =
        toolLabel(QStringLiteral("Select Variables"), "lbllstMeanS", {}, 0, false, kBlack, kGreen);
    // Empty here; appendFields fills it with the field ids, and its selection decides the groups.
    tstSelect = fieldSelectionList("tstSelect", QStringLiteral("Select Variables"));
    tstSelect->setMinimumWidth(190);
    tstSelect->setMaximumWidth(260);
    lstVariable = toolLabel(QStringLiteral("Variable"), "lstVariable", {}, 0, true);
    lblMean = toolLabel(QStringLiteral("Mean"), "lblMean", {}, 0, true);
    lstVar1 = makeList("lstVar1", QStringLiteral("Variable"));
    lstMean = makeList("lstMean", QStringLiteral("Mean"));
    // Both lists are display only: they change only through showSheet.
    for (QListWidget* list : {lstVar1, lstMean}) {
        list->setMinimumWidth(90);
        list->setMaximumWidth(126);
        makeDisplayOnly(list);
    }
    lblSummary = toolLabel(QStringLiteral("Summary Statistics"), "lblSummary", {}, 13.5, true);
    lblSignificant = legendLabel(QStringLiteral("F=White indicates no difference between means"),
                                 "lblSignificant", kWhite);
    lblSigYes = legendLabel(QStringLiteral("F=Red indicates a difference at the 95% level"),
                            "lblSigYes", kRed);
    lblVsig = legendLabel(QStringLiteral("F=Blue indicatesa diffenence at the 99% level"),
                          "lblVsig", kCyan);
    // lblTukey is created here but placed by buildTukey, so it must exist before buildTukey runs
    // below.
    lblTukey =
        toolLabel(QStringLiteral("Tukey Table"), "lblTukey", QStringLiteral("Arial"), 14.25, true);
    lblTukey95 = toolLabel(QStringLiteral("Tukey .05"), "lblTukey95", {}, 0, true);
    // The views show sheet_'s own grids, so what anovaCompute and the table loads write there
    // appears without copying.
    grdTukey95 = resultGrid(sheet_.grdTukey95, "grdTukey95", QStringLiteral("Tukey .05"));
    lblTukey99 = toolLabel(QStringLiteral("Tukey .01"), "lblTukey99", {}, 0, true);
    grdTukey99 = resultGrid(sheet_.grdTukey99, "grdTukey99", QStringLiteral("Tukey .01"));
    cmdCompute = makeButton(QStringLiteral("Compute"), "cmdCompute");
    cmdBack = makeButton(QStringLiteral("Back to Spreadsheet"), "cmdBack");
    cmdPrint = makeButton(QStringLiteral("Print this form"), "cmdPrint");

    auto* heading = new QHBoxLayout;
    heading->addWidget(lblHeader, 1);
    heading->addWidget(lblWhat);

    auto* means = new QGridLayout;
    means->addWidget(lstVariable, 0, 0);
    means->addWidget(lblMean, 0, 1);
    means->addWidget(lstVar1, 1, 0);
    means->addWidget(lstMean, 1, 1);

    auto* select = new QVBoxLayout;
    select->addWidget(lbllstMeanS);
    select->addWidget(tstSelect, 1);
    select->addWidget(cmdCompute);
    select->addSpacing(6);
    select->addLayout(means, 1);

    auto* summary = new QVBoxLayout;
    summary->addWidget(lblSummary);
    summary->addWidget(buildSummary());
    for (QLabel* legend : {lblSignificant, lblSigYes, lblVsig}) {
        legend->setWordWrap(true);
        summary->addWidget(legend);
    }
    summary->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addLayout(select);
    top->addLayout(summary, 2);
    // buildTukey also creates grdTukey, the chart and the two HSD captions.
    top->addWidget(buildTukey(), 3);

    auto* tables = new QGridLayout;
    tables->addWidget(lblTukey95, 0, 0);
    tables->addWidget(lblTukey99, 0, 1);
    tables->addWidget(grdTukey95, 1, 0);
    tables->addWidget(grdTukey99, 1, 1);

    layOutToolWindow(this, heading, {{top, 3}, {tables, 2}}, cmdPrint, cmdBack);
    resize(1240, 780);

    onCommand(cmdCompute, [this] { compute(); });
    connect(lblWhat, &ClickableLabel::clicked, this,
            [this] { showToolInformation(session_, InfoUses::anova(), "frmTestFInfo"); });
    bindPrintAndReturn(this, session_, cmdPrint, cmdBack, &TabrixWindows::unloadAnova);
}

QGroupBox* AnovaWindow::buildSummary() {
    Summary = withDesignName(new QGroupBox, "Summary");
    auto* grid = new QGridLayout(Summary);
    grid->setHorizontalSpacing(14);
    const char* const headings[] = {"Source of Variance", "SS", "df", "MS", "F", "Alpha"};
    for (int c = 0; c < 6; ++c) {
        auto* label = new QLabel(QString::fromLatin1(headings[c]));
        label->setFont(namedFont(QStringLiteral("Arial"), 10, true));
        if (c == 4) {
            withDesignName(label, "lblFfinal");
        }
        grid->addWidget(label, 0, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    grid->addWidget(new QLabel(QStringLiteral("Between Groups")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Within Groups")), 2, 0);
    using enum AnovaCaption;
    const struct {
        AnovaCaption caption;
        int row;
        int col;
    } places[] = {{lblSS1, 1, 1},    {lbldf1, 1, 2}, {lblMS1, 1, 3}, {lblF, 1, 4},
                  {lblAlpha1, 1, 5}, {lblSS2, 2, 1}, {lbldf2, 2, 2}, {lblMS2, 2, 3}};
    for (const auto& place : places) {
        captions[place.caption] = valueCaption(place.caption);
        grid->addWidget(captions[place.caption], place.row, place.col);
    }
    // F and Alpha start white; showSheet replaces this style with the colour of the last result.
    for (const AnovaCaption coloured : {lblF, lblAlpha1}) {
        captions[coloured]->setStyleSheet(
            QStringLiteral("QLabel { background: white; padding: 2px 4px; }"));
    }
    return Summary;
}

QWidget* AnovaWindow::buildTukey() {
    auto* frame = new QGroupBox;
    auto* layout = new QVBoxLayout(frame);
    auto* hsd = new QHBoxLayout;
    // Each tuple gives the caption's text, its label's design name and the enum of the value
    // beside it.
    for (const auto& [caption, name, valueName] :
         {std::tuple{"HSD(.05)=", "Label6", AnovaCaption::lblHSD05},
          std::tuple{"HSD(.01)=", "Label9", AnovaCaption::lblHsd01}}) {
        auto* label = withDesignName(new QLabel(QString::fromLatin1(caption)), name);
        QLabel* value = valueCaption(valueName);
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        captions[valueName] = value;
        hsd->addWidget(label);
        hsd->addWidget(value);
    }
    hsd->addStretch(1);
    grdTukey = resultGrid(sheet_.grdTukey, "grdTukey", QStringLiteral("Tukey Table"));
    // A cell's note is looked up by row and column in sheet_.pairNotes. A cell with no pair, such
    // as one on the diagonal, gets an empty string from QHash::value.
    grdTukey->gridModel()->setCellNotes([this](GridCell cell) {
        return sheet_.pairNotes.value({cell.row, cell.col});
    });
    chtGroups = statisticsChartView("chtGroups", QStringLiteral("Box plot of each group"),
                                    session_.services);
    drawNoPlot(chtGroups, kNoGroupsYet);
    fitGridHeight(grdTukey, kLeastGridHeight);
    layout->addWidget(lblTukey);
    layout->addLayout(hsd);
    layout->addWidget(grdTukey);
    layout->addWidget(chtGroups, 1);
    return frame;
}

// The grid views go before the grids they show, which the window's members hold.
AnovaWindow::~AnovaWindow() {
    // sheet_ is destroyed after this body but before ~QWidget deletes the child widgets, so
    // without these deletes the views would outlive the grids they show.
    delete grdTukey;
    delete grdTukey95;
    delete grdTukey99;
}

void AnovaWindow::appendFields(const QStringList& fieldIds) {
    tstSelect->addItems(fieldIds);
}

// Runs after every run that did not fail, including a refused one, when it shows the emptied
// results and only the selected ids.
void AnovaWindow::showSheet() {
    lstVar1->clear();
    lstVar1->addItems(sheet_.lstVar1);
    lstMean->clear();
    lstMean->addItems(sheet_.lstMean);
    for (const AnovaCaption caption : allLabels<AnovaCaption>()) {
        captions[caption]->setText(sheet_.captions[caption]);
    }
    // One style serves both labels, so F and its probability always share the colour chosen from
    // p.
    const QString style = QStringLiteral("QLabel { background: %1; padding: 2px 4px; }")
                              .arg(toQColor(sheet_.alphaColor).name());
    captions[AnovaCaption::lblF]->setStyleSheet(style);
    captions[AnovaCaption::lblAlpha1]->setStyleSheet(style);
}

void AnovaWindow::drawPlot(const ComputeResult& result) {
    // Refitted after every run, since each run can change the number of rows in grdTukey.
    fitGridHeight(grdTukey, kLeastGridHeight);
    std::optional<PlotFields> groups;
    if (result.isDone()) {
        // The values are read again from the same matrix and selection, each group to its first
        // empty cell as the analysis reads it; refused and failed runs plot nothing.
        groups = plotFields(session_.windows.loadConsole().CCost, selectedItems(tstSelect),
                            FieldExtent::ToFirstEmptyCell);
    }
    if (!groups || groups->values.empty()) {
        drawNoPlot(chtGroups, kNoGroupsYet);
        return;
    }
    std::vector<plots::BoxStats> boxes;
    for (std::vector<double>& values : groups->values) {
        // Each group is sorted in place before boxStats takes it.
        std::sort(values.begin(), values.end());
        boxes.push_back(plots::boxStats(values));
    }
    drawGroupBoxes(chtGroups, groups->ids, boxes);
}

void AnovaWindow::compute() {
    const BusyPointer busy(session_.services);
    session_.windows.setConsoleVisible(false);
    const ComputeResult result = anovaCompute(session_, session_.windows.loadConsole().CCost,
                                              selectedItems(tstSelect), sheet_);
    // The plot is redrawn before the failure branch, so a failed run also resets the chart to its
    // placeholder.
    drawPlot(result);
    if (result.isFailed()) {
        returnToConsole(session_, &TabrixWindows::unloadAnova);
    } else {
        showSheet();
    }
}

}  // namespace vorn
