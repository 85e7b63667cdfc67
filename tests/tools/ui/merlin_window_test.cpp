// Merlin driven through its window, opened from the console's toolbar.
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "qt/grid_view.h"
#include "tools/merlin/ui/merlin_window.h"
#include "tools/ui/tool_window_fixture.h"

namespace vorn {
namespace {

using testing::rowTexts;

class MerlinWindowTest : public testing::ToolWindowTest {
protected:
    // A straight line in "Sales" and a second field; Merlin opened on it.
    MerlinWindow* openOnLine() {
        // Sales rises by 2 per record from 10 to 18, a straight line. Cost has zeros in records 1
        // and 4 and serves the tests that need a zero observation or a second field.
        consoleWith({{"", "Sales", "Cost"},
                     {"r1", "10", "0"},
                     {"r2", "12", "4"},
                     {"r3", "14", "5"},
                     {"r4", "16", "0"},
                     {"r5", "18", "6"}});
        // Save4 is the toolbar key that opens Merlin.
        clickToolbar("Save4");
        return app_->merlinWindow();
    }

    // The nine captions in a fixed order, so tests can compare them whole or by index. Indexes 0
    // to 3 are the four averages, 4 and 5 are lblMAD1 and lblMSE1, and 6 to 8 are the three final
    // labels.
    static QStringList captions(const MerlinWindow* w) {
        QStringList texts;
        for (const QLabel* label :
             {w->AObserved, w->ASmoothed, w->ADifference, w->APercentDiff, w->lblMAD1, w->lblMSE1,
              w->lblAFinal, w->lblBFinal, w->lblCfinal}) {
            texts << label->text();
        }
        return texts;
    }
};

TEST_F(MerlinWindowTest, StraightLineIsFollowedExactlyAndContinued) {
    MerlinWindow* w = openOnLine();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Merlin - A Forecasting Tool");
    EXPECT_EQ(w->lblMerlintitle->text(), "MERLIN- An Aid to Forecasting");
    EXPECT_EQ(testing::mainColour(w->lblMerlintitle), QColor(Qt::white));
    EXPECT_TRUE(testing::paintsColour(w->lblMerlintitle, Qt::red));
    EXPECT_EQ(w->cmdForecast->text(), "Forcast ");
    // sheet() exposes the grid data behind the view; row 0 holds the column headings.
    FlexGrid& smoothed = w->sheet().grdSmoothed;
    EXPECT_EQ(rowTexts(smoothed, 0),
              (QStringList{"Time Interval", "Observed Value", "Smoothed Value", "Observed-Smoothed",
                           "Percent Difference"}));

    // Both grids' corner heading is shown whole over their fixed column.
    for (GridView* view : {w->grdSmoothed, w->grdFuture}) {
        // The vertical header carries the time intervals, so its width must fit the corner's "Time
        // Interval" text.
        EXPECT_GE(view->verticalHeader()->width(),
                  view->fontMetrics().horizontalAdvance(QStringLiteral("Time Interval")));
    }

    clickItem(w->lstSmooth, "Sales");
    // Choosing a field fills the periods and observations at once; the smoothed columns wait for
    // Smooth.
    EXPECT_EQ(rowTexts(smoothed, 3), (QStringList{"3", "14", "", "", ""}));
    EXPECT_EQ(w->Text1->text(), "0");
    // The boxes' starting values, which the smoothing below uses unchanged.
    EXPECT_EQ(w->Text4->text(), "0.3");
    w->cmdSmooth->click();

    // A straight line is followed with no error, so every difference and percentage is zero. Zeros
    // print as ".00", with no leading digit.
    const std::vector<QStringList> expected{{"1", "10.00", "10.00", ".00", ".00"},
                                            {"2", "12.00", "12.00", ".00", ".00"},
                                            {"3", "14.00", "14.00", ".00", ".00"},
                                            {"4", "16.00", "16.00", ".00", ".00"},
                                            {"5", "18.00", "18.00", ".00", ".00"}};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(rowTexts(smoothed, r), expected[static_cast<std::size_t>(r - 1)]) << r;
    }
    // Worked example: the observed average is (10+12+14+16+18)/5 = 14.00. lblAFinal is the last
    // level, 18.00; lblBFinal is the slope, 2.00; lblCfinal is .00.
    EXPECT_EQ(captions(w),
              (QStringList{"14.00", "14.00", ".00", ".00", ".00", ".00", "18.00", "2.00", ".00"}));
    FlexGrid& future = w->sheet().grdFuture;
    EXPECT_EQ(rowTexts(future, 0).mid(0, 2), (QStringList{"Time Interval", "Smoothed Value"}));
    // Each forecast continues the line from the last level: period 5 + j gives 18 + 2 × j, so
    // period 6 is 20 and period 9 is 26.
    const std::vector<QStringList> forecasts{
        {"6", "20.00"}, {"7", "22.00"}, {"8", "24.00"}, {"9", "26.00"}};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(rowTexts(future, j).mid(0, 2), forecasts[static_cast<std::size_t>(j - 1)]);
    }
    EXPECT_TRUE(messages().empty());

