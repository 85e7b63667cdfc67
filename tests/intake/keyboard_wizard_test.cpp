/*
 * Drives KeyboardWizard, the keyboard entry of a record-by-field matrix, with scripted dialog
 * answers and recording windows. It then checks the prompts asked, the console grid and lists, the
 * wizard's control state and the workspace's initial matrix. The usual order is startInput for the
 * two counts, then useThisForm or useEditForm, then enterRecordIds, enterFieldIds and enterData.
 * Every step reads answers that were queued beforehand on ScriptedServices, in the order its
 * prompts consume them. Tests that need their own services or windows build a fresh Session over
 * the fixture's workspace, drive, files and info.
 */
#include "intake/keyboard_wizard.h"

#include <gtest/gtest.h>

#include "doubles/recording_windows.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "support/temp_drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::RecordingWindows;
using testing::ScriptedServices;
using testing::ServiceCall;
using testing::SessionParts;

// services_, windows_, ws_, drive_, files_, info_ and session_ come from SessionParts. Base
// classes are built before members, so session_ is ready when wizard_ is constructed.
class KeyboardWizardTest : public ::testing::Test, protected SessionParts {
protected:
    // Answers are consumed first in, first out, so the order of texts here is the order of the
    // prompts that take them.
    void answers(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            services_.answerInput(QString::fromUtf8(text));
        }
    }
    void startWith(const char* records, const char* fields) {
        answers({records, fields});
        wizard_.startInput();
    }
    // Start Input, "Enter Data using this form" and automatic record identifiers.
    void countAndNumberRecords(const char* records, const char* fields) {
        startWith(records, fields);
        wizard_.useThisForm();
        // Yes to "Auto ID Records?" makes the wizard number the records itself (10, 20, 30 for
        // three), so enterRecordIds asks for no names.
        services_.answerMsgBox(kYes);
        wizard_.enterRecordIds();
    }
    // Every input box asked so far, in order, with its text, title and detail.
    std::vector<ServiceCall> inputs() const { return services_.callsOf("inputBox"); }
    // CCost on the console window double is the grid that every content check reads.
    const FlexGrid& grid() const { return windows_.console->CCost; }
    std::vector<QString> column(int col) const {
        std::vector<QString> out;
        for (int r = 0; r < grid().rows(); ++r) {
            out.push_back(grid().textAt(r, col));
        }
        return out;
    }
    std::vector<QString> row(int r) const {
        std::vector<QString> out;
        for (int c = 0; c < grid().cols(); ++c) {
            out.push_back(grid().textAt(r, c));
        }
        return out;
    }
    const KeyboardWizardState& state() const { return wizard_.state(); }

    KeyboardWizard wizard_{session_};
};

TEST_F(KeyboardWizardTest, StartInputAsksBothCountsAndOffersTheTwoWaysOn) {
    startWith("3", "2");

    // Exactly two prompts are asked, records first and then fields. Valid answers raise no message
    // box.
    const auto asked = inputs();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "INPUT THE NUMBER OF Records");
    EXPECT_EQ(asked[0].title, "Row Count");
    EXPECT_EQ(asked[1].text, "INPUT THE NUMBER OF Fields");
    EXPECT_EQ(asked[1].title, "Column Count");
    EXPECT_TRUE(services_.callsOf("msgBox").empty());

    // The grid holds just the records and fields until the data path adds the identifiers.
    EXPECT_EQ(grid().rows(), 3);
    EXPECT_EQ(grid().cols(), 2);
    // startInput loads the console but does not show it; showConsole comes only with data entry or
    // the edit form.
    EXPECT_EQ(windows_.log, QStringList{"loadConsole"});

    EXPECT_FALSE(state().startInputVisible);
    EXPECT_TRUE(state().countsVisible);
    EXPECT_EQ(state().lblIntRows, "3");
    EXPECT_EQ(state().lblRows, "3");
    EXPECT_EQ(state().lblIntColumns, "2");
    EXPECT_EQ(state().lblCols, "2");
    for (const WizardButton& b : {state().cmdContinue, state().cmdEdit}) {
        EXPECT_TRUE(b.visible);
        EXPECT_TRUE(b.enabled);
    }
    EXPECT_FALSE(state().AddAssets.visible);
    EXPECT_FALSE(state().lstAssets.visible);

    // The workspace arrays get two more entries than the counts: 3 records give 5 RecordIds, 2
    // fields give 4 FieldIds, and InitMatrix is 5 by 4.
    EXPECT_EQ(ws_.RecordIds.size(), 5u);
    EXPECT_EQ(ws_.FieldIds.size(), 4u);
    EXPECT_EQ(ws_.InitMatrix.rows(), 5);
    EXPECT_EQ(ws_.InitMatrix.cols(), 4);
}

