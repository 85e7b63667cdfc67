/*
 * Builds the Merlin window: an input panel on the left, a results panel on the right and a chart
 * below the results. Every figure lives in sheet_. The grid views show sheet_'s grids directly,
 * the four boxes are copied into sheet_ before each smoothing, and showSheet copies sheet_'s
 * caption strings back to the labels. Choosing a field and smoothing both end with showSheet and
 * drawChart, which rebuilds the chart from sheet_.observed and sheet_.result each time. prepare
 * fills the list and sizes the grids from the toolbar's fields.
 */
#include "tools/merlin/ui/merlin_window.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QValueAxis>

#include "present/ui/printing.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "tools/shared/ui/fresh_chart.h"
#include "workspace/info_text.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// A plain label carrying its design name.
QLabel* label(const QString& text, const char* designName) {
    return withDesignName(new QLabel(text), designName);
}

// The accessible name is also the text buildInputs gives the box's caption.
QLineEdit* box(const QString& text, const char* designName, const QString& name) {
    auto* edit = withDesignName(new QLineEdit(text), designName);
    edit->setAccessibleName(name);
    edit->setMaximumWidth(110);
    return edit;
}

// A line series drawn with a two-pixel pen of the given colour.
QLineSeries* line(const QString& name, const QColor& color) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(color);
    pen.setWidthF(2.0);
    series->setPen(pen);
    return series;
}

}  // namespace

MerlinWindow::MerlinWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    withDesignName(this, "frmMerlin");
    setWindowTitle(QStringLiteral("Merlin - A Forecasting Tool"));
    setWindowIcon(tabrixIcon());
    setAutoFillBackground(true);
    // The grey palette is painted only because auto-fill is on.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(grey);

    lblMerlintitle = label(QStringLiteral("MERLIN- An Aid to Forecasting"), "lblMerlintitle");
    lblMerlintitle->setFont(namedFont(QStringLiteral("Arial"), 15.75, true));
    lblMerlintitle->setAlignment(Qt::AlignCenter);
    lblMerlintitle->setStyleSheet(QStringLiteral("color: red; background: white; padding: 4px;"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(8);
    layout->addWidget(lblMerlintitle, 0, 0, 1, 2);
    // The inputs span both rows of column 0. The results sit above the chart in column 1, and the
    // two share the height 3 to 2.
    layout->addWidget(buildInputs(), 1, 0, 2, 1);
    layout->addWidget(buildResults(), 1, 1);
    chart = withDesignName(new QChartView(new QChart), "chtMerlin");
    chart->setAccessibleName(QStringLiteral("Observed, smoothed and forecast values"));
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setMinimumHeight(220);
    layout->addWidget(chart, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 3);
    layout->setRowStretch(2, 2);
    resize(1200, 760);

    onItemChosen(lstSmooth, [this](int row) { chooseField(row); });
    onCommand(cmdSmooth, [this] { smooth(); });
    onCommand(cmdForecast, [] {});
    // Shows the Merlin information text in the frmMerlinInfo text box.
    onCommand(cmdMerlin, [this] {
        showInformation(InfoUses::merlin(), session_.infoWindows.textBox("frmMerlinInfo"),
                        session_.drive, session_.files, session_.services);
    });
    onCommand(cmdPrint, [this] { printForm(*this, session_.services); });
    // The window is unloaded first, then the console is shown.
    onCommand(cmdReturn, [this] {
        session_.windows.unloadMerlin();
        session_.windows.showConsole();
    });
    onCloseBox(this, cmdReturn);
    // No smoothing has run yet, so the chart starts empty with unnumbered axes.
    drawChart();
}

// The grid views go before the grids they show, which the sheet holds.
MerlinWindow::~MerlinWindow() {
    delete grdSmoothed;
    delete grdFuture;
}

QWidget* MerlinWindow::buildInputs() {
    auto* panel = new QWidget;
    auto* column = new QGridLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    cmdMerlin = makeButton(QStringLiteral("What is Merlin?"), "cmdMerlin");
    auto* lblChoose = label(QStringLiteral("Choose Field to be Smoothed"), "lblChoose");
    // The list's accessible name is the caption's text.
    lstSmooth = makeList("lstSmooth", lblChoose->text());
    // The boxes start from the sheet's default texts: 0 for A, B and C, and 0.3 for ALPHA.
    Text1 = box(sheet_.Text1, "Text1", QStringLiteral("A"));
    Text2 = box(sheet_.Text2, "Text2", QStringLiteral("B"));
    Text3 = box(sheet_.Text3, "Text3", QStringLiteral("C"));
    Text4 = box(sheet_.Text4, "Text4", QStringLiteral("ALPHA"));
    auto* note = label(
        QStringLiteral("Note:If values are uniform-use average value for A and 0.999 for ALPHA"),
        "Label1");
    note->setWordWrap(true);
    cmdSmooth = makeButton(QStringLiteral("SMOOTH"), "cmdSmooth");
    cmdReturn = makeButton(QStringLiteral("Return to Spreadsheet"), "cmdReturn");
    cmdPrint = makeButton(QStringLiteral("Print this form"), "cmdPrint");
    int row = 0;
    column->addWidget(cmdMerlin, row++, 0, 1, 2);
    column->addWidget(lblChoose, row++, 0, 1, 2);
    column->addWidget(lstSmooth, row++, 0, 1, 2);
    // Each caption takes its text from its box's accessible name (A, B, C, ALPHA) and is made the
    // box's buddy.
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"lblA", Text1}, {"lblB", Text2}, {"lblC", Text3}, {"lblAlpha", Text4}};
    for (const auto& [name, edit] : boxes) {
        auto* caption = label(edit->accessibleName(), name);
        caption->setBuddy(edit);
        column->addWidget(caption, row, 0);
        column->addWidget(edit, row++, 1);
    }
    column->addWidget(note, row++, 0, 1, 2);
    for (QPushButton* button : {cmdSmooth, cmdReturn, cmdPrint}) {
        button->setMinimumHeight(32);
        column->addWidget(button, row++, 0, 1, 2);
    }
    // Row 2 holds the list, so the list takes any spare height.
    column->setRowStretch(2, 1);
    panel->setFixedWidth(250);
    return panel;
}