    // The chart follows the smoothing: five observed and smoothed points, four forecasts.
    const QList<QAbstractSeries*> series = w->chart->chart()->series();
    // Series 0 and 1 hold the five observed and smoothed points; series 2 holds the four
    // forecasts.
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(static_cast<QLineSeries*>(series[0])->count(), 5);
    EXPECT_EQ(static_cast<QLineSeries*>(series[1])->count(), 5);
    ASSERT_EQ(static_cast<QLineSeries*>(series[2])->count(), 4);
    EXPECT_EQ(static_cast<QLineSeries*>(series[2])->at(0), QPointF(6, 20));

    // Each smoothing draws a new chart; the one it replaces is deleted, not kept alive.
    const QPointer<QChart> drawnBefore = w->chart->chart();
    w->cmdSmooth->click();
    EXPECT_TRUE(drawnBefore.isNull());
    EXPECT_EQ(w->chart->chart()->series().size(), 3);
}

// The forecast grid has a column for every field of the console, but shows only the period and
// the forecast, with no scroll bar across.
TEST_F(MerlinWindowTest, TheForecastGridShowsOnlyItsTwoColumns) {
    // Eight fields: Sales runs 12 to 22 over six records, and the rest are all 1.
    std::vector<QStringList> rows{{"", "Sales", "B", "C", "D", "E", "F", "G", "H"}};
    for (int r = 1; r <= 6; ++r) {
        rows.push_back(QStringList{QString::number(r), QString::number(10 + 2 * r)} +
                       QStringList(7, QStringLiteral("1")));
    }
    consoleWith(rows);
    clickToolbar("Save4");
    MerlinWindow* w = app_->merlinWindow();
    ASSERT_NE(w, nullptr);
    // One column per console column: 8 fields plus the identifier column gives 9.
    EXPECT_EQ(w->sheet().grdFuture.cols(), 9);
    clickItem(w->lstSmooth, "Sales");
    w->cmdSmooth->click();
    QApplication::processEvents();
    // Column 0 of the view holds the forecast; the period shows in the vertical header.
    EXPECT_FALSE(w->grdFuture->isColumnHidden(0));
    for (int c = 1; c < w->grdFuture->model()->columnCount(); ++c) {
        EXPECT_TRUE(w->grdFuture->isColumnHidden(c)) << c;
    }
    EXPECT_FALSE(w->grdFuture->horizontalScrollBar()->isVisible());
    // After six records the first forecast is period 7, at 22 + 2 = 24.
    EXPECT_EQ(rowTexts(w->sheet().grdFuture, 1).mid(0, 2), (QStringList{"7", "24.00"}));
}

// A zero observation has no percentage, and a fresh field choice empties its cell.
TEST_F(MerlinWindowTest, ZeroObservationLeavesItsPercentEmpty) {
    MerlinWindow* w = openOnLine();
    ASSERT_NE(w, nullptr);
    clickItem(w->lstSmooth, "Sales");
    w->cmdSmooth->click();
    // Smoothing Cost after Sales checks that the new field's empty percent cells do not keep
    // Sales's figures.
    clickItem(w->lstSmooth, "Cost");
    w->cmdSmooth->click();
    // Cost, the second field, is stored as 1.
    EXPECT_EQ(app_->workspace().MerlinField, 1);
    // Cost's records 1 and 4 are 0, so their percent cells in column 4 stay empty, while record
    // 2's value of 4 gets a figure.
    EXPECT_EQ(w->sheet().grdSmoothed.textAt(1, 4), "");
    EXPECT_EQ(w->sheet().grdSmoothed.textAt(4, 4), "");
    EXPECT_NE(w->sheet().grdSmoothed.textAt(2, 4), "");
}

