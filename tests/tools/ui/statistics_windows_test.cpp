// The four statistics windows used as a person would: field lists clicked, Compute pressed,
// captions, colours and messages read back; and the console's toolbar buttons that open them.
#include <gtest/gtest.h>

#include <QAccessible>

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QLabel>
#include <QLineSeries>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <type_traits>

#include "console/toolbar_actions.h"
#include "console/ui/console_window.h"
#include "qt/clickable_label.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "support/session_fixture.h"
#include "tools/anova/ui/anova_window.h"
#include "tools/correlation/ui/correlation_window.h"
#include "tools/shared/ui/wrapping_value_label.h"
#include "tools/summary/ui/modal_list_model.h"
#include "tools/summary/ui/summary_window.h"
#include "tools/ttest/ui/ttest_window.h"

namespace vorn {
namespace {

using testing::SessionParts;
using testing::TempDrive;

class StatisticsWindowsTest : public ::testing::Test, protected SessionParts {
protected:
    // Each test starts from an installed session on a temporary drive.
    StatisticsWindowsTest() : SessionParts(TempDrive::Contents::Installed) {}

    // Fields as columns of texts; row 0 the identifiers.
    void setMatrix(const QStringList& ids, const std::vector<QStringList>& columns) {
        // Writes through loadConsole, so the windows that read the console see these values.
        FlexGrid& grid = windows_.loadConsole().CCost;
        int records = 0;
        for (const QStringList& column : columns) {
            records = std::max(records, static_cast<int>(column.size()));
        }
        // One row per record of the longest column plus the identifier row, and one column per
        // identifier plus column 0, which is not written.
        grid.resize(records + 1, static_cast<int>(ids.size()) + 1);
        for (int c = 1; c <= ids.size(); ++c) {
            grid.setTextAt(0, c, ids[c - 1]);
            const QStringList& column = columns[static_cast<std::size_t>(c - 1)];
            // A shorter column writes only its own records; the cells below it are not set here.
            for (int r = 1; r <= column.size(); ++r) {
                grid.setTextAt(r, c, column[r - 1]);
            }
        }
    }

    // A window as the toolbar leaves it: loaded, its list filled with the identifiers.
    template <typename W>
    std::unique_ptr<W> open() {
        auto window = std::make_unique<W>(session_);
        // The identifiers as the toolbar takes them from row 0 of the console.
        const QStringList ids = ToolbarActions::takeFieldIdentifiers(windows_.loadConsole().CCost);
        // SummaryWindow is filled by prepare and the others by appendFields. if constexpr keeps
        // the call a type does not use out of its instantiation, so each window type needs only
        // its own method.
        if constexpr (std::is_same_v<W, SummaryWindow>) {
            window->prepare(ids);
        } else {
            window->appendFields(ids);
        }
        window->show();
        // The log is cleared so that each test sees only the calls its own clicks make.
        windows_.log.clear();
        return window;
    }