QWidget* MerlinWindow::buildResults() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // The view is given sheet_.grdSmoothed itself, so what chooseMerlinField and smoothMerlin
    // write there needs no copying.
    grdSmoothed = withDesignName(new GridView(sheet_.grdSmoothed), "grdSmoothed");
    grdSmoothed->setAccessibleName(QStringLiteral("SMOOTHED"));
    // At most 50 records: the columns can follow their headings and texts without cost.
    grdSmoothed->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdFuture = withDesignName(new GridView(sheet_.grdFuture), "grdFuture");
    grdFuture->setAccessibleName(QStringLiteral("Forecast"));
    grdFuture->setMaximumWidth(300);
    // The forecast grid has as many columns as the console has fields, but only the period and
    // its forecast are ever written: the view shows just those, the forecast over the width left.
    grdFuture->horizontalHeader()->setStretchLastSection(true);
    // Hides the model columns whose index plus headerCols exceeds 1. With headerCols 0, model
    // columns 0 and 1 stay visible; with 1, only model column 0 does.
    const auto showForecastOnly = [this] {
        const GridModel* model = grdFuture->gridModel();
        for (int c = 0; c < model->columnCount(); ++c) {
            grdFuture->setColumnHidden(c, c + model->headerCols() > 1);
        }
    };
    // Run again on every model reset, because the column count can change then, and once now for
    // the present grid.
    connect(grdFuture->gridModel(), &QAbstractItemModel::modelReset, this, showForecastOnly);
    showForecastOnly();
    // The result labels start on the sheet's caption headings.
    AObserved = label(sheet_.AObserved, "AObserved");
    ASmoothed = label(sheet_.ASmoothed, "ASmoothed");
    ADifference = label(sheet_.ADifference, "ADifference");
    APercentDiff = label(sheet_.APercentDiff, "APercentDiff");
    lblMAD1 = label(sheet_.lblMAD1, "lblMAD1");
    lblMSE1 = label(sheet_.lblMSE1, "lblMSE1");
    lblAFinal = label(sheet_.lblAFinal, "lblAFinal");
    lblBFinal = label(sheet_.lblBFinal, "lblBFinal");
    lblCfinal = label(sheet_.lblCfinal, "lblCfinal");
    cmdForecast = makeButton(QStringLiteral("Forcast "), "cmdForecast");

    grid->addWidget(label(QStringLiteral("SMOOTHED"), "lblSmoothed"), 0, 0, 1, 5);
    grid->addWidget(grdSmoothed, 1, 0, 1, 5);
    // Each average stands under a caption of its own, in columns of equal width, so the four
    // figures can be told apart.
    auto* averages = new QGridLayout;
    averages->setHorizontalSpacing(18);
    averages->addWidget(label(QStringLiteral("Averages"), "Label5"), 1, 0);
    const std::pair<const char*, QLabel*> columns[] = {{"Observed Value", AObserved},
                                                       {"Smoothed Value", ASmoothed},
                                                       {"Observed-Smoothed", ADifference},
                                                       {"Percent Difference", APercentDiff}};
    int c = 1;
    for (const auto& [caption, average] : columns) {
        // Each caption is a Latin-1 literal turned into a QString.
        auto* heading = new QLabel(QString::fromLatin1(caption));
        // Bold through the font, not a style sheet, so the text keeps the colour its ground needs.
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        averages->addWidget(heading, 0, c);
        averages->addWidget(average, 1, c);
        averages->setColumnStretch(c++, 1);
    }
    grid->addLayout(averages, 2, 0, 1, 5);
    grid->addWidget(label(QStringLiteral("Mean Absolute Deviation - MAD"), "lblMAD"), 3, 0, 1, 2);
    grid->addWidget(lblMAD1, 3, 2, 1, 3);
    grid->addWidget(label(QStringLiteral("Mean Squared Error - MSE"), "lblMSE"), 4, 0, 1, 2);
    grid->addWidget(lblMSE1, 4, 2, 1, 3);

    auto* side = new QGridLayout;
    side->addWidget(label(QStringLiteral("Final Coefficients for  A+B*T +C*T^2/2"), "lblFinal"), 0,
                    0, 1, 3);
    side->addWidget(label(QStringLiteral("A"), "lblCA"), 1, 0);
    side->addWidget(label(QStringLiteral("B"), "lblCB"), 1, 1);
    side->addWidget(label(QStringLiteral("C"), "lblCC"), 1, 2);
    side->addWidget(lblAFinal, 2, 0);
    side->addWidget(lblBFinal, 2, 1);
    side->addWidget(lblCfinal, 2, 2);
    side->addWidget(cmdForecast, 3, 0, 1, 3);
    side->addWidget(grdFuture, 4, 0, 1, 3);
    side->setRowStretch(4, 1);
    // The coefficients and the forecast grid form column 5, spanning all five rows of the results.
    grid->addLayout(side, 0, 5, 5, 1);
    grid->setColumnStretch(0, 1);
    return panel;
}