TEST_F(KeyboardWizardTest, AutoNumberedRecordsAndTypedDataFillTheConsole) {
    countAndNumberRecords("3", "2");
    // ItemCount is records times fields, here 3 × 2 = 6 data cells.
    EXPECT_EQ(ws_.ItemCount, 6);
    answers({"Price", "Qty"});
    wizard_.enterFieldIds();
    // Data is read record by record, left to right: 1.5 and 4 fill record 10, 2 and 5 fill record
    // 20, and 2.5 and 6 fill record 30.
    answers({"1.5", "4", "2", "5", "2.5", "6"});
    wizard_.enterData();

    const auto msg = services_.callsOf("msgBox");
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].text, "Auto ID Records?(Recommended),Yes");
    EXPECT_EQ(msg[0].title, "Record ID's");
    EXPECT_EQ(msg[0].buttons, Buttons::YesNo);
    EXPECT_EQ(msg[0].icon, Icon::Information);

    const auto asked = inputs();
    // The prompts are two counts, two field names and six data cells.
    ASSERT_EQ(asked.size(), 2u + 2u + 6u);
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(asked[i].text, "Enter the Destination Names ");
        // The field-name prompts also carry the cell count, 6, as their title.
        EXPECT_EQ(asked[i].title, "6");
        EXPECT_EQ(asked[i].detail, "Field Names");
    }
    // The data prompts' title is the number of cells, not a caption.
    for (std::size_t i = 4; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].text, "Enter Database(matrix) data");
        EXPECT_EQ(asked[i].title, "6");
        EXPECT_EQ(asked[i].detail, "");
    }

    // The data path adds identifier row 0 and column 0, so a 3×2 matrix becomes a 4×3 grid, and
    // both the row and the column are fixed as headings.
    ASSERT_EQ(grid().rows(), 4);
    ASSERT_EQ(grid().cols(), 3);
    EXPECT_EQ(row(0), (std::vector<QString>{"", "Price", "Qty"}));
    EXPECT_EQ(row(1), (std::vector<QString>{"10", "1.5", "4"}));
    EXPECT_EQ(row(2), (std::vector<QString>{"20", "2", "5"}));
    EXPECT_EQ(row(3), (std::vector<QString>{"30", "2.5", "6"}));
    EXPECT_EQ(grid().fixedRows(), 1);
    EXPECT_EQ(grid().fixedCols(), 1);
    EXPECT_TRUE(windows_.console->enabled);
    EXPECT_EQ(windows_.log, (QStringList{"loadConsole", "showConsole"}));

    // Record identifiers go to List1 and cboCInput, and field names go to List2 and cboCDests.
    EXPECT_EQ(windows_.console->List1, (QStringList{"10", "20", "30"}));
    EXPECT_EQ(windows_.console->cboCInput, (QStringList{"10", "20", "30"}));
    EXPECT_EQ(windows_.console->List2, (QStringList{"Price", "Qty"}));
    EXPECT_EQ(windows_.console->cboCDests, (QStringList{"Price", "Qty"}));

    // The initial matrix is the whole console, identifiers included, for Restore Matrix Data.
    EXPECT_EQ(ws_.InitRows, 4);
    // InitRows counts the identifier row (3 + 1 = 4), while InitFields stays at the field count,
    // 2.
    EXPECT_EQ(ws_.InitFields, 2);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(ws_.InitMatrix.at(r, c), grid().textAt(r, c)) << r << "," << c;
        }
    }
    // Both arrays are indexed from 1: RecordIds[2] is the second record, "20", and FieldIds[1] is
    // the first field, "Price".
    EXPECT_EQ(ws_.RecordIds[2], "20");
    EXPECT_EQ(ws_.FieldIds[1], "Price");
    EXPECT_EQ(state().lstAssets.items, (QStringList{"10", "20", "30"}));
    EXPECT_EQ(state().lstDests.items, (QStringList{"Price", "Qty"}));
    EXPECT_EQ(state().lstCosts.items, (QStringList{"1.5", "4", "2", "5", "2.5", "6"}));
}

