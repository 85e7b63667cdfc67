// PassKey driven through its window, opened from the console's toolbar.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "qt/grid_view.h"
#include "tools/passkey/ui/passkey_window.h"
#include "tools/ui/tool_window_fixture.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::rowTexts;

// The leading space is part of the expected text.
const QString kDataError = " Data error has been encountered - please repair and retry";

class PassKeyWindowTest : public testing::ToolWindowTest {
protected:
    PassKeyWindow* open() {
        // A single field with one record; PassKey fills its own grid of days by months.
        consoleWith({{"", "A"}, {"1", "x"}});
        clickToolbar("Save3");
        return app_->passKeyWindow();
    }

    // The 372 password cells, day by day.
    static QStringList passwords(PassKeyWindow* w) {
        QStringList cells;
        for (int d = 1; d <= 31; ++d) {
            // Drops column 0, the day number, leaving 12 months per day: 31 × 12 = 372 cells.
            cells << rowTexts(w->sheet().grdPass, d).mid(1);
        }
        return cells;
    }
};

TEST_F(PassKeyWindowTest, WidthEightNumericFillsEveryDay) {
    PassKeyWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "PassKey");
    EXPECT_EQ(w->txtName->text(), "One-Time Password Table   Confidential Property of:");
    EXPECT_EQ(testing::mainColour(w->txtName), QColor(Qt::black));
    EXPECT_TRUE(testing::paintsColour(w->txtName, Qt::red));
    // The colours are compared as exact RGB values: pure green for Compute and pure red for
    // cmdAway.
    EXPECT_EQ(testing::mainColour(w->cmdCompute), QColor(0, 0xFF, 0));
    EXPECT_EQ(testing::mainColour(w->cmdAway), QColor(0xFF, 0, 0));
    w->options[0]->click();
    EXPECT_EQ(w->options[0]->text(), "Numeric");
    // The queued answer is taken by the one input box each Compute asks.
    services_->answerInput(QStringLiteral("8"));
    w->cmdCompute->click();

    ASSERT_EQ(services_->callsOf("inputBox").size(), 1u);
    EXPECT_EQ(services_->callsOf("inputBox")[0].text, "Please provide the password width");
    EXPECT_EQ(services_->callsOf("inputBox")[0].title, "Password width");
    EXPECT_TRUE(messages().empty());
    // Row 0 carries the month names after the corner cell.
    EXPECT_EQ(rowTexts(w->sheet().grdPass, 0).mid(1), monthNames());
    for (int d = 1; d <= 31; ++d) {
        EXPECT_EQ(w->sheet().grdPass.textAt(d, 0), QString::number(d));
    }
    const QStringList cells = passwords(w);
    ASSERT_EQ(cells.size(), 372);
    const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    for (const QString& cell : cells) {
        EXPECT_TRUE(eightDigits.match(cell).hasMatch()) << cell.toStdString();
    }
    // Eight numeric digits carry 8 × log2(10) ≈ 26.575 bits, shown rounded to 26.6.
    EXPECT_EQ(w->lblStrength->text(), "Strength of one password (Numeric, width 8): 26.6 bits");
    EXPECT_FALSE(app_->workspace().FreshCell);
}