// The sheet is prepared first; then the list is cleared and refilled, so calling prepare again
// never repeats the fields.
void MerlinWindow::prepare(const QStringList& fieldIds, int rows, int cols) {
    prepareMerlin(sheet_, fieldIds, rows, cols);
    lstSmooth->clear();
    lstSmooth->addItems(fieldIds);
}

void MerlinWindow::chooseField(int index) {
    // The console's CCost is read at every choice, so the grid shows the cells as they are now.
    chooseMerlinField(session_, sheet_, session_.windows.loadConsole().CCost, index);
    showSheet();
    drawChart();
}

void MerlinWindow::smooth() {
    // smoothMerlin reads the boxes only from sheet_, so their texts are copied there first.
    sheet_.Text1 = Text1->text();
    sheet_.Text2 = Text2->text();
    sheet_.Text3 = Text3->text();
    sheet_.Text4 = Text4->text();
    // A failed smoothing clears the results as well, so the window shows the sheet either way.
    smoothMerlin(session_, sheet_, session_.windows.loadConsole().CCost);
    showSheet();
    drawChart();
}

void MerlinWindow::showSheet() {
    // Only the captions are copied; the grids need no copying because their views show sheet_'s
    // grids.
    const std::pair<QLabel*, const QString*> captions[] = {
        {AObserved, &sheet_.AObserved},     {ASmoothed, &sheet_.ASmoothed},
        {ADifference, &sheet_.ADifference}, {APercentDiff, &sheet_.APercentDiff},
        {lblMAD1, &sheet_.lblMAD1},         {lblMSE1, &sheet_.lblMSE1},
        {lblAFinal, &sheet_.lblAFinal},     {lblBFinal, &sheet_.lblBFinal},
        {lblCfinal, &sheet_.lblCfinal}};
    for (const auto& [shown, text] : captions) {
        shown->setText(*text);
    }
}

