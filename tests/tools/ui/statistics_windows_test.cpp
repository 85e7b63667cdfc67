// The four statistics windows used as a person would: field lists clicked, Compute pressed,
// captions, colours and messages read back; and the console's toolbar buttons that open them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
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
#include "tools/summary/ui/modal_list_model.h"
#include "tools/summary/ui/summary_window.h"
#include "tools/ttest/ui/ttest_window.h"

namespace vorn {
namespace {

using testing::SessionParts;
using testing::TempDrive;

class StatisticsWindowsTest : public ::testing::Test, protected SessionParts {
protected:
    StatisticsWindowsTest() : SessionParts(TempDrive::Contents::Installed) {}

    // Fields as columns of texts; row 0 the identifiers.
    void setMatrix(const QStringList& ids, const std::vector<QStringList>& columns) {
        FlexGrid& grid = windows_.loadConsole().CCost;
        int records = 0;
        for (const QStringList& column : columns) {
            records = std::max(records, static_cast<int>(column.size()));
        }
        grid.resize(records + 1, static_cast<int>(ids.size()) + 1);
        for (int c = 1; c <= ids.size(); ++c) {
            grid.setTextAt(0, c, ids[c - 1]);
            const QStringList& column = columns[static_cast<std::size_t>(c - 1)];
            for (int r = 1; r <= column.size(); ++r) {
                grid.setTextAt(r, c, column[r - 1]);
            }
        }
    }

    // A window as the toolbar leaves it: loaded, its list filled with the identifiers.
    template <typename W>
    std::unique_ptr<W> open() {
        auto window = std::make_unique<W>(session_);
        const QStringList ids = ToolbarActions::takeFieldIdentifiers(windows_.loadConsole().CCost);
        if constexpr (std::is_same_v<W, SummaryWindow>) {
            window->prepare(ids);
        } else {
            window->appendFields(ids);
        }
        window->show();
        windows_.log.clear();
        return window;
    }