TEST_F(KeyboardWizardTest, EachStepShowsTheButtonOfTheNext) {
    startWith("2", "2");
    // useThisForm hides Edit and puts focus on AddAssets, keeping the record list hidden until
    // identifiers exist.
    wizard_.useThisForm();
    EXPECT_FALSE(state().cmdEdit.visible);
    EXPECT_TRUE(state().cmdContinue.visible);
    EXPECT_TRUE(state().AddAssets.visible);
    EXPECT_TRUE(state().AddAssets.enabled);
    EXPECT_FALSE(state().lstAssets.visible);
    EXPECT_EQ(state().focus, "AddAssets");

    services_.answerMsgBox(kYes);
    wizard_.enterRecordIds();
    // The button takes the combo box's text as its caption.
    EXPECT_EQ(state().AddAssets.caption, "   Record ID's");
    EXPECT_FALSE(state().AddAssets.visible);
    EXPECT_FALSE(state().AddAssets.enabled);
    EXPECT_FALSE(state().lstAssets.visible);
    EXPECT_TRUE(state().AddDests.visible);
    EXPECT_TRUE(state().lstDests.visible);
    EXPECT_FALSE(state().AddCosts.visible);
    EXPECT_FALSE(state().AddCosts.enabled);
    EXPECT_EQ(state().focus, "AddDests");

    answers({"a", "b"});
    wizard_.enterFieldIds();
    EXPECT_EQ(state().AddDests.caption, "           Field ID's");
    EXPECT_TRUE(state().AddAssets.visible);
    EXPECT_TRUE(state().lstAssets.visible);
    // Once the field names are in, the record button and list come back with the green flag set,
    // and focus is cleared.
    EXPECT_TRUE(state().addAssetsGreen);
    EXPECT_FALSE(state().AddDests.visible);
    EXPECT_FALSE(state().AddDests.enabled);
    EXPECT_TRUE(state().lstDests.visible);
    EXPECT_TRUE(state().AddCosts.visible);
    EXPECT_TRUE(state().AddCosts.enabled);
    EXPECT_TRUE(state().lstCosts.visible);
    EXPECT_TRUE(state().focus.isEmpty());

    // A single empty answer ends data entry at once.
    answers({""});
    wizard_.enterData();
    EXPECT_TRUE(state().AddDests.visible);
    // After data entry none of the three add buttons stays enabled, so no step can be rerun from
    // them.
    for (const WizardButton& b : {state().AddAssets, state().AddDests, state().AddCosts}) {
        EXPECT_FALSE(b.enabled) << b.caption.toStdString();
    }
}

