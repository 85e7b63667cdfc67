// When an analysis stops part way, what it shows belongs to this run only: no figure of the
// field computed before stays beside the new message. And a matrix beyond a window's working
// storage is told so, with the limit named, not only with the general input error.
#include <gtest/gtest.h>

#include <functional>

#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "tools/anova/anova_sheet.h"
#include "tools/cash/cash_sheet.h"
#include "tools/correlation/correlation_sheet.h"
#include "tools/merlin/merlin_sheet.h"
#include "tools/summary/summary_sheet.h"
#include "tools/ttest/ttest_sheet.h"

namespace vorn {
namespace {

using testing::SessionParts;
using testing::TempDrive;
using Status = ComputeResult::Status;

// Runs each tool's compute entry point on a session over an installed temporary drive; matrix_ is
// the grid the tests fill and services_ records the message boxes shown.
class ToolFailuresTest : public ::testing::Test, protected SessionParts {
protected:
    ToolFailuresTest() : SessionParts(TempDrive::Contents::Installed) {}

    // Fields as columns of texts; row 0 the identifiers.
    void setMatrix(const QStringList& ids, const std::vector<QStringList>& columns) {
        // Row 0 holds the identifiers and column 0 stays unused, so the grid is one larger than
        // the longest column and than the field count; field c goes in column c, record r in row
        // r.
        int records = 0;
        for (const QStringList& column : columns) {
            records = std::max(records, static_cast<int>(column.size()));
        }
        matrix_.resize(records + 1, static_cast<int>(ids.size()) + 1);
        for (int c = 1; c <= ids.size(); ++c) {
            matrix_.setTextAt(0, c, ids[c - 1]);
            const QStringList& column = columns[static_cast<std::size_t>(c - 1)];
            for (int r = 1; r <= column.size(); ++r) {
                matrix_.setTextAt(r, c, column[r - 1]);
            }
        }
    }

    // A matrix of `records` records and `fields` fields, cell (r, c) holding r % 7 + c.
    void setOnes(int records, int fields) {
        // Values vary with the record and differ by field: record 8 of field 2 holds 8 % 7 + 2 =
        // 3.
        matrix_.resize(records + 1, fields + 1);
        for (int c = 1; c <= fields; ++c) {
            matrix_.setTextAt(0, c, QStringLiteral("F%1").arg(c));
            for (int r = 1; r <= records; ++r) {
                matrix_.setTextAt(r, c, QString::number(r % 7 + c));
            }
        }
    }

    // The one message shown since the last call.
    QString takeMessage() {
        // Exactly one box must have appeared since the last clear; clearing lets the next call
        // count afresh, and with no box an empty text comes back.
        const auto boxes = services_.callsOf("msgBox");
        EXPECT_EQ(boxes.size(), 1u);
        services_.clearCalls();
        return boxes.empty() ? QString() : boxes.back().text;
    }