    static void click(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    QString message() const {
        const auto boxes = services_.callsOf("msgBox");
        return boxes.empty() ? QString() : boxes.back().text;
    }
};

TEST_F(StatisticsWindowsTest, ToolbarButtonsOpenTheWindowsWithTheFieldIdentifiers) {
    ConsoleModel model;
    ConsoleWindow console(session_, model);
    model.CCost.resize(3, 3);
    model.CCost.setTextAt(0, 1, QStringLiteral("Região"));
    model.CCost.setTextAt(0, 2, QStringLiteral("Sales"));
    for (const char* key : {"Save10", "Save5", "Save6", "Save7"}) {
        for (QAction* action : console.tblNew->actions()) {
            if (action->objectName() == QLatin1String(key)) {
                action->trigger();
            }
        }
    }
    EXPECT_EQ(windows_.log,
              (QStringList{"showSummaryStatistics Região,Sales", "showTTests Região,Sales",
                           "showAnova Região,Sales", "showCorrelation Região,Sales"}));
}

TEST_F(StatisticsWindowsTest, SummaryShowsTheSixteenMeasuresAndTheModalList) {
    setMatrix({"Region", "Sales", "Zero"},
              {{"North", "South", "East", "West"}, {"2", "4", "4", "5"}, {"0", "1", "2", "10"}});
    const auto window = open<SummaryWindow>();
    SummaryWindow* w = window.get();
    EXPECT_EQ(w->windowTitle(), "SUMMARY STATISTICS");
    ASSERT_EQ(w->lstFields->count(), 3);

    click(w->lstFields, 1);
    const auto shown = [w](const char* label) {
        return w->values.value(QString::fromLatin1(label))->text().toStdString();
    };
    EXPECT_EQ(w->Label1->text(), "Sales");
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
    ASSERT_EQ(modal->rowCount(), 4);
    EXPECT_EQ(modal->index(0, 0).data().toString(), "2");
    EXPECT_EQ(modal->index(2, 0).data().toString(), "4");

    // Zero: neither mean, both notices; the list sorts as text (10 before 2).
    QTest::keyClick(w->lstFields, Qt::Key_Down);
    QTest::keyClick(w->lstFields, Qt::Key_Return);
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
    QApplication::sendEvent(w, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(windows_.log, (QStringList{"unloadSummaryStatistics", "showConsole"}));
}

TEST_F(StatisticsWindowsTest, SummaryOfAConstantFieldAndOfOneRecord) {
    setMatrix({"C"}, {{"7", "7", "7"}});
    const auto window = open<SummaryWindow>();
    SummaryWindow* w = window.get();
    w->chooseField(0);
    EXPECT_EQ(w->values.value("Label25")->text(), ".000");
    EXPECT_EQ(w->values.value("Label27")->text(), ".000");
    EXPECT_EQ(w->values.value("Label35")->text(), "");  // blanked by the toolbar, not computed
    EXPECT_TRUE(services_.callsOf("msgBox").empty());

    setMatrix({"One"}, {{"5"}});
    windows_.loadConsole().CCost.resize(2, 2);
    w->chooseField(0);
    EXPECT_EQ(w->values.value("Label24")->text(), "5");
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_.callsOf("msgBox")[0].title, "Input format error");
    EXPECT_EQ(services_.callsOf("msgBox")[0].text, "Input error - please correct and Smooth again");
}

// A run that stops part way shows its own figures and the message, nothing of the run before.
TEST_F(StatisticsWindowsTest, RunsThatStopEarlyShowNothingOfTheRunBefore) {
    setMatrix({"A", "B", "C"}, {{"2", "4", "4", "5"}, {"4", "5", "6", "7"}, {"7", "8", "9", "9"}});
    {
        SCOPED_TRACE("summary of a matrix whose records were all deleted");
        const auto window = open<SummaryWindow>();
        SummaryWindow* w = window.get();
        click(w->lstFields, 0);
        ASSERT_EQ(w->values.value("Label21")->text(), "3.750");
        windows_.loadConsole().CCost.resize(1, 4);
        click(w->lstFields, 1);
        EXPECT_EQ(message(), "Input error - please correct and Smooth again");
        EXPECT_EQ(w->Label1->text(), "B");
        EXPECT_EQ(w->values.value("Label20")->text(), "0");
        for (const QString& label : SummarySheet::valueLabels().mid(1)) {
            EXPECT_EQ(w->values.value(label)->text(), "") << label.toStdString();
        }
        EXPECT_EQ(w->lstModes->model()->rowCount(), 0);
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
        click(w->tstSelect, 0);
        w->cmdCompute->click();
        EXPECT_EQ(message(), "Please select 2 or more variables");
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
        ASSERT_NE(w->captions.value("lblF")->text(), "");
        click(w->tstSelect, 2);
        w->cmdCompute->click();
        EXPECT_EQ(message(), "Please select 3 or more variables");
        for (auto it = w->captions.cbegin(); it != w->captions.cend(); ++it) {
            EXPECT_EQ(it.value()->text(), "") << it.key().toStdString();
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
    click(w->lstVar, 1);
    click(w->lstVar, 0);
    w->cmdCompute->click();
    const FlexGrid& r = w->sheet().grdR;
    ASSERT_EQ(r.rows(), 3);
    EXPECT_EQ(r.textAt(1, 2), ".9934");
    EXPECT_EQ(r.textAt(2, 1), ".9934");
    EXPECT_EQ(r.textAt(1, 1), "1.0000");
    EXPECT_EQ(r.textAt(0, 1), "A");
    EXPECT_EQ(r.backColorAt(1, 2), kWhite);
    EXPECT_EQ(w->sheet().grdRSIG.textAt(0, 0), "DF");
    EXPECT_EQ(w->sheet().grdRSIG.textAt(3, 1), "0.8783");

    // Eight records: df 6, critical .7067 (95 %) and .8343 (99 %).
    setMatrix({"A", "B", "C"}, {{"1", "2", "3", "4", "5", "6", "7", "8"},
                                {"2", "1", "4", "3", "6", "5", "8", "7"},
                                {"3", "1", "2", "5", "4", "4", "6", "5"}});
    w->appendFields({"C"});
    click(w->lstVar, 2);
    w->cmdCompute->click();
    ASSERT_EQ(r.rows(), 4);
    EXPECT_EQ(r.textAt(1, 2), ".9048");
    EXPECT_EQ(r.backColorAt(1, 2), kCyan);
    EXPECT_EQ(r.textAt(1, 3), ".7687");
    EXPECT_EQ(r.backColorAt(1, 3), kGreen);
    EXPECT_EQ(r.backColorAt(3, 3), kWhite);
    EXPECT_TRUE(w->lblCritical->text().contains("DF 6"));
    EXPECT_TRUE(services_.callsOf("msgBox").empty());

    // A constant field: the input-error message.
    windows_.loadConsole().CCost.setTextAt(1, 3, "4");
    for (int r8 = 1; r8 <= 8; ++r8) {
        windows_.loadConsole().CCost.setTextAt(r8, 3, "4");
    }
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
    EXPECT_EQ(g.textAt(2, 1), "2.00");  // pooled t, df 8
    EXPECT_EQ(g.textAt(1, 2), ".08");
    EXPECT_EQ(g.backColorAt(1, 2), kWhite);
    EXPECT_EQ(g.textAt(1, 1), "XXXX");
    EXPECT_EQ(w->lstMean->item(1)->text(), "5.000");
    EXPECT_EQ(w->lstStdDev->item(0)->text(), "1.581");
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
    w->cmdCompute->click();
    EXPECT_EQ(message(), "Please select 3 or more variables");

    click(w->tstSelect, 2);
    services_.clearCalls();
    w->cmdCompute->click();
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    const auto caption = [w](const char* name) {
        return w->captions.value(QString::fromLatin1(name))->text().toStdString();
    };
    EXPECT_EQ(caption("lblSS1"), "54.00");
    EXPECT_EQ(caption("lblSS2"), "6.00");
    EXPECT_EQ(caption("lbldf1"), "2");
    EXPECT_EQ(caption("lbldf2"), "6");
    EXPECT_EQ(caption("lblMS1"), "27.00");
    EXPECT_EQ(caption("lblMS2"), "1.00");
    EXPECT_EQ(caption("lblF"), "27.00");
    EXPECT_EQ(caption("lblAlpha1"), ".001000");  // the upper tail of F(2, 6) at 27
    EXPECT_EQ(w->sheet().alphaColor, kCyan);
    EXPECT_EQ(w->lstMean->item(0)->text(), "2.00");
    EXPECT_EQ(w->lstMean->item(2)->text(), "8.00");
    EXPECT_EQ(caption("lblHSD05"), "2.51");  // 4.339 x sqrt(1/3)
    EXPECT_EQ(caption("lblHsd01"), "3.65");
    const FlexGrid& t = w->sheet().grdTukey;
    EXPECT_EQ(t.textAt(1, 2), "3.00");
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
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "unloadAnova", "showConsole"}));
}

// With groups of 2, 10 and 10 records each pair is judged by its own Tukey-Kramer HSD: B and C
// differ by 1.10, beyond their HSD(.05) of .98 though below the 1.69 the caption shows (the
// largest, that of the small group's pairs), so their cell is red, not white.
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
    EXPECT_EQ(w->captions.value("lblHSD05")->text(), "1.69");
    EXPECT_EQ(w->captions.value("lblHsd01")->text(), "2.20");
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
        EXPECT_EQ(t.backColorAt(p.col, p.row), p.colour) << p.col << "," << p.row;
    }
    // The pair's own HSD and Tukey p are told where its cell is pointed at or read out.
    const GridModel* model = w->grdTukey->gridModel();
    for (const auto& [row, col] : {std::pair{2, 3}, std::pair{3, 2}}) {
        const QModelIndex cell = model->gridToIndex(row, col);
        EXPECT_EQ(model->data(cell, Qt::ToolTipRole).toString(),
                  "B and C: difference 1.10, HSD(.05) .98, HSD(.01) 1.27, Tukey p .025596");
        EXPECT_EQ(model->data(cell, Qt::AccessibleDescriptionRole),
                  model->data(cell, Qt::ToolTipRole));
    }
    EXPECT_FALSE(model->data(model->gridToIndex(2, 2), Qt::ToolTipRole).isValid());
}

TEST_F(StatisticsWindowsTest, ModalListOfAMillionValuesIsAModel) {
    std::vector<double> values(1000000);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<double>(i % 1000) + 0.5;
    }
    std::sort(values.begin(), values.end());
    ModalListModel model;
    model.setValues(values);
    EXPECT_EQ(model.rowCount(), 1000000);
    EXPECT_EQ(model.index(0, 0).data().toString(), "0.5");
    EXPECT_EQ(model.index(1000, 0).data().toString(), "1.5");   // "1.5" after all "0.5"
    EXPECT_EQ(model.index(2000, 0).data().toString(), "10.5");  // text order
}

}  // namespace
}  // namespace vorn