TEST_F(KeyboardWizardTest, FieldCountsOfFiftyOrMoreAreWarnedAboutAndBecomeFifty) {
    struct Case {
        const char* answer;
        bool warned;
        int fields;
    };
    // Fractions are rounded before the limit is checked. 50 itself is warned, 49.5 rounds to 50
    // and is warned, and 49.4 rounds to 49 and passes. 1e9 is read as a number and cut to 50.
    const Case cases[] = {{"60", true, 50},   {"50", true, 50},  {"49", false, 49},
                          {"49.5", true, 50}, {"1e9", true, 50}, {"49.4", false, 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ScriptedServices services;
        RecordingWindows windows;
        Session session{ws_, services, drive_.drive(), files_, windows, info_};
        KeyboardWizard wizard(session);
        // The record count stays at 3; only the field answer varies.
        services.answerInput("3");
        services.answerInput(QString::fromLatin1(c.answer));
        wizard.startInput();

        const auto msg = services.callsOf("msgBox");
        ASSERT_EQ(msg.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(msg[0].text, "The maximum number of columns is set to 50");
            EXPECT_EQ(msg[0].title, "Maximum Fields=50");
            EXPECT_EQ(msg[0].icon, Icon::Exclamation);
            EXPECT_EQ(msg[0].buttons, Buttons::Ok);
        }
        EXPECT_EQ(windows.console->CCost.cols(), c.fields);
        EXPECT_EQ(wizard.state().lblIntColumns, QString::number(c.fields));
    }
}

TEST_F(KeyboardWizardTest, EndingTheDataEarlyLeavesTheRemainingCellsEmpty) {
    struct Case {
        const char* name;
        std::vector<std::optional<QString>> data;
        std::vector<QString> record1;
        std::vector<QString> record2;
    };
    const Case cases[] = {
        {"empty first answer: identifiers only", {QString()}, {"10", "", ""}, {"20", "", ""}},
        {"cancel at the first answer", {std::nullopt}, {"10", "", ""}, {"20", "", ""}},
        {"stops within the first record", {"7", ""}, {"10", "7", ""}, {"20", "", ""}},
        {"stops at the start of the second", {"7", "8", ""}, {"10", "7", "8"}, {"20", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServices services;
        RecordingWindows windows;
        Session session{ws_, services, drive_.drive(), files_, windows, info_};
        KeyboardWizard wizard(session);
        // Two records and two fields, with automatic identifiers 10 and 20.
        for (const char* a : {"2", "2"}) {
            services.answerInput(QString::fromLatin1(a));
        }
        wizard.startInput();
        wizard.useThisForm();
        services.answerMsgBox(kYes);
        wizard.enterRecordIds();
        services.answerInput("F1");
        services.answerInput("F2");
        wizard.enterFieldIds();
        for (const auto& value : c.data) {
            services.answerInput(value);
        }
        wizard.enterData();

        // The whole entry ends at once: no further prompt after the empty answer.
        EXPECT_EQ(services.callsOf("inputBox").size(), 4u + c.data.size());
        const FlexGrid& cells = windows.console->CCost;
        // The grid stays 3×3 however little was entered, and unfilled cells stay empty.
        ASSERT_EQ(cells.rows(), 3);
        ASSERT_EQ(cells.cols(), 3);
        EXPECT_EQ(cells.textAt(0, 1), "F1");
        EXPECT_EQ(cells.textAt(0, 2), "F2");
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(cells.textAt(1, col), c.record1[col]);
            EXPECT_EQ(cells.textAt(2, col), c.record2[col]);
        }
        EXPECT_EQ(windows.log, (QStringList{"loadConsole", "showConsole"}));
        // InitRows is still 2 + 1 when the entry ended early.
        EXPECT_EQ(ws_.InitRows, 3);
    }
}

TEST_F(KeyboardWizardTest, TypedNamesMayBeFewerThanRecordsAndFields) {
    startWith("3", "3");
    wizard_.useThisForm();
    // With No, the wizard first asks one "Enter an Assets asset name." box; its answer, "ignored",
    // appears in none of the checked cells or lists. It then asks one record name per record and
    // stops at the empty answer.
    services_.answerMsgBox(kNo);
    answers({"ignored", "North", "South", ""});
    wizard_.enterRecordIds();
    services_.answerInput("Q1");
    // Cancel ends field naming after Q1, leaving the other two field headings empty.
    services_.answerInput(std::nullopt);
    wizard_.enterFieldIds();
    answers({""});
    wizard_.enterData();

    const auto asked = inputs();
    ASSERT_EQ(asked.size(), 2u + 4u + 2u + 1u);
    EXPECT_EQ(asked[2].text, "Enter an Assets asset name.");
    EXPECT_EQ(asked[2].title, "Input Box");
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(asked[i].text, "Enter the Record Names");
        // The record-name prompts carry the cell count, 3 × 3 = 9, as their title.
        EXPECT_EQ(asked[i].title, "9");
        EXPECT_EQ(asked[i].detail, "Record Names");
    }
    EXPECT_EQ(asked[6].text, "Enter the Destination Names ");

    EXPECT_EQ(column(0), (std::vector<QString>{"", "North", "South", ""}));
    EXPECT_EQ(row(0), (std::vector<QString>{"", "Q1", "", ""}));
    // The visible record list holds only the names given, skipping the unnamed third record.
    EXPECT_EQ(state().lstAssets.items, (QStringList{"North", "South"}));
    // The hidden lists keep item i-1 for record i, the unnamed one included.
    EXPECT_EQ(windows_.console->List1, (QStringList{"North", "South", ""}));
    EXPECT_EQ(windows_.console->List2, (QStringList{"Q1", "", ""}));
}

TEST_F(KeyboardWizardTest, EditFormOpensAnEmptyConsoleOfTheTypedSize) {
    startWith("5", "4");
    // Leftover text in the grid must be cleared by useEditForm.
    windows_.console->CCost.setTextAt(2, 2, "stale");
    wizard_.useEditForm();

    // The edit form keeps the exact typed counts, with no identifier row or column added, and puts
    // the cursor at cell 0,0.
    ASSERT_EQ(grid().rows(), 5);
    ASSERT_EQ(grid().cols(), 4);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(grid().textAt(r, c).isEmpty()) << r << "," << c;
        }
    }
    EXPECT_EQ(grid().row(), 0);
    EXPECT_EQ(grid().col(), 0);
    // Row 0 and column 0 are editable identifier cells, not headings.
    EXPECT_EQ(grid().fixedRows(), 0);
    EXPECT_EQ(grid().fixedCols(), 0);
    EXPECT_TRUE(windows_.console->enabled);
    EXPECT_EQ(windows_.log, (QStringList{"loadConsole", "showConsole"}));
    EXPECT_TRUE(state().AddDests.visible);
    EXPECT_TRUE(state().lstDests.visible);
    for (const WizardButton& b : {state().AddAssets, state().AddDests, state().AddCosts}) {
        EXPECT_FALSE(b.enabled);
    }
    // The edit path asks for nothing beyond the two counts.
    EXPECT_EQ(inputs().size(), 2u);
}