    static void click(QListWidget* list, int row) {
        // A real mouse click at the item's centre, sent through the viewport, so the list's own
        // click handling runs as it does for a person.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    QString message() const {
        const auto boxes = services_.callsOf("msgBox");
        // The last message box's text, or a null string when no box was shown.
        return boxes.empty() ? QString() : boxes.back().text;
    }
};

TEST_F(StatisticsWindowsTest, ToolbarButtonsOpenTheWindowsWithTheFieldIdentifiers) {
    ConsoleModel model;
    ConsoleWindow console(session_, model);
    model.CCost.resize(3, 3);
    model.CCost.setTextAt(0, 1, QStringLiteral("Região"));
    model.CCost.setTextAt(0, 2, QStringLiteral("Sales"));
    // Triggers the four toolbar actions in this order. Actions are matched by objectName, so a key
    // missing from the toolbar would leave its line out of the log.
    for (const char* key : {"Save10", "Save5", "Save6", "Save7"}) {
        for (QAction* action : console.tblNew->actions()) {
            if (action->objectName() == QLatin1String(key)) {
                action->trigger();
            }
        }
    }
    // Each show call carries the identifiers joined by commas, with "Região" unaltered.
    EXPECT_EQ(windows_.log,
              (QStringList{"showSummaryStatistics Região,Sales", "showTTests Região,Sales",
                           "showAnova Região,Sales", "showCorrelation Região,Sales"}));
}

TEST_F(StatisticsWindowsTest, SummaryShowsTheSixteenMeasuresAndTheModalList) {
    // Sales is 2, 4, 4, 5. Zero holds a 0 and a 10, which sorts before 2 as text.
    setMatrix({"Region", "Sales", "Zero"},
              {{"North", "South", "East", "West"}, {"2", "4", "4", "5"}, {"0", "1", "2", "10"}});
    const auto window = open<SummaryWindow>();
    SummaryWindow* w = window.get();
    EXPECT_EQ(w->windowTitle(), "SUMMARY STATISTICS");
    ASSERT_EQ(w->lstFields->count(), 3);

    click(w->lstFields, 1);
    // Each value caption is found by its design name, as assistive technology finds it.
    const auto shown = [w](const char* label) {
        const auto* control = w->findChild<QLabel*>(QString::fromLatin1(label));
        return control ? control->text().toStdString() : std::string("(no such control)");
    };
    EXPECT_EQ(w->Label1->text(), "Sales");
    // Worked for Sales: Label21 3.750 = 15/4; Label22 3.557 = 160^(1/4); Label23 3.333 = 4/1.2.
    // Label25 1.583 = 4.75/3, from deviations −1.75, .25, .25, 1.25; Label26 is its square root;
    // Label27 .849 = .67449 × 1.258. Labels 28 to 30 are 2, 5 and their gap, 3.
    const std::pair<const char*, const char*> expected[] = {
        {"Label20", "4"},     {"Label21", "3.750"}, {"Label22", "3.557"}, {"Label23", "3.333"},
        {"Label24", "4"},     {"Label25", "1.583"}, {"Label26", "1.258"}, {"Label27", ".849"},
        {"Label28", "2.000"}, {"Label29", "5.000"}, {"Label30", "3.000"}, {"Label31", "-.596"},
        {"Label33", "-.844"}, {"Label36", "-.424"}, {"Label32", "2.957"}, {"Label35", "-1.820"}};
    for (const auto& [label, text] : expected) {
        EXPECT_EQ(shown(label), text) << label;
    }
    EXPECT_FALSE(w->Label18->isVisible());
    const QAbstractItemModel* modal = w->lstModes->model();
    // The modal list holds every value, sorted: 2, 4, 4, 5.
    ASSERT_EQ(modal->rowCount(), 4);
    EXPECT_EQ(modal->index(0, 0).data().toString(), "2");
    EXPECT_EQ(modal->index(2, 0).data().toString(), "4");

    // Zero: neither mean, both notices; the list sorts as text (10 before 2).
    QTest::keyClick(w->lstFields, Qt::Key_Down);
    QTest::keyClick(w->lstFields, Qt::Key_Return);
    // Label22 and Label23 print XXXXX because the field holds a 0.
    EXPECT_EQ(shown("Label22"), "XXXXX");
    EXPECT_EQ(shown("Label23"), "XXXXX");
    EXPECT_TRUE(w->Label18->isVisible());
    EXPECT_TRUE(w->Label19->isVisible());
    EXPECT_EQ(modal->index(1, 0).data().toString(), "1");
    EXPECT_EQ(modal->index(2, 0).data().toString(), "10");
    EXPECT_EQ(modal->index(3, 0).data().toString(), "2");

    // A text field: the message, and nothing changes.
    services_.clearCalls();
    click(w->lstFields, 0);
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    const testing::ServiceCall call = services_.callsOf("msgBox")[0];
    EXPECT_EQ(call.text, "Selected Field Contains non-numeric data - statictics not computed");
    EXPECT_EQ(call.title, "Non-Numeric Data");
    EXPECT_EQ(call.icon, Icon::Exclamation);
    // Still Zero: a refused field leaves the previous figures, such as its mean (0+1+2+10)/4 =
    // 3.25.
    EXPECT_EQ(w->Label1->text(), "Zero");
    EXPECT_EQ(shown("Label21"), "3.250");

    // Printed as it looks.
    w->cmdPrint->click();
    EXPECT_EQ(services_.recordingPrinter().count(testing::PrintEvent::Picture), 1);

    // The information text, then back to the console by the close box.
    services_.clearCalls();
    w->cmdWhat->click();
    EXPECT_TRUE(message().contains("Probable Error: 0.67449 times s"));
    windows_.log.clear();
    QCloseEvent close;
    // The close box is sent as an event; the window ignores it and asks the app to unload it and
    // show the console.
    QApplication::sendEvent(w, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(windows_.log, (QStringList{"unloadSummaryStatistics", "showConsole"}));
}

TEST_F(StatisticsWindowsTest, SummaryOfAConstantFieldAndOfOneRecord) {
    setMatrix({"C"}, {{"7", "7", "7"}});
    const auto window = open<SummaryWindow>();
    SummaryWindow* w = window.get();
    // Chooses the first field directly rather than by mouse.
    w->chooseField(0);
    // Three 7s have no spread, so Label25 and Label27 are .000.
    EXPECT_EQ(w->values[SummaryLabel::Label25]->text(), ".000");
    EXPECT_EQ(w->values[SummaryLabel::Label27]->text(), ".000");
    EXPECT_EQ(w->values[SummaryLabel::Label35]->text(),
              "");  // blanked by the toolbar, not computed
    EXPECT_TRUE(services_.callsOf("msgBox").empty());

    setMatrix({"One"}, {{"5"}});
    windows_.loadConsole().CCost.resize(2, 2);
    // With one record the value still shows in Label24, but the input error is reported.
    w->chooseField(0);
    EXPECT_EQ(w->values[SummaryLabel::Label24]->text(), "5");
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_.callsOf("msgBox")[0].title, "Input format error");
    EXPECT_EQ(services_.callsOf("msgBox")[0].text, "Input error - please correct and Smooth again");
}

// A measure beyond the double range: the input error message, the rows above it with this
// field's figures, and no row below it keeping the figure of the field shown before.
// Large values that cancel leave the small ones in the mean: 1e15, .3, -1e15 and .1 have the mean
// .1 exactly (the old sum of distances from a shift value gave .125), in every window that
// shows a mean.
TEST_F(StatisticsWindowsTest, MeansOfCancellingValuesAreExactInEveryWindow) {
    setMatrix({"Cancel", "Plain", "More"},
              {{"1e15", "0.3", "-1e15", "0.1"}, {"1", "2", "3", "4"}, {"2", "3", "4", "5"}});
    {
        const auto window = open<SummaryWindow>();
        click(window->lstFields, 0);
        EXPECT_EQ(window->values[SummaryLabel::Label21]->text(), ".100");
    }
    {
        // Both fields are selected because the t-test takes at least two.
        const auto window = open<TTestWindow>();
        click(window->tstSelect, 0);
        click(window->tstSelect, 1);
        window->cmdCompute->click();
        ASSERT_GE(window->lstMean->count(), 1);
        // Also .100, computed through the t-test's own mean.
        EXPECT_EQ(window->lstMean->item(0)->text(), ".100");
    }
    {
        const auto window = open<AnovaWindow>();
        for (int row = 0; row < 3; ++row) {  // the analysis of variance takes three at least
            click(window->tstSelect, row);
        }
        window->cmdCompute->click();
        ASSERT_GE(window->lstMean->count(), 1) << message().toStdString();
        // The ANOVA list prints two decimals.
        EXPECT_EQ(window->lstMean->item(0)->text(), ".10");
    }
    // No message from any of the three windows.
    EXPECT_TRUE(services_.callsOf("msgBox").empty()) << message().toStdString();
}

TEST_F(StatisticsWindowsTest, SummaryStopsAtAMeasureBeyondTheDoubleRange) {
    struct Case {
        const char* what;
        QStringList values;
        // lastShown relies on the enum's order: allLabels below yields labels in that order, and
        // every label after this one must be empty.
        SummaryLabel lastShown;  // the last value caption filled
        const char* mean;
    };
    // A null mean is left unchecked. The others print .000 because their means, about 2.3e−300 and
    // exactly 0, round to zero at three decimals.
    const Case cases[] = {
        {"variance near 1e600", {"1e300", "-1e300", "2e300"}, SummaryLabel::Label24, nullptr},
        {"variance near 1e-600", {"1e-300", "2e-300", "4e-300"}, SummaryLabel::Label24, ".000"},
        {"cubes near 1e450", {"1e150", "2e150", "4e150"}, SummaryLabel::Label31, nullptr},
        {"fourth powers near 1e400", {"-1e100", "0", "1e100"}, SummaryLabel::Label33, ".000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services_.clearCalls();
        setMatrix({"Plain", "Big"}, {{"1", "2", "4"}, c.values});
        const auto window = open<SummaryWindow>();
        SummaryWindow* w = window.get();
        // The plain field goes first and fills every caption, Label35 included, so any caption
        // left over from it would show.
        click(w->lstFields, 0);
        ASSERT_NE(w->values[SummaryLabel::Label35]->text(), "");
        click(w->lstFields, 1);
        const auto boxes = services_.callsOf("msgBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Input error - please correct and Smooth again");
        EXPECT_EQ(boxes[0].title, "Input format error");
        EXPECT_EQ(w->Label1->text(), "Big");
        // Label20 is the record count, 3 in every case.
        EXPECT_EQ(w->values[SummaryLabel::Label20]->text(), "3");
        if (c.mean) {
            EXPECT_EQ(w->values[SummaryLabel::Label21]->text(), c.mean);
        }
        for (const SummaryLabel label : allLabels<SummaryLabel>()) {
            const QString text = w->values[label]->text();
            // Captions up to lastShown hold this field's figures and those after it are empty;
            // none may print NaN or infinity.
            EXPECT_EQ(text.isEmpty(), label > c.lastShown)
                << designName(label) << " " << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        }
    }
}

// A run that stops part way shows its own figures and the message, nothing of the run before.
TEST_F(StatisticsWindowsTest, RunsThatStopEarlyShowNothingOfTheRunBefore) {
    setMatrix({"A", "B", "C"}, {{"2", "4", "4", "5"}, {"4", "5", "6", "7"}, {"7", "8", "9", "9"}});
    {
        SCOPED_TRACE("summary of a matrix whose records were all deleted");
        const auto window = open<SummaryWindow>();
        SummaryWindow* w = window.get();
        click(w->lstFields, 0);
        ASSERT_EQ(w->values[SummaryLabel::Label21]->text(), "3.750");
        // Only the identifier row remains, so field B now has no records.
        windows_.loadConsole().CCost.resize(1, 4);
        click(w->lstFields, 1);
        EXPECT_EQ(message(), "Input error - please correct and Smooth again");
        EXPECT_EQ(w->Label1->text(), "B");
        // A count of 0; every other caption and the modal list are cleared.
        EXPECT_EQ(w->values[SummaryLabel::Label20]->text(), "0");
        for (const SummaryLabel label : allLabels<SummaryLabel>()) {
            if (label != SummaryLabel::Label20) {
                EXPECT_EQ(w->values[label]->text(), "") << designName(label);
            }
        }
        EXPECT_EQ(w->lstModes->model()->rowCount(), 0);
        // Restores the matrix for the t-test and ANOVA blocks below.
        setMatrix({"A", "B", "C"},
                  {{"2", "4", "4", "5"}, {"4", "5", "6", "7"}, {"7", "8", "9", "9"}});
    }
    {
        SCOPED_TRACE("t-test of one field");
        services_.clearCalls();
        const auto window = open<TTestWindow>();
        TTestWindow* w = window.get();
        click(w->tstSelect, 0);
        click(w->tstSelect, 1);
        w->cmdCompute->click();
        ASSERT_EQ(w->lstMean->count(), 2);
        // A second click on field 0 deselects it, leaving one field.
        click(w->tstSelect, 0);
        w->cmdCompute->click();
        EXPECT_EQ(message(), "Please select 2 or more variables");
        // lstVariable keeps the one selected field; the mean and spread lists are emptied.
        EXPECT_EQ(w->lstVariable->count(), 1);
        EXPECT_EQ(w->lstMean->count(), 0);
        EXPECT_EQ(w->lstStdDev->count(), 0);
    }
    {
        SCOPED_TRACE("ANOVA of two fields");
        services_.clearCalls();
        const auto window = open<AnovaWindow>();
        AnovaWindow* w = window.get();
        for (int row = 0; row < 3; ++row) {
            click(w->tstSelect, row);
        }
        w->cmdCompute->click();
        ASSERT_NE(w->captions[AnovaCaption::lblF]->text(), "");
        // Deselecting the third field leaves two, below ANOVA's minimum.
        click(w->tstSelect, 2);
        w->cmdCompute->click();
        EXPECT_EQ(message(), "Please select 3 or more variables");
        for (const AnovaCaption caption : allLabels<AnovaCaption>()) {
            EXPECT_EQ(w->captions[caption]->text(), "") << designName(caption);
        }
        EXPECT_EQ(w->lstMean->count(), 0);
    }
}

TEST_F(StatisticsWindowsTest, CorrelationJudgesSignificanceAtRecordsMinusTwo) {
    // r = .9934 at one degree of freedom is not significant (critical |r| .9969).
    setMatrix({"A", "B"}, {{"1", "2", "3"}, {"2", "4", "7"}});
    const auto window = open<CorrelationWindow>();
    CorrelationWindow* w = window.get();
    EXPECT_EQ(w->windowTitle(), "Correlation");
    // Row 1 is clicked before row 0, yet the matrix below is headed A then B.
    click(w->lstVar, 1);
    click(w->lstVar, 0);
    w->cmdCompute->click();
    const FlexGrid& r = w->sheet().grdR;
    // Two fields give a 3 × 3 grid with their names in row 0 and column 0.
    ASSERT_EQ(r.rows(), 3);
    EXPECT_EQ(r.textAt(1, 2), ".9934");
    EXPECT_EQ(r.textAt(2, 1), ".9934");
    EXPECT_EQ(r.textAt(1, 1), "1.0000");
    EXPECT_EQ(r.textAt(0, 1), "A");
    // .9934 is below the df 1 critical value, so the cell stays white.
    EXPECT_EQ(r.backColorAt(1, 2), kWhite);
    EXPECT_EQ(w->sheet().grdRSIG.textAt(0, 0), "DF");
    // Row 3 is df 3; its 95 % critical value .8783 is the standard table figure.
    EXPECT_EQ(w->sheet().grdRSIG.textAt(3, 1), "0.8783");

    // Eight records: df 6, critical .7067 (95 %) and .8343 (99 %).
    setMatrix({"A", "B", "C"}, {{"1", "2", "3", "4", "5", "6", "7", "8"},
                                {"2", "1", "4", "3", "6", "5", "8", "7"},
                                {"3", "1", "2", "5", "4", "4", "6", "5"}});
    // The window was opened with two identifiers; appendFields adds C so that row 2 can be
    // selected.
    w->appendFields({"C"});
    click(w->lstVar, 2);
    w->cmdCompute->click();
    ASSERT_EQ(r.rows(), 4);
    EXPECT_EQ(r.textAt(1, 2), ".9048");
    // .9048 passes .8343, so cyan marks significance at 99 %. .7687 lies between .7067 and .8343,
    // so green marks 95 % only. The diagonal stays white.
    EXPECT_EQ(r.backColorAt(1, 2), kCyan);
    EXPECT_EQ(r.textAt(1, 3), ".7687");
    EXPECT_EQ(r.backColorAt(1, 3), kGreen);
    EXPECT_EQ(r.backColorAt(3, 3), kWhite);
    EXPECT_TRUE(w->lblCritical->text().contains("DF 6"));
    EXPECT_TRUE(services_.callsOf("msgBox").empty());

    // A constant field: the input-error message.
    windows_.loadConsole().CCost.setTextAt(1, 3, "4");
    for (int r8 = 1; r8 <= 8; ++r8) {
        // All eight C records become 4, which leaves C no variance.
        windows_.loadConsole().CCost.setTextAt(r8, 3, "4");
    }
    // Computes again with A, B and C still selected.
    w->cmdCompute->click();
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_.callsOf("msgBox")[0].text,
              "Input error - check data and/or matrix dimensions");
    EXPECT_EQ(services_.callsOf("msgBox")[0].title, "Input error - correct and continue");
    EXPECT_EQ(services_.callsOf("msgBox")[0].icon, Icon::Critical);
}

TEST_F(StatisticsWindowsTest, TTestReadsOnlyTheSelectedFields) {
    setMatrix({"Region", "A", "B"}, {{"North", "South", "East", "West", "North"},
                                     {"1", "2", "3", "4", "5"},
                                     {"3", "4", "5", "6", "7"}});
    const auto window = open<TTestWindow>();
    TTestWindow* w = window.get();
    EXPECT_EQ(w->windowTitle(), "MeanT");
    click(w->tstSelect, 1);
    click(w->tstSelect, 2);
    windows_.log.clear();
    w->cmdCompute->click();
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    const FlexGrid& g = w->sheet().grdMeans;
    ASSERT_EQ(g.rows(), 3);
    // Worked example: the means are 3 and 5, each variance 2.5. The pooled standard error is
    // sqrt(2.5 × (1/5 + 1/5)) = 1, so t = 2/1 = 2.00 on 5 + 5 − 2 = 8 degrees of freedom.
    EXPECT_EQ(g.textAt(2, 1), "2.00");  // pooled t, df 8
    EXPECT_EQ(g.textAt(1, 2), ".08");
    EXPECT_EQ(g.backColorAt(1, 2), kWhite);
    // The diagonal, a field against itself, prints XXXX.
    EXPECT_EQ(g.textAt(1, 1), "XXXX");
    EXPECT_EQ(w->lstMean->item(1)->text(), "5.000");
    // sqrt(2.5) = 1.581 for A.
    EXPECT_EQ(w->lstStdDev->item(0)->text(), "1.581");
    // The console is hidden for the run and shown again after it.
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "showConsole"}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(services_.isBusy());