// Width 0: the classes that draw their own characters cannot, and say so; the others give
// empty passwords.
TEST_F(PassKeyWindowTest, WidthZeroByClass) {
    for (int option = 0; option < kPassKeyClasses; ++option) {
        SCOPED_TRACE(option);
        // The option is reset before each open, so that for class 0, with no button clicked, the
        // window starts from class 0.
        app_->workspace().PassKeyOption = 0;
        PassKeyWindow* w = open();
        ASSERT_NE(w, nullptr);
        if (option > 0) {
            // Class k is radio button k − 1; class 0 clicks none.
            w->options[static_cast<std::size_t>(option - 1)]->click();
        }
        services_->clearCalls();
        services_->answerInput(QStringLiteral("0"));
        w->cmdCompute->click();

        // Classes 0, 1, 7 and 9 accept width 0 and give empty passwords; every other class reports
        // the data error.
        const bool fails = option != 0 && option != 1 && option != 7 && option != 9;
        ASSERT_EQ(messages().size(), fails ? 1u : 0u);
        if (fails) {
            EXPECT_EQ(messages()[0].text, kDataError);
            EXPECT_EQ(messages()[0].title, "Repairable data error");
            EXPECT_EQ(messages()[0].icon, Icon::Exclamation);
        }
        // QStringList(372) is 372 empty strings, so in either case every cell must be empty.
        EXPECT_EQ(passwords(w), QStringList(372));
        EXPECT_TRUE(w->grdPass->isVisible());
        EXPECT_FALSE(services_->isBusy());
        w->cmdBack->click();
        // Delivers the pending deferred deletions before the next class opens the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PassKeyWindowTest, RegenerateFirstIsADataErrorAndGenerateStillWorks) {
    PassKeyWindow* w = open();
    ASSERT_NE(w, nullptr);
    // Regenerate before any Generate has no width to reuse, so it reports the error without
    // asking.
    w->cmdRegen->click();

    EXPECT_TRUE(services_->callsOf("inputBox").empty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, kDataError);
    EXPECT_EQ(passwords(w), QStringList(372));

    // Generate then asks for the width, as it did before Regenerate was pressed; with a width
    // entered once, Regenerate takes it without asking.
    w->options[1]->click();  // ALPHA
    services_->answerInput(QStringLiteral("5"));
    w->cmdCompute->click();
    // Still one message: the Generate added none.
    ASSERT_EQ(messages().size(), 1u) << "Generate works again";
    const QStringList first = passwords(w);
    w->cmdRegen->click();
    // One inputBox call in all, from the Generate: Regenerate reused width 5.
    EXPECT_EQ(services_->callsOf("inputBox").size(), 1u);
    EXPECT_EQ(messages().size(), 1u);
    const QStringList second = passwords(w);
    // A new table of the same class and width, so every cell is five capital letters.
    EXPECT_NE(first, second);
    for (const QString& cell : second) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{5}$")).match(cell).hasMatch());
    }
}

// Wide passwords are shown whole: a column is never narrower than its longest password.
TEST_F(PassKeyWindowTest, WidePasswordsAreNotClipped) {
    PassKeyWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->showMaximized();
    // Maximized first, then resized, so the layout is measured at a fixed size.
    w->resize(1280, 800);
    QApplication::processEvents();
    w->options[0]->click();
    services_->answerInput(QStringLiteral("24"));
    w->cmdCompute->click();
    QApplication::processEvents();

    GridView* view = w->grdPass;
    QStyleOptionViewItem option;
    option.initFrom(view);
    // The month names and day numbers are the view's headers: the cells are months 0 to 11.
    ASSERT_EQ(view->model()->columnCount(), 12);
    for (int c = 0; c < 12; ++c) {
        int widest = 0;
        for (int d = 0; d < 31; ++d) {
            const QModelIndex cell = view->model()->index(d, c);
            // The delegate's size hint is the width a cell needs to show in full; the widest of
            // the column's 31 days sets the least the section may be.
            widest = std::max(widest, view->itemDelegate()->sizeHint(option, cell).width());
        }
        EXPECT_GE(view->horizontalHeader()->sectionSize(c), widest) << c;
    }
}

// The information text also explains the strength shown beside the table.
TEST_F(PassKeyWindowTest, InformationExplainsTheStrength) {
    PassKeyWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->cmdWhat->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].icon, Icon::Information);
    const QString text = messages()[0].text;
    // Two phrases are enough to show that the strength explanation is present.
    EXPECT_TRUE(text.contains("content you chose, in bits: every bit doubles the guesses"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("one character, so they stay under 8 bits however wide"));
}

}  // namespace
}  // namespace vorn