TEST_F(KeyboardWizardTest, RefusedCountsAreAskedAgainAfterRetry) {
    struct Case {
        const char* answer;
        bool refusedAsFields;  // a huge field count is cut to 50 instead
    };
    // Each answer is tried as a record count and, where refusedAsFields is set, as a field count.
    // 1e400 is beyond a double's range and is refused both ways. 1e300 and 10000000 are refused
    // only as records, since the grid cannot hold that many rows.
    const Case cases[] = {{"abc", true},   {"", true},       {"3x", true},
                          {"0", true},     {"-3", true},     {"0.4", true},
                          {"1e400", true}, {"1e300", false}, {"10000000", false}};
    for (const Case& c : cases) {
        for (const int question : {0, 1}) {
            SCOPED_TRACE(std::string(c.answer) + (question == 0 ? " as records" : " as fields"));
            if (question == 1 && !c.refusedAsFields) {
                continue;
            }
            ScriptedServices services;
            RecordingWindows windows;
            Workspace ws;
            Session session{ws, services, drive_.drive(), files_, windows, info_};
            KeyboardWizard wizard(session);
            const char* good[] = {"3", "2"};
            // Prompt order is kept: for the question under test, the bad answer and Retry come
            // before the good answer. That question is therefore asked twice, making three input
            // boxes in all.
            for (int q = 0; q < 2; ++q) {
                if (q == question) {
                    services.answerInput(QString::fromLatin1(c.answer));
                    services.answerMsgBox(kRetry);
                }
                services.answerInput(QString::fromLatin1(good[q]));
            }
            wizard.startInput();

            const auto msg = services.callsOf("msgBox");
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_EQ(msg[0].text, "Non-Integer Input");
            EXPECT_EQ(msg[0].title, "Input Error");
            EXPECT_EQ(msg[0].icon, Icon::Question);
            EXPECT_EQ(msg[0].buttons, Buttons::RetryCancel);
            // The error box's title is also stored in ws.InputTitle.
            EXPECT_EQ(ws.InputTitle, "Input Error");
            const auto asked = services.callsOf("inputBox");
            ASSERT_EQ(asked.size(), 3u);
            // The retried prompt repeats the refused one word for word.
            EXPECT_EQ(asked[question].text, asked[question + 1].text);
            EXPECT_EQ(windows.console->CCost.rows(), 3);
            EXPECT_EQ(windows.console->CCost.cols(), 2);
            EXPECT_TRUE(wizard.state().cmdContinue.enabled);
            EXPECT_FALSE(windows.quitCalled);
        }
    }
}