// Another field chosen and refused: the window shows none of the first field's results, in
// the captions, the grids or the chart.
TEST_F(MerlinWindowTest, ARefusedSmoothingShowsNothingOfTheFieldBefore) {
    MerlinWindow* w = openOnLine();
    ASSERT_NE(w, nullptr);
    // Taken before any smoothing, so these are the captions' own heading texts.
    const QStringList headings = captions(w);
    clickItem(w->lstSmooth, "Sales");
    w->cmdSmooth->click();
    ASSERT_EQ(w->lblAFinal->text(), "18.00");
    // Row 3, column 2 is Cost's third record; Sales keeps its numbers.
    app_->loadConsole().CCost.setTextAt(3, 2, QStringLiteral("five"));

    clickItem(w->lstSmooth, "Cost");
    w->cmdSmooth->click();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Input error - please correct and Smooth again");
    const QStringList shown = captions(w);
    // Indexes 1 to 3 are left unchecked here; the others must be back at their headings.
    for (const int i : {0, 4, 5, 6, 7, 8}) {
        EXPECT_EQ(shown[i], headings[i]) << i;
    }
    EXPECT_EQ(rowTexts(w->sheet().grdFuture, 1).mid(0, 2), (QStringList{"", ""}));
    // The smoothed grid shows the refused field's raw record, "five" included, with nothing
    // computed beside it.
    EXPECT_EQ(rowTexts(w->sheet().grdSmoothed, 3), (QStringList{"3", "five", "", "", ""}));
    for (QAbstractSeries* series : w->chart->chart()->series()) {
        EXPECT_EQ(static_cast<QLineSeries*>(series)->count(), 0);
    }

    // The same field smoothed again with a box made wrong.
    clickItem(w->lstSmooth, "Sales");
    w->cmdSmooth->click();
    ASSERT_EQ(w->lblAFinal->text(), "18.00");
    // A box value of 1 is one of the refusals in BadBoxesEndInTheInputErrorAndComputeNothing.
    w->Text4->setText(QStringLiteral("1"));
    w->cmdSmooth->click();
    // This time every caption returns to its heading, including the three left unchecked after the
    // first refusal.
    EXPECT_EQ(captions(w), headings);
    EXPECT_EQ(w->sheet().grdSmoothed.textAt(1, 2), "");
    for (QAbstractSeries* series : w->chart->chart()->series()) {
        EXPECT_EQ(static_cast<QLineSeries*>(series)->count(), 0);
    }
}

// Each average has its caption above it; a chart without data numbers none of its axes.
TEST_F(MerlinWindowTest, AveragesAreCaptionedAndAnEmptyChartHasNoNumbers) {
    MerlinWindow* w = openOnLine();
    ASSERT_NE(w, nullptr);
    // Collects the titles of the axes whose tick labels are visible; that alone counts an axis as
    // numbered.
    const auto axesNumbered = [w] {
        QStringList numbered;
        for (const QAbstractAxis* axis : w->chart->chart()->axes()) {
            if (axis->labelsVisible()) {
                numbered << axis->titleText();
            }
        }
        return numbered;
    };
    EXPECT_TRUE(axesNumbered().isEmpty());
    // The label whose box lies straight above the value's, in the window's coordinates.
    const auto captionAbove = [w](const QLabel* value) {
        const QRect below(value->mapTo(w, QPoint(0, 0)), value->size());
        QString nearest;
        // A large starting gap, so the first label that qualifies is taken.
        int gap = 1 << 30;
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            const QRect box(label->mapTo(w, QPoint(0, 0)), label->size());
            // Skips the value itself, hidden labels, labels whose bottom lies below the value's
            // top, and labels with no horizontal overlap.
            if (label == value || !label->isVisible() || box.bottom() > below.top() ||
                box.right() < below.left() || box.left() > below.right()) {
                continue;
            }
            if (below.top() - box.bottom() < gap) {
                gap = below.top() - box.bottom();
                nearest = label->text();
            }
        }
        return nearest;
    };
    clickItem(w->lstSmooth, "Sales");
    w->cmdSmooth->click();
    QApplication::processEvents();
    // Once there is data, two axes are numbered.
    EXPECT_EQ(axesNumbered().size(), 2);
    EXPECT_EQ(captionAbove(w->AObserved), "Observed Value");
    EXPECT_EQ(captionAbove(w->ASmoothed), "Smoothed Value");
    EXPECT_EQ(captionAbove(w->ADifference), "Observed-Smoothed");
    EXPECT_EQ(captionAbove(w->APercentDiff), "Percent Difference");

    // 0 is refused, which empties the chart and must hide its numbers again.
    w->Text4->setText(QStringLiteral("0"));
    w->cmdSmooth->click();
    EXPECT_TRUE(axesNumbered().isEmpty());
}

TEST_F(MerlinWindowTest, BadBoxesEndInTheInputErrorAndComputeNothing) {
    struct Case {
        const char* box;
        const char* text;
    };
    // Four refusals: Text4 at 1 or at 0, Text1 at 50000, and a non-number in Text2.
    const Case cases[] = {{"Text4", "1"}, {"Text4", "0"}, {"Text1", "50000"}, {"Text2", "x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = " + c.text);
        MerlinWindow* w = openOnLine();
        ASSERT_NE(w, nullptr);
        clickItem(w->lstSmooth, "Sales");
        // Cleared after the field is chosen, so only the message from Smooth is counted.
        services_->clearCalls();
        w->findChild<QLineEdit*>(QString::fromLatin1(c.box))->setText(QString::fromLatin1(c.text));
        w->cmdSmooth->click();

        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "Input error - please correct and Smooth again");
        EXPECT_EQ(messages()[0].title, "Input format error");
        EXPECT_EQ(messages()[0].icon, Icon::Exclamation);
        EXPECT_EQ(w->sheet().grdSmoothed.textAt(1, 2), "");
        // "A Final" is lblAFinal's heading, so nothing was computed.
        EXPECT_EQ(w->lblAFinal->text(), "A Final");
        w->cmdReturn->click();
        // Delivers the pending deferred deletions before the next case opens Merlin again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace vorn