void MerlinWindow::drawChart() {
    // The chart is taken from showFreshChart and filled anew on every call.
    QChart* c = showFreshChart(chart);
    c->setTitle(QStringLiteral("Observed, smoothed and forecast values"));
    auto* observed = line(QStringLiteral("Observed"), QColor(0x1F, 0x4E, 0x9C));
    auto* smoothed = line(QStringLiteral("Smoothed"), QColor(0xC0, 0x39, 0x2B));
    auto* forecast = line(QStringLiteral("Forecast"), QColor(0x27, 0xAE, 0x60));
    // The forecast is dashed, so it stands apart from the observed periods.
    forecast->setPen(QPen(forecast->pen().color(), 2.0, Qt::DashLine));
    // Series are filled only after a done smoothing; otherwise all three stay empty.
    if (sheet_.result) {
        const std::size_t n = sheet_.observed.size();
        for (std::size_t t = 0; t < n; ++t) {
            observed->append(static_cast<double>(t + 1), sheet_.observed[t]);
            smoothed->append(static_cast<double>(t + 1), sheet_.result->smoothed[t]);
        }
        for (std::size_t j = 0; j < sheet_.result->forecast.size(); ++j) {
            // The forecast continues the time axis at n + 1: with n = 5 it covers periods 6 to 9.
            forecast->append(static_cast<double>(n + j + 1), sheet_.result->forecast[j]);
        }
    }
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Time Interval"));
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = new QValueAxis;
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* series : {observed, smoothed, forecast}) {
        c->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    if (sheet_.result) {
        // A done smoothing always has at least one record, so front() has an element. The range
        // then spans every plotted point.
        double low = sheet_.observed.front();
        double high = low;
        for (const QLineSeries* series : {observed, smoothed, forecast}) {
            for (const QPointF& point : series->points()) {
                low = std::min(low, point.y());
                high = std::max(high, point.y());
            }
        }
        // The axis runs from 1 to 2n - 1, at least 2: n = 5 gives 1..9, and n = 1 gives 1..2
        // instead of a zero-width range.
        x->setRange(1,
                    std::max<double>(2.0, 2.0 * static_cast<double>(sheet_.observed.size()) - 1));
        // A flat series, such as all values 7, gets the range 7..8 instead of a zero-height one.
        y->setRange(low, high > low ? high : low + 1);
        // The y range is widened to round tick values.
        y->applyNiceNumbers();
    } else {
        // Without a result the axes carry no numbers.
        leaveAxesUnnumbered(c);
    }
    // The y labels use up to six significant digits.
    y->setLabelFormat(QStringLiteral("%.6g"));
    c->legend()->setAlignment(Qt::AlignRight);
}

}  // namespace vorn