TEST_F(KeyboardWizardTest, CancelAfterARefusedCountEndsTheProgram) {
    // Cancel in the input box is a refused count too.
    services_.answerInput(std::nullopt);
    services_.answerMsgBox(kRetry);
    // "4" is accepted as records, "many" is refused as fields, and Cancel on that refusal quits.
    services_.answerInput("4");
    services_.answerInput("many");
    services_.answerMsgBox(kCancel);
    wizard_.startInput();

    EXPECT_EQ(services_.callsOf("msgBox").size(), 2u);
    EXPECT_EQ(inputs().size(), 3u);
    EXPECT_TRUE(windows_.quitCalled);
    // Quitting leaves Continue and Edit disabled and the counts hidden.
    EXPECT_FALSE(state().cmdContinue.enabled);
    EXPECT_FALSE(state().cmdEdit.enabled);
    EXPECT_FALSE(state().countsVisible);
}

TEST_F(KeyboardWizardTest, FractionalCountsGoToTheNearestWholeNumberHalvesUp) {
    struct Case {
        const char* records;
        const char* fields;
        int rows;
        int cols;
    };
    // Halves round up: 12.5 → 13, 2.5 → 3, 0.5 → 1, while 2.4 → 2 and 3.49 → 3. Surrounding
    // spaces, an exponent (1E1 → 10) and a leading plus are accepted.
    const Case cases[] = {{"12.5", "2.5", 13, 3},
                          {"2.4", "3.49", 2, 3},
                          {" 3 ", "1E1", 3, 10},
                          {"0.5", "+1.6", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.records) + " x " + c.fields);
        ScriptedServices services;
        RecordingWindows windows;
        Session session{ws_, services, drive_.drive(), files_, windows, info_};
        KeyboardWizard wizard(session);
        services.answerInput(QString::fromLatin1(c.records));
        services.answerInput(QString::fromLatin1(c.fields));
        wizard.startInput();
        EXPECT_EQ(windows.console->CCost.rows(), c.rows);
        EXPECT_EQ(windows.console->CCost.cols(), c.cols);
        EXPECT_EQ(wizard.state().lblIntRows, QString::number(c.rows));
        EXPECT_EQ(wizard.state().lblIntColumns, QString::number(c.cols));
        EXPECT_TRUE(services.callsOf("msgBox").empty());
    }
}