    // One field: the message and a 2 x 2 grid with XXXX.
    click(w->tstSelect, 2);
    w->cmdCompute->click();
    EXPECT_EQ(message(), "Please select 2 or more variables");
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.textAt(1, 1), "XXXX");

    // A text field chosen: the input-data message, and the window goes.
    click(w->tstSelect, 0);
    windows_.log.clear();
    w->cmdCompute->click();
    EXPECT_EQ(message(), "Input data error - repair and retry");
    // A data failure unloads the window instead of leaving it open.
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "unloadTTests", "showConsole"}));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(StatisticsWindowsTest, AnovaWithTheExactProbabilityAndTukey) {
    setMatrix({"A", "B", "C"}, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    const auto window = open<AnovaWindow>();
    AnovaWindow* w = window.get();
    EXPECT_EQ(w->windowTitle(), "One Way ANOVA");
    click(w->tstSelect, 0);
    click(w->tstSelect, 1);
    // Only two fields are chosen.
    w->cmdCompute->click();
    EXPECT_EQ(message(), "Please select 3 or more variables");

    click(w->tstSelect, 2);
    services_.clearCalls();
    w->cmdCompute->click();
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    // Each caption is found by its design name, as assistive technology finds it.
    const auto caption = [w](const char* name) {
        const auto* control = w->findChild<QLabel*>(QString::fromLatin1(name));
        return control ? control->text().toStdString() : std::string("(no such control)");
    };
    // Worked example: the grand mean is 5 and the group means are 2, 5 and 8. Between groups 3 ×
    // (9 + 0 + 9) = 54 on 2 df; within 3 × 2 = 6 on 6 df; MS 27 and 1, so F = 27.
    EXPECT_EQ(caption("lblSS1"), "54.00");
    EXPECT_EQ(caption("lblSS2"), "6.00");
    EXPECT_EQ(caption("lbldf1"), "2");
    EXPECT_EQ(caption("lbldf2"), "6");
    EXPECT_EQ(caption("lblMS1"), "27.00");
    EXPECT_EQ(caption("lblMS2"), "1.00");
    EXPECT_EQ(caption("lblF"), "27.00");
    EXPECT_EQ(caption("lblAlpha1"), ".001000");  // the upper tail of F(2, 6) at 27
    // At this p of .001 the alpha is coloured cyan.
    EXPECT_EQ(w->sheet().alphaColor, kCyan);
    EXPECT_EQ(w->lstMean->item(0)->text(), "2.00");
    EXPECT_EQ(w->lstMean->item(2)->text(), "8.00");
    EXPECT_EQ(caption("lblHSD05"), "2.51");  // 4.339 x sqrt(1/3)
    EXPECT_EQ(caption("lblHsd01"), "3.65");
    const FlexGrid& t = w->sheet().grdTukey;
    EXPECT_EQ(t.textAt(1, 2), "3.00");
    // 3.00 passes 2.51 but not 3.65, so it is red; 6.00 passes 3.65, so it is cyan; the diagonal's
    // .00 stays white.
    EXPECT_EQ(t.backColorAt(1, 2), kRed);
    EXPECT_EQ(t.textAt(1, 3), "6.00");
    EXPECT_EQ(t.backColorAt(1, 3), kCyan);
    EXPECT_EQ(t.textAt(2, 2), ".00");
    EXPECT_EQ(t.backColorAt(2, 2), kWhite);
    EXPECT_EQ(w->sheet().grdTukey95.textAt(2, 2), "4.339");
    EXPECT_EQ(w->sheet().grdTukey95.textAt(22, 0), "26");

    // A text cell in a chosen field: the input-error message; the window goes.
    windows_.loadConsole().CCost.setTextAt(2, 2, "five");
    windows_.log.clear();
    w->cmdCompute->click();
    EXPECT_EQ(message(), "Input error - check data and/or matrix dimensions");
    // A text cell unloads the window, as in the t-test.
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "unloadAnova", "showConsole"}));
}