    // Starts at 2 by 2; setMatrix and setOnes resize it.
    FlexGrid matrix_{2, 2};
};

// ---- Partial runs ----------------------------------------------------------------------------

TEST_F(ToolFailuresTest, SummaryOfAShortFieldShowsNothingOfTheFieldBefore) {
    // The run on "Wide" fills every row and four modal entries; clearing the calls afterwards
    // leaves takeMessage to count only the coming failure.
    setMatrix({"Wide", "One", "Flat"}, {{"2", "4", "4", "5"}, {"9"}, {"7", "7", "7", "7"}});
    SummarySheet sheet;
    sheet.blankValues();
    ASSERT_EQ(summaryFieldClick(session_, matrix_, 0, sheet).status(), Status::Done);
    ASSERT_EQ(sheet.values[SummaryLabel::Label35], "-1.820");
    ASSERT_EQ(sheet.modal.size(), 4u);
    services_.clearCalls();

    // "One" has a single record (the other cells of its column are empty, so cut the matrix).
    FlexGrid one(2, 2);
    one.setTextAt(0, 1, QStringLiteral("One"));
    one.setTextAt(1, 1, QStringLiteral("9"));
    // The failed run keeps what it reached itself (name, count 1, value 9) and blanks every later
    // row instead of leaving the figures of "Wide"; the modal list holds only 9.
    EXPECT_EQ(summaryFieldClick(session_, one, 0, sheet).status(), Status::Failed);
    EXPECT_EQ(takeMessage(), "Input error - please correct and Smooth again");
    EXPECT_EQ(sheet.Label1, "One");
    EXPECT_EQ(sheet.values[SummaryLabel::Label20], "1");
    EXPECT_EQ(sheet.values[SummaryLabel::Label24], "9");
    for (const SummaryLabel later : allLabels<SummaryLabel>()) {
        if (later > SummaryLabel::Label24) {
            EXPECT_EQ(sheet.values[later], "") << designName(later);
        }
    }
    EXPECT_EQ(sheet.modal, std::vector<double>{9});

    // A constant field stops before the last five rows: they are empty, not the figures above.
    summaryFieldClick(session_, matrix_, 0, sheet);
    // "Wide" runs first so the later rows hold figures; "Flat" (field 2) then completes, yet every
    // row from Label31 on must be blank.
    EXPECT_EQ(summaryFieldClick(session_, matrix_, 2, sheet).status(), Status::Done);
    EXPECT_EQ(sheet.values[SummaryLabel::Label25], ".000");
    for (const SummaryLabel later : allLabels<SummaryLabel>()) {
        if (later >= SummaryLabel::Label31) {
            EXPECT_EQ(sheet.values[later], "") << designName(later);
        }
    }
}

TEST_F(ToolFailuresTest, TTestWithOneFieldShowsNoMeansOfTheFieldsBefore) {
    setMatrix({"A", "B"}, {{"1", "2", "3", "4", "5"}, {"3", "4", "5", "6", "7"}});
    TTestSheet sheet;
    // Two fields pass; with only B selected the run is refused, and the lists keep B's name but
    // drop the means and deviations of the run before.
    ASSERT_EQ(tTestCompute(session_, matrix_, {true, true}, sheet).status(), Status::Done);
    ASSERT_EQ(sheet.lstMean.size(), 2);

    ASSERT_EQ(tTestCompute(session_, matrix_, {false, true}, sheet).status(), Status::Refused);
    EXPECT_EQ(takeMessage(), "Please select 2 or more variables");
    EXPECT_EQ(sheet.lstVariable, QStringList{"B"});
    EXPECT_EQ(sheet.lstMean, QStringList());
    EXPECT_EQ(sheet.lstStdDev, QStringList());
}

TEST_F(ToolFailuresTest, AnovaWithTwoFieldsShowsNoFiguresOfTheRunBefore) {
    // The first run shows F = 27; a refusal with two fields must clear every caption, reset the
    // colour to white, drop the pair notes and empty the Tukey grid below its heading row and
    // column.
    setMatrix({"A", "B", "C"}, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    AnovaSheet sheet;
    ASSERT_EQ(anovaCompute(session_, matrix_, {true, true, true}, sheet).status(), Status::Done);
    ASSERT_EQ(sheet.captions[AnovaCaption::lblF], "27.00");

    EXPECT_EQ(anovaCompute(session_, matrix_, {true, true, false}, sheet).status(),
              Status::Refused);
    EXPECT_EQ(takeMessage(), "Please select 3 or more variables");
    EXPECT_EQ(sheet.lstVar1, (QStringList{"A", "B"}));
    EXPECT_EQ(sheet.lstMean, QStringList());
    for (const AnovaCaption caption : allLabels<AnovaCaption>()) {
        EXPECT_EQ(sheet.captions[caption], "") << designName(caption);
    }
    EXPECT_EQ(sheet.alphaColor, kWhite);
    EXPECT_TRUE(sheet.pairNotes.isEmpty());
    for (int r = 1; r < sheet.grdTukey.rows(); ++r) {
        for (int c = 1; c < sheet.grdTukey.cols(); ++c) {
            EXPECT_EQ(sheet.grdTukey.textAt(r, c), "") << r << "," << c;
        }
    }
}

TEST_F(ToolFailuresTest, MerlinThatCannotSmoothShowsNothingOfTheFieldBefore) {
    // Sales smooths to a final A of 18.00; each pass repeats that success so there are figures to
    // clear, then fails by choosing the text field Region or by setting Text4 to 1, and compares
    // against a default MerlinSheet.
    setMatrix({"Sales", "Region"},
              {{"10", "12", "14", "16", "18"}, {"North", "South", "East", "West", "North"}});
    MerlinSheet sheet;
    prepareMerlin(sheet, {"Sales", "Region"}, matrix_.rows(), matrix_.cols());
    chooseMerlinField(session_, sheet, matrix_, 0);
    ASSERT_EQ(smoothMerlin(session_, sheet, matrix_).status(), Status::Done);
    ASSERT_EQ(sheet.lblAFinal, "18.00");

    const MerlinSheet fresh;
    for (const bool chooseFirst : {true, false}) {
        SCOPED_TRACE(chooseFirst ? "another field chosen" : "the boxes made wrong");
        chooseMerlinField(session_, sheet, matrix_, 0);
        ASSERT_EQ(smoothMerlin(session_, sheet, matrix_).status(), Status::Done);
        if (chooseFirst) {
            chooseMerlinField(session_, sheet, matrix_, 1);
        } else {
            sheet.Text4 = QStringLiteral("1");
        }
        EXPECT_EQ(smoothMerlin(session_, sheet, matrix_).status(), Status::Failed);
        EXPECT_EQ(takeMessage(), "Input error - please correct and Smooth again");
        EXPECT_EQ(sheet.AObserved, fresh.AObserved);
        EXPECT_EQ(sheet.lblMAD1, fresh.lblMAD1);
        EXPECT_EQ(sheet.lblMSE1, fresh.lblMSE1);
        EXPECT_EQ(sheet.lblAFinal, fresh.lblAFinal);
        EXPECT_EQ(sheet.lblBFinal, fresh.lblBFinal);
        EXPECT_EQ(sheet.lblCfinal, fresh.lblCfinal);
        EXPECT_EQ(testing::rowTexts(sheet.grdFuture, 1).mid(0, 2), (QStringList{"", ""}));
        EXPECT_EQ(sheet.grdSmoothed.textAt(1, 2), "");
        EXPECT_FALSE(sheet.result.has_value());
        // Restores the value the next pass needs for its successful smooth.
        sheet.Text4 = QStringLiteral("0.3");
    }
}

// The result of a Compute carries the fault in the data that stopped it, beside the message the
// window has shown.
TEST_F(ToolFailuresTest, ResultsCarryTheFaultInTheData) {
    using Kind = stats::DataProblem::Kind;
    // A and B are constant and C holds a word at record 2, so each tool below stops on its own
    // kind of fault.
    setMatrix({"A", "B", "C"}, {{"4", "4", "4"}, {"6", "6", "6"}, {"1", "x", "3"}});
    AnovaSheet anova;
    TTestSheet tTest;
    SummarySheet summary;
    CorrelationSheet correlation;
    // otherField is -1 when the fault concerns one field, and record is 0 when it concerns no
    // single record.
    struct Case {
        const char* what;
        std::function<ComputeResult()> run;
        Status status;
        Kind kind;
        int field;
        int otherField;
        int record;
    };
    // ANOVA meets the word in C (field 2, record 2); the t-test on A and B names both constant
    // fields, the correlation only A; the summary of C is refused, not failed.
    const Case cases[] = {
        {"ANOVA with a word in a group",
         [&] {
             return anovaCompute(session_, matrix_, {true, true, true}, anova);
         },
         Status::Failed, Kind::NotANumber, 2, -1, 2},
        {"t-test of two constant fields",
         [&] {
             return tTestCompute(session_, matrix_, {true, true, false}, tTest);
         },
         Status::Failed, Kind::NoVariation, 0, 1, 0},
        {"summary of a field with a word",
         [&] { return summaryFieldClick(session_, matrix_, 2, summary); }, Status::Refused,
         Kind::NotANumber, 0, -1, 2},
        {"correlation of a constant field",
         [&] {
             return correlationCompute(session_, matrix_, {true, true, false}, correlation);
         },
         Status::Failed, Kind::NoVariation, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ComputeResult result = c.run();
        EXPECT_EQ(result.status(), c.status);
        ASSERT_TRUE(result.problem().has_value());
        EXPECT_EQ(result.problem()->kind, c.kind);
        EXPECT_EQ(result.problem()->field, c.field);
        EXPECT_EQ(result.problem()->otherField, c.otherField);
        EXPECT_EQ(result.problem()->record, c.record);
    }
}

// ---- Limits of the windows' working storage ----------------------------------------------------

TEST_F(ToolFailuresTest, MerlinNamesItsLimitOfFiftyRecords) {
    // 51 records exceed the limit of 50 by one; after shrinking to 50 the field is chosen again on
    // the new matrix, and smoothing completes.
    setOnes(51, 1);
    MerlinSheet sheet;
    prepareMerlin(sheet, {"F1"}, matrix_.rows(), matrix_.cols());
    chooseMerlinField(session_, sheet, matrix_, 0);
    EXPECT_EQ(smoothMerlin(session_, sheet, matrix_).status(), Status::Failed);
    EXPECT_EQ(takeMessage(),
              "Input error - please correct and Smooth again\n\nMerlin smooths at most 50 "
              "records; this matrix has 51.");

    setOnes(50, 1);
    chooseMerlinField(session_, sheet, matrix_, 0);
    EXPECT_EQ(smoothMerlin(session_, sheet, matrix_).status(), Status::Done);
}

TEST_F(ToolFailuresTest, CashFlowNamesItsLimitOf121Periods) {
    CashSheet sheet;
    // The cost of capital and one chosen account are set so only the period count can fail: 122
    // fails, 121 completes with no box.
    sheet.txtR = QStringLiteral("10");
    sheet.chosen = {true};
    setOnes(122, 1);
    EXPECT_EQ(computeCashFlow(session_, sheet, matrix_).status(), Status::Failed);
    EXPECT_EQ(takeMessage(),
              "Input error - check data and/or matrix dimensions\n\nThe cash-flow analysis "
              "takes at most 121 periods (records); this matrix has 122.");

    setOnes(121, 1);
    EXPECT_EQ(computeCashFlow(session_, sheet, matrix_).status(), Status::Done);
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

TEST_F(ToolFailuresTest, CorrelationNamesItsLimitsOfValuesAndFields) {
    CorrelationSheet sheet;
    // 501 * 20 = 10,020 values exceed 10,000; 30 * 23 = 690 values pass that limit but 23 fields
    // exceed 22; 500 * 20 = 10,000 sits exactly at the limit and completes.
    setOnes(501, 20);
    EXPECT_EQ(correlationCompute(session_, matrix_, QList<bool>(20, true), sheet).status(),
              Status::Failed);
    EXPECT_EQ(takeMessage(),
              "Input error - check data and/or matrix dimensions\n\nThe correlation takes at "
              "most 10,000 values (records times chosen fields); 501 records times 20 fields "
              "are 10,020.");

    setOnes(30, 23);
    EXPECT_EQ(correlationCompute(session_, matrix_, QList<bool>(23, true), sheet).status(),
              Status::Failed);
    EXPECT_EQ(takeMessage(),
              "Input error - check data and/or matrix dimensions\n\nThe correlation takes at "
              "most 22 fields at once; 23 are chosen.");

    setOnes(500, 20);
    EXPECT_EQ(correlationCompute(session_, matrix_, QList<bool>(20, true), sheet).status(),
              Status::Done);
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

TEST_F(ToolFailuresTest, TTestAndAnovaNameTheirLimitOf49Fields) {
    // Only three fields are chosen, yet the 50-field matrix is rejected, each tool wording the
    // limit in its own message; at 49 fields the same choice, trimmed to 49 entries, completes.
    setOnes(4, 50);
    QList<bool> three(50, false);
    three[0] = three[1] = three[2] = true;
    TTestSheet tTest;
    EXPECT_EQ(tTestCompute(session_, matrix_, three, tTest).status(), Status::Failed);
    EXPECT_EQ(takeMessage(),
              "Input data error - repair and retry\n\nThe t-test works on a matrix of at most 49 "
              "fields; this one has 50.");
    AnovaSheet anova;
    EXPECT_EQ(anovaCompute(session_, matrix_, three, anova).status(), Status::Failed);
    EXPECT_EQ(takeMessage(),
              "Input error - check data and/or matrix dimensions\n\nThe analysis of variance "
              "works on a matrix of at most 49 fields; this one has 50.");

    setOnes(4, 49);
    EXPECT_EQ(tTestCompute(session_, matrix_, three.mid(0, 49), tTest).status(), Status::Done);
    EXPECT_EQ(anovaCompute(session_, matrix_, three.mid(0, 49), anova).status(), Status::Done);
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

}  // namespace
}  // namespace vorn