TEST_F(KeyboardWizardTest, CountsWithoutRoomForTheIdentifiersAreRefused) {
    // A console left with one column would take ten million records, but not with the
    // identifier row and column the data path adds.
    windows_.loadConsole().CCost.setCols(1);
    answers({"10000000"});
    services_.answerMsgBox(kRetry);
    // 400000 records pass and resize the grid at once, but 49 fields are then refused, so Cancel
    // leaves the grid at 400000 rows by the old single column.
    answers({"400000", "49"});
    services_.answerMsgBox(kCancel);
    wizard_.startInput();

    const auto msg = services_.callsOf("msgBox");
    ASSERT_EQ(msg.size(), 2u);
    EXPECT_EQ(msg[0].text, "Non-Integer Input");
    // Refusals for lack of room show the same message as text that is not a number.
    EXPECT_EQ(msg[1].text, "Non-Integer Input");
    EXPECT_EQ(grid().rows(), 400000);
    EXPECT_EQ(grid().cols(), 1);
    EXPECT_TRUE(windows_.quitCalled);
}

TEST_F(KeyboardWizardTest, CountLabelsResizeTheGridWithoutRefreshingTheNumbers) {
    startWith("3", "2");
    // The start-up calls are dropped so that only the label prompts are counted.
    services_.clearCalls();
    // The label captioned "Number of Fields" asks for records, and the other for fields.
    answers({"7"});
    wizard_.changeRecordCount();
    // 4.5 rounds to 5, as in startInput.
    answers({"4.5"});
    wizard_.changeFieldCount();

    const auto asked = inputs();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "Input the number of Records");
    EXPECT_EQ(asked[0].title, "");
    EXPECT_EQ(asked[1].text, "Input the number of Fields");
    EXPECT_EQ(asked[1].title, "");
    // A label change resizes the grid and sets InitRows or InitFields to the bare count, with no
    // identifier row added (7, not 8).
    EXPECT_EQ(grid().rows(), 7);
    EXPECT_EQ(grid().cols(), 5);
    EXPECT_EQ(ws_.InitRows, 7);
    EXPECT_EQ(ws_.InitFields, 5);
    // The count labels keep startInput's numbers.
    EXPECT_EQ(state().lblIntRows, "3");
    EXPECT_EQ(state().lblIntColumns, "2");

    // 80 fields are cut to 50, with the same warning box as at the start.
    answers({"80"});
    wizard_.changeFieldCount();
    EXPECT_EQ(grid().cols(), 50);
    EXPECT_EQ(services_.callsOf("msgBox").size(), 1u);
}