// With groups of 2, 10 and 10 records each pair is judged by its own Tukey-Kramer HSD: B and C
// differ by 1.10, beyond their HSD(.05) of .98 though below the 1.69 of the small group's pairs,
// so their cell is red, and the captions give the range of the pairs' HSDs.
TEST_F(StatisticsWindowsTest, AnovaJudgesEachPairOfUnequalGroupsByItsOwnHsd) {
    setMatrix({"A", "B", "C"},
              {{"1", "3"},
               {"4", "5", "6", "4", "5", "6", "4", "5", "6", "5"},
               {"5.1", "6.1", "7.1", "5.1", "6.1", "7.1", "5.1", "6.1", "7.1", "6.1"}});
    const auto window = open<AnovaWindow>();
    AnovaWindow* w = window.get();
    for (int row = 0; row < 3; ++row) {
        click(w->tstSelect, row);
    }
    w->cmdCompute->click();
    ASSERT_TRUE(services_.callsOf("msgBox").empty()) << message().toStdString();
    // Pairs of unequal groups have different HSDs, so each caption gives the smallest and the
    // largest.
    EXPECT_EQ(w->captions[AnovaCaption::lblHSD05]->text(), ".98 to 1.69 per pair");
    EXPECT_EQ(w->captions[AnovaCaption::lblHsd01]->text(), "1.27 to 2.20 per pair");
    const FlexGrid& t = w->sheet().grdTukey;
    struct Pair {
        int row, col;
        const char* text;
        OleColor colour;
    };
    const Pair pairs[] = {
        {1, 2, "3.00", kCyan},  // beyond A and B's HSD(.01) of 2.20
        {1, 3, "4.10", kCyan},
        {2, 3, "1.10", kRed},  // beyond .98, within the pair's HSD(.01) of 1.27
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(t.textAt(p.row, p.col), p.text) << p.row << "," << p.col;
        EXPECT_EQ(t.backColorAt(p.row, p.col), p.colour) << p.row << "," << p.col;
        // Each pair is checked on both sides of the diagonal.
        EXPECT_EQ(t.backColorAt(p.col, p.row), p.colour) << p.col << "," << p.row;
    }
    // The pair's own HSD and Tukey p are told where its cell is pointed at or read out.
    const GridModel* model = w->grdTukey->gridModel();
    // Both cells of the pair B, C give the same text.
    for (const auto& [row, col] : {std::pair{2, 3}, std::pair{3, 2}}) {
        const QModelIndex cell = model->gridToIndex(row, col);
        EXPECT_EQ(model->data(cell, Qt::ToolTipRole).toString(),
                  "B and C: difference 1.10, HSD(.05) .98, HSD(.01) 1.27, Tukey p .025596");
        EXPECT_EQ(model->data(cell, Qt::AccessibleDescriptionRole),
                  model->data(cell, Qt::ToolTipRole));
    }
    // The diagonal has no tooltip at all, not an empty one.
    EXPECT_FALSE(model->data(model->gridToIndex(2, 2), Qt::ToolTipRole).isValid());
}