TEST_F(KeyboardWizardTest, CountLabelAnswersTheGridCannotTakeChangeNothing) {
    startWith("3", "2");
    // These sentinel values show that refused answers leave InitRows and InitFields untouched.
    ws_.InitRows = 11;
    ws_.InitFields = 12;
    const std::optional<QString> ignored[] = {std::nullopt, "", "abc", "0", "-2", "0.4"};
    for (const std::optional<QString>& bad : ignored) {
        SCOPED_TRACE(bad.value_or("<cancel>").toStdString());
        // Each bad answer goes once to each label. Unlike startInput, these raise no error box and
        // no retry.
        services_.answerInput(bad);
        wizard_.changeRecordCount();
        services_.answerInput(bad);
        wizard_.changeFieldCount();
    }
    // More records than the grid can hold beside the two columns.
    answers({"15000000"});
    wizard_.changeRecordCount();

    EXPECT_EQ(grid().rows(), 3);
    EXPECT_EQ(grid().cols(), 2);
    EXPECT_EQ(ws_.InitRows, 11);
    EXPECT_EQ(ws_.InitFields, 12);
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

TEST_F(KeyboardWizardTest, TypingIntoTheRecordListCopiesBothListsToTheConsole) {
    countAndNumberRecords("3", "2");
    answers({"A", "B"});
    wizard_.enterFieldIds();
    // Each call stands for one keystroke, so two in a row must not duplicate any console list
    // entry.
    wizard_.listTextEdited(WizardListId::Assets, "x");
    wizard_.listTextEdited(WizardListId::Assets, "xy");

    EXPECT_EQ(state().lstAssets.text, "xy");
    EXPECT_TRUE(state().lstAssets.enabled);
    // Every keystroke raises the event; the lists still hold each identifier once.
    EXPECT_EQ(windows_.console->cboCInput, (QStringList{"10", "20", "30"}));
    EXPECT_EQ(windows_.console->cboCDests, (QStringList{"A", "B"}));

    // What the user typed over a list's title becomes the next button's caption.
    wizard_.listTextEdited(WizardListId::Dests, "Regions");
    // A second round of field names starts again at field 1: "C" replaces "A", and the empty
    // answer leaves field 2 empty instead of "B".
    answers({"C", ""});
    wizard_.enterFieldIds();
    EXPECT_EQ(state().AddDests.caption, "Regions");
    EXPECT_EQ(ws_.FieldIds[1], "C");
    EXPECT_TRUE(ws_.FieldIds[2].isEmpty());
}

TEST_F(KeyboardWizardTest, ResetOffersAFreshStartThatLeavesNothingOfTheLastMatrix) {
    countAndNumberRecords("3", "2");
    answers({"P", "Q"});
    wizard_.enterFieldIds();
    answers({"a", "b", "c", "d", "e", "f"});
    wizard_.enterData();

    // reset brings back the start button, empties the labels and lists, disables Continue and
    // Edit, and restores AddAssets' first caption.
    wizard_.reset();
    EXPECT_TRUE(state().startInputVisible);
    EXPECT_TRUE(state().lblIntRows.isEmpty());
    EXPECT_TRUE(state().lblIntColumns.isEmpty());
    EXPECT_FALSE(state().cmdContinue.enabled);
    EXPECT_FALSE(state().cmdEdit.enabled);
    EXPECT_FALSE(state().countsVisible);
    EXPECT_FALSE(state().AddDests.visible);
    EXPECT_TRUE(state().lstAssets.items.isEmpty());
    EXPECT_EQ(state().AddAssets.caption, "Enter Record Identification");

    // The console stayed loaded (as some windows' Home leave it); the new matrix takes nothing
    // from the old one.
    countAndNumberRecords("3", "2");
    // An immediate empty answer gives no field names, so row 0 must show nothing of P and Q.
    answers({""});
    wizard_.enterFieldIds();
    answers({"z", ""});
    wizard_.enterData();
    EXPECT_EQ(row(0), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(row(1), (std::vector<QString>{"10", "z", ""}));
    EXPECT_EQ(row(2), (std::vector<QString>{"20", "", ""}));
    EXPECT_EQ(row(3), (std::vector<QString>{"30", "", ""}));
    EXPECT_EQ(state().lstAssets.items, (QStringList{"10", "20", "30"}));
    EXPECT_EQ(state().lstCosts.items, QStringList{"z"});
    EXPECT_EQ(ws_.InitMatrix.at(1, 2), "");
    // The workspace copies are cleared as well as the grid.
    EXPECT_EQ(ws_.FieldIds[1], "");
}

TEST_F(KeyboardWizardTest, HomeAndExitLeaveTheWizard) {
    // Output file number 1 is opened so the test can check that home closes it.
    files_.openOutput(1, drive_.root() + "/out.txt");
    wizard_.home();
    EXPECT_FALSE(files_.isOpen(1));
    // home unloads the wizard and shows the input-source window, while exit unloads it and quits.
    EXPECT_EQ(windows_.log, (QStringList{"unloadKeyboardWizard", "showInputSource"}));
    EXPECT_FALSE(windows_.quitCalled);

    windows_.log.clear();
    wizard_.exit();
    EXPECT_EQ(windows_.log, (QStringList{"unloadKeyboardWizard", "quit"}));
}

}  // namespace
}  // namespace vorn