// ---- The plots beside the figures ----------------------------------------------------------

// The chart's series of that name (or whose name starts with it), in the order drawn.
template <typename S>
std::vector<S*> seriesNamed(QChartView* view, const QString& name) {
    // A prefix match lets one name cover several series, such as the "95% confidence" of each
    // interval; qobject_cast drops series of another type.
    std::vector<S*> found;
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->name().startsWith(name)) {
            if (auto* typed = qobject_cast<S*>(series)) {
                found.push_back(typed);
            }
        }
    }
    return found;
}

bool isEmptyPlot(QChartView* view) {
    // An empty plot needs both no series and a description that says so.
    return view->chart()->series().isEmpty() &&
           view->accessibleDescription().startsWith(QStringLiteral("No plot"));
}

// Whether a picture has any pixel of exactly this colour.
bool pictureHas(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // OR-ing 0xFF000000 sets the alpha byte, so the pixel compares with QColor::rgb(),
            // whose alpha is opaque.
            if ((image.pixel(x, y) | 0xFF000000u) == colour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

// Numbers from from to to, both included, as texts.
QStringList texts(int from, int to, int step = 1) {
    QStringList cells;
    for (int v = from; v <= to; v += step) {
        cells << QString::number(v);
    }
    return cells;
}

TEST_F(StatisticsWindowsTest, SummaryPlotsTheHistogramAndBoxOfTheChosenField) {
    // 1..100 in a shuffled order: nclass.FD(1:100) is 5 bins in R, of 20 values each.
    QStringList even;
    for (int i = 0; i < 100; ++i) {
        // 37 shares no factor with 100, so i × 37 mod 100 visits every remainder once: the cells
        // are 1 to 100, shuffled.
        even << QString::number((i * 37) % 100 + 1);
    }
    setMatrix({"Even", "Word"}, {even, QStringList(100, QStringLiteral("x"))});
    const auto window = open<SummaryWindow>();
    SummaryWindow* w = window.get();
    QChartView* chart = w->chtSummary;
    EXPECT_TRUE(isEmptyPlot(chart));
    w->chooseField(0);

    const auto counts = seriesNamed<QAreaSeries>(chart, QStringLiteral("Counts"));
    ASSERT_EQ(counts.size(), 1u);
    const QList<QPointF> outline = counts[0]->upperSeries()->points();
    // Four outline points per bin: point 4b is its low x, 4b + 1 carries its count as y, and 4b +
    // 2 is its high x.
    ASSERT_EQ(outline.size(), 5 * 4);
    for (int bin = 0; bin < 5; ++bin) {
        const double low = outline[4 * bin].x();
        const double high = outline[4 * bin + 2].x();
        int inBin = 0;
        for (const QString& cell : even) {
            const double v = cell.toDouble();
            // Bins are half-open except the last, which keeps 100.
            inBin += v >= low && (v < high || (bin == 4 && v <= high)) ? 1 : 0;
        }
        EXPECT_EQ(outline[4 * bin + 1].y(), inBin) << "bin " << bin;
        EXPECT_EQ(inBin, 20) << "bin " << bin;
    }
    EXPECT_DOUBLE_EQ(outline.front().x(), 1);
    EXPECT_DOUBLE_EQ(outline.back().x(), 100);
    const auto mean = seriesNamed<QLineSeries>(chart, QStringLiteral("Mean"));
    ASSERT_EQ(mean.size(), 1u);
    // The mean and the median of 1 to 100 are both 50.5.
    EXPECT_DOUBLE_EQ(mean[0]->at(0).x(), 50.5);
    const auto median = seriesNamed<QLineSeries>(chart, QStringLiteral("Median"));
    ASSERT_EQ(median.size(), 1u);
    EXPECT_DOUBLE_EQ(median[0]->at(0).x(), 50.5);
    EXPECT_TRUE(chart->accessibleDescription().startsWith(
        "Histogram of Even: 100 values from 1 to 100 in 5 bins, mean 50.5, median 50.5."))
        << chart->accessibleDescription().toStdString();

    // Printed with the form: the bars' fill is on the page.
    w->cmdPrint->click();
    const auto& events = services_.recordingPrinter().events;
    ASSERT_FALSE(events.empty());
    ASSERT_EQ(events.front().kind, testing::PrintEvent::Picture);
    // The first print event is the picture of the form, and it must hold the bars' fill colour.
    EXPECT_TRUE(pictureHas(events.front().picture, counts[0]->color()));

    // quantile(c(1:10, 100)) in R: 3.5 6 8.5; 100 lies beyond 8.5 + 1.5 x 5.
    setMatrix({"Spread"}, {QStringList{texts(1, 10)} << QStringLiteral("100")});
    w->chooseField(0);
    const auto box = seriesNamed<QLineSeries>(chart, QStringLiteral("Box"));
    ASSERT_EQ(box.size(), 1u);
    EXPECT_DOUBLE_EQ(box[0]->at(0).x(), 3.5);
    EXPECT_DOUBLE_EQ(box[0]->at(1).x(), 8.5);
    EXPECT_DOUBLE_EQ(seriesNamed<QLineSeries>(chart, QStringLiteral("Median"))[0]->at(0).x(), 6);
    EXPECT_DOUBLE_EQ(seriesNamed<QLineSeries>(chart, QStringLiteral("Upper whisker"))[0]->at(0).x(),
                     10);
    const auto outliers = seriesNamed<QScatterSeries>(chart, QStringLiteral("Outliers"));
    ASSERT_EQ(outliers.size(), 1u);
    ASSERT_EQ(outliers[0]->count(), 1);
    EXPECT_DOUBLE_EQ(outliers[0]->at(0).x(), 100);

    // A field that cannot be summarized leaves no plot of the field before.
    setMatrix({"Spread", "Word"}, {texts(1, 3), {"a", "b", "c"}});
    // Word's values are text, so the field is refused.
    w->chooseField(1);
    ASSERT_EQ(message(), "Selected Field Contains non-numeric data - statictics not computed");
    EXPECT_TRUE(isEmptyPlot(chart));
    w->chooseField(0);
    // The numeric field plots again.
    EXPECT_FALSE(isEmptyPlot(chart));
    // Nor does a field of one record.
    setMatrix({"One"}, {{"5"}});
    windows_.loadConsole().CCost.resize(2, 2);
    w->chooseField(0);
    // One record gives no plot either.
    EXPECT_TRUE(isEmptyPlot(chart));
}

TEST_F(StatisticsWindowsTest, PlotsAreSavedAsPngAndSvgPictures) {
    setMatrix({"Sales"}, {{"2", "4", "4", "5", "7", "9"}});
    const auto window = open<SummaryWindow>();
    window->chooseField(0);
    QChartView* chart = window->chtSummary;
    QAction* save = nullptr;
    for (QAction* action : chart->actions()) {
        if (action->text() == "Save picture as...") {
            save = action;
        }
    }
    ASSERT_NE(save, nullptr);
    // The save action is reached through the view's context menu.
    EXPECT_EQ(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("histogram.png"));
    const QString svg = dir.filePath(QStringLiteral("histogram.svg"));
    // Three answers are queued, one for each of the three saves in turn.
    services_.answerSaveFile(png);
    services_.answerSaveFile(svg);
    services_.answerSaveFile(std::nullopt);  // cancelled: nothing is written
    save->trigger();
    save->trigger();
    save->trigger();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The PNG has the size of the view as grabbed.
    EXPECT_EQ(image.size(), chart->grab().size());
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The SVG carries the chart's title as text.
    EXPECT_TRUE(file.readAll().contains("Histogram of Sales"));
    // Only two files: the cancelled save wrote none.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(services_.callsOf("msgBox").empty());

    // A folder that cannot be written: the message says so.
    services_.answerSaveFile(dir.filePath(QStringLiteral("missing/histogram.png")));
    save->trigger();
    EXPECT_TRUE(message().startsWith("The picture could not be written to"));

    // The keyboard reaches the plot (its menu key opens the context menu), and assistive
    // technology finds the save among the plot's actions and runs it.
    EXPECT_TRUE(chart->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(plot->actionInterface(), nullptr);
    ASSERT_TRUE(plot->actionInterface()->actionNames().contains("Save picture as..."));
    EXPECT_TRUE(plot->text(QAccessible::Description).startsWith("Histogram of Sales"));
    const QString spoken = dir.filePath(QStringLiteral("spoken.png"));
    services_.answerSaveFile(spoken);
    plot->actionInterface()->doAction("Save picture as...");
    // The accessible action runs the same save, to the answered file.
    EXPECT_FALSE(QImage(spoken).isNull());
}

// Values of 150 digits: the mean is shown whole, on several lines, inside the window.
TEST_F(StatisticsWindowsTest, SummaryShowsFiguresOfManyDigitsWhole) {
    setMatrix({"Huge"}, {{"1e150", "3e150", "2e150"}});
    const auto window = open<SummaryWindow>();
    SummaryWindow* w = window.get();
    w->resize(1280, 800);
    w->chooseField(0);
    QApplication::processEvents();
    QLabel* mean = w->values[SummaryLabel::Label21];
    // 2e150 printed whole is 151 digits, and ".000" adds 4 characters.
    ASSERT_EQ(mean->text().size(), 151 + 4) << mean->text().toStdString();
    // Narrower than the text on one line, so the label wraps; its height holds all its lines,
    // which are more than two.
    EXPECT_LT(mean->width(), mean->fontMetrics().horizontalAdvance(mean->text()));
    EXPECT_GE(mean->height(), mean->heightForWidth(mean->width()));
    EXPECT_GT(mean->heightForWidth(mean->width()), 2 * mean->fontMetrics().height());
    const QRect shown(mean->mapTo(w, QPoint(0, 0)), mean->size());
    // The whole label lies within the window's rect.
    EXPECT_TRUE(w->rect().contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

TEST_F(StatisticsWindowsTest, CorrelationPlotsThePairOfTheCurrentCell) {
    setMatrix({"A", "B", "C"}, {{"1", "2", "3"}, {"2", "4", "7"}, {"5", "1", "3"}});
    const auto window = open<CorrelationWindow>();
    CorrelationWindow* w = window.get();
    QChartView* chart = w->chtScatter;
    for (int row = 0; row < 3; ++row) {
        click(w->lstVar, row);
    }
    w->cmdCompute->click();
    ASSERT_TRUE(services_.callsOf("msgBox").empty());
    // The first pair at first: B against A, lm(B ~ A) = -2/3 + 2.5 A, r .9934 as in the matrix.
    EXPECT_EQ(chart->chart()->title(), "B against A: r = .9934");
    const auto pairs = seriesNamed<QScatterSeries>(chart, QStringLiteral("Pairs"));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0]->points(), (QList<QPointF>{{1, 2}, {2, 4}, {3, 7}}));
    const auto fit = seriesNamed<QLineSeries>(chart, QStringLiteral("Least squares"));
    ASSERT_EQ(fit.size(), 1u);
    // The line's first and last points lie at x = 1 and x = 3.
    EXPECT_NEAR(fit[0]->at(0).y(), -2.0 / 3 + 2.5 * 1, 1e-12);
    EXPECT_NEAR(fit[0]->at(1).y(), -2.0 / 3 + 2.5 * 3, 1e-12);
    EXPECT_TRUE(chart->accessibleDescription().startsWith(
        "Scatter plot of B against A: 3 pairs, r = .9934, least-squares line y = -0.6667 + 2.5 x"));

    // A click on the coefficient of C and B, then the keys, move the plot with the cell.
    const FlexGrid& r = w->sheet().grdR;
    // The colour is kept to show that selecting a cell does not recolour it.
    const OleColor colour = r.backColorAt(3, 2);
    const QModelIndex cell = w->grdR->gridModel()->gridToIndex(3, 2);
    QTest::mouseClick(w->grdR->viewport(), Qt::LeftButton, {}, w->grdR->visualRect(cell).center());
    QApplication::processEvents();
    // Cell (3,2) is row C, column B: C against B, with that cell's r.
    EXPECT_EQ(chart->chart()->title(), QStringLiteral("C against B: r = %1").arg(r.textAt(3, 2)));
    EXPECT_EQ(seriesNamed<QScatterSeries>(chart, QStringLiteral("Pairs"))[0]->points(),
              (QList<QPointF>{{2, 5}, {4, 1}, {7, 3}}));
    EXPECT_EQ(r.backColorAt(3, 2), colour);
    // Left moves to (3,1), C against A.
    QTest::keyClick(w->grdR, Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_EQ(chart->chart()->title(), QStringLiteral("C against A: r = %1").arg(r.textAt(3, 1)));

    // A constant field: the message, and no plot of the run before.
    for (int row = 1; row <= 3; ++row) {
        // Every C record becomes 4, which leaves C no variance.
        windows_.loadConsole().CCost.setTextAt(row, 3, "4");
    }
    w->cmdCompute->click();
    ASSERT_EQ(message(), "Input error - check data and/or matrix dimensions");
    EXPECT_TRUE(chart->chart()->series().isEmpty());
}

TEST_F(StatisticsWindowsTest, TTestPlotsEachMeanWithItsInterval) {
    setMatrix({"A", "B"}, {{"1", "2", "3", "4", "5"}, {"3", "4", "5", "6", "7"}});
    const auto window = open<TTestWindow>();
    TTestWindow* w = window.get();
    click(w->tstSelect, 0);
    click(w->tstSelect, 1);
    w->cmdCompute->click();
    QChartView* chart = w->chtMeans;
    const auto means = seriesNamed<QScatterSeries>(chart, QStringLiteral("Mean"));
    ASSERT_EQ(means.size(), 1u);
    // Each field is one category: A at x 0 with mean 3, B at x 1 with mean 5.
    EXPECT_EQ(means[0]->points(), (QList<QPointF>{{0, 3}, {1, 5}}));
    const auto intervals = seriesNamed<QLineSeries>(chart, QStringLiteral("95% confidence"));
    ASSERT_EQ(intervals.size(), 2u);
    // t.test(1:5)$conf.int: 1.036757 4.963243; t.test(3:7) is the same moved by 2.
    const struct { double low, high; } expected[] = {{1.036757, 4.963243}, {3.036757, 6.963243}};
    for (std::size_t i = 0; i < 2; ++i) {
        double low = 1e9;
        double high = -1e9;
        for (const QPointF& p : intervals[i]->points()) {
            // Each interval is drawn within 0.2 of its category's x.
            EXPECT_NEAR(p.x(), static_cast<double>(i), 0.2);
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
        EXPECT_NEAR(low, expected[i].low, 1e-6);
        EXPECT_NEAR(high, expected[i].high, 1e-6);
    }
    EXPECT_EQ(chart->accessibleDescription(),
              "Means with 95% confidence intervals: A 3 (1.037 to 4.963); B 5 (3.037 to 6.963).");

    // One field: the message, and the plot is emptied.
    click(w->tstSelect, 1);
    // B is deselected, leaving one field.
    w->cmdCompute->click();
    ASSERT_EQ(message(), "Please select 2 or more variables");
    EXPECT_TRUE(chart->chart()->series().isEmpty());
}

TEST_F(StatisticsWindowsTest, AnovaPlotsABoxPerGroupInTheirOrder) {
    // Fields listed C, A, B; A has an extra record, 10.
    setMatrix({"C", "A", "B"}, {{"7", "8", "9"}, {"1", "2", "3", "10"}, {"4", "5", "6"}});
    const auto window = open<AnovaWindow>();
    AnovaWindow* w = window.get();
    for (int row = 0; row < 3; ++row) {
        click(w->tstSelect, row);
    }
    w->cmdCompute->click();
    ASSERT_TRUE(services_.callsOf("msgBox").empty()) << message().toStdString();
    QChartView* chart = w->chtGroups;
    const auto groups = seriesNamed<QBoxPlotSeries>(chart, QStringLiteral("Groups"));
    ASSERT_EQ(groups.size(), 1u);
    const QList<QBoxSet*> boxes = groups[0]->boxSets();
    // One box per group, in list order C, A, B.
    ASSERT_EQ(boxes.size(), 3);
    // quantile(c(1, 2, 3, 10)) in R: 1 1.75 2.5 4.75 10; 10 lies beyond 4.75 + 1.5 x 3.
    const struct {
        const char* label;
        double lowWhisker, q1, median, q3, highWhisker;
    } expected[] = {
        {"C", 7, 7.5, 8, 8.5, 9}, {"A", 1, 1.75, 2.5, 4.75, 3}, {"B", 4, 4.5, 5, 5.5, 6}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].label);
        QBoxSet* box = boxes[i];
        EXPECT_EQ(box->label(), expected[i].label);
        EXPECT_DOUBLE_EQ(box->at(QBoxSet::LowerExtreme), expected[i].lowWhisker);
        EXPECT_DOUBLE_EQ(box->at(QBoxSet::LowerQuartile), expected[i].q1);
        EXPECT_DOUBLE_EQ(box->at(QBoxSet::Median), expected[i].median);
        EXPECT_DOUBLE_EQ(box->at(QBoxSet::UpperQuartile), expected[i].q3);
        EXPECT_DOUBLE_EQ(box->at(QBoxSet::UpperExtreme), expected[i].highWhisker);
    }
    const auto outliers = seriesNamed<QScatterSeries>(chart, QStringLiteral("Outliers"));
    ASSERT_EQ(outliers.size(), 1u);
    // An outlier's x is its group's index, 1 for A.
    EXPECT_EQ(outliers[0]->points(), QList<QPointF>{QPointF(1, 10)});  // under A, the second box
    EXPECT_TRUE(chart->accessibleDescription().startsWith("Box plots of 3 groups"));

    // A text cell: the message; the plot is emptied before the window goes.
    windows_.loadConsole().CCost.setTextAt(2, 2, "two");
    w->cmdCompute->click();
    ASSERT_EQ(message(), "Input error - check data and/or matrix dimensions");
    EXPECT_TRUE(chart->chart()->series().isEmpty());
}

TEST_F(StatisticsWindowsTest, ModalListOfAMillionValuesIsAModel) {
    std::vector<double> values(1000000);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // 1000 distinct values, each repeated 1000 times.
        values[i] = static_cast<double>(i % 1000) + 0.5;
    }
    std::sort(values.begin(), values.end());
    ModalListModel model;
    // The values are handed over in numeric order.
    model.setValues(values);
    EXPECT_EQ(model.rowCount(), 1000000);
    EXPECT_EQ(model.index(0, 0).data().toString(), "0.5");
    // Rows 0 to 999 are "0.5" and rows 1000 to 1999 are "1.5". Row 2000 is "10.5" rather than
    // "2.5" because the rows are ordered as text.
    EXPECT_EQ(model.index(1000, 0).data().toString(), "1.5");   // "1.5" after all "0.5"
    EXPECT_EQ(model.index(2000, 0).data().toString(), "10.5");  // text order
}

}  // namespace
}  // namespace vorn
