// The cash-flow window driven from the console's toolbar, on the three accounts of the classic
// examples: a payback, no payback, and an outlay larger than the income.
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tools/cash/ui/cash_window.h"
#include "tools/ui/tool_window_fixture.h"

namespace vorn {
namespace {

// What one account frame shows: its caption and its lines with their values.
struct FrameText {
    QString caption;
    QString payback;
    QString presentValue;
    QString messageLine;
    QString messageValue;
    QString rateLine;
    QString rateValue;
    bool operator==(const FrameText&) const = default;
};

void PrintTo(const FrameText& f, std::ostream* os) {
    for (const QString& text : {f.caption, f.payback, f.presentValue, f.messageLine, f.messageValue,
                                f.rateLine, f.rateValue}) {
        *os << '"' << text.toStdString() << "\" ";
    }
}

class CashWindowTest : public testing::ToolWindowTest {
protected:
    CashWindow* openOnExamples() {
        consoleWith({{"", "Plant", "Shop", "Fleet", "Spare"},
                     {"1", "-1000", "-1000", "-1000", "5"},
                     {"2", "600", "500", "200", "5"},
                     {"3", "700", "600", "300", "5"}});
        clickToolbar("Save8");
        return app_->cashWindow();
    }

    static FrameText frameText(const CashWindow::AccountControls& a) {
        return {a.frame->title(),      a.payback->text(),      a.presentValue->text(),
                a.messageLine->text(), a.messageValue->text(), a.rateLine->text(),
                a.rateValue->text()};
    }
};

TEST_F(CashWindowTest, ThreeExamplesShowPaybackValueAndRate) {
    const QString rateFound = "The discounted rate of return for this investment is:";
    const FrameText expected[] = {
        {"Plant", "3", "112.70", "", "", rateFound, "18.88"},
        {"Shop", "", "-45.08", "", "", rateFound, "6.39"},
        {"Fleet", "", "-518.41", "The outlay on this investment exceeds the income by:", "500", "",
         ""},
        {"", "", "", "", "", "", ""},
    };
    // A negative cost of capital counts as positive.
    for (const char* rate : {"10", "-10"}) {
        SCOPED_TRACE(rate);
        CashWindow* w = openOnExamples();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Cash Flow Analysis");
        EXPECT_EQ(testing::mainColour(w->lblAnalysis), QColor(Qt::white));
        EXPECT_TRUE(testing::paintsColour(w->lblAnalysis, Qt::red));
        for (const char* field : {"Plant", "Shop", "Fleet"}) {
            clickItem(w->List1, field);
        }
        w->txtR->setText(rate);
        w->cmdCompute->click();

        EXPECT_TRUE(messages().empty());
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(frameText(w->accounts[j]), expected[j]) << "account " << j + 1;
        }
        EXPECT_EQ(w->accounts[0].lblVar->text(), "Plant");
        EXPECT_EQ(w->accounts[0].list->count(), 3);
        EXPECT_EQ(w->accounts[2].list->item(1)->text(), "200");
        EXPECT_EQ(w->chart->chart()->series().size(), 4);  // three accounts and the paybacks
        w->cmdBack->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Before any account is analysed the chart has axes but no numbers on them; flows without a
// rate, or with one below 0, say so in their frames.
TEST_F(CashWindowTest, EmptyChartAndRatesBelowZero) {
    consoleWith({{"", "Small", "Losses"}, {"1", "-100", "-100"}, {"2", "1", "-50"}});
    clickToolbar("Save8");
    CashWindow* w = app_->cashWindow();
    ASSERT_NE(w, nullptr);
    for (const QAbstractAxis* axis : w->chart->chart()->axes()) {
        EXPECT_FALSE(axis->labelsVisible()) << axis->titleText().toStdString();
    }
    clickItem(w->List1, "Small");
    clickItem(w->List1, "Losses");
    w->txtR->setText("10");
    w->cmdCompute->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w->accounts[0].rateValue->text(), "-99.00");
    EXPECT_EQ(w->accounts[1].messageLine->text(),
              "These flows have no rate of return: their present value is not 0 at any rate");
    for (const QAbstractAxis* axis : w->chart->chart()->axes()) {
        EXPECT_TRUE(axis->labelsVisible()) << axis->titleText().toStdString();
    }
}

// The payback line is spelled as each frame has it, and the rate line reads its fixed text
// until the first computation.
TEST_F(CashWindowTest, FramesCarryTheirOwnSpellings) {
    CashWindow* w = openOnExamples();
    ASSERT_NE(w, nullptr);
    const char* spellings[] = {"investement", "investment", "investement", "investment"};
    for (std::size_t j = 0; j < 4; ++j) {
        QStringList texts;
        for (const QLabel* label : w->accounts[j].frame->findChildren<QLabel*>()) {
            texts << label->text();
        }
        EXPECT_TRUE(
            texts.contains(QStringLiteral("The payback for this initial %1 occurs in period")
                               .arg(QLatin1String(spellings[j]))))
            << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains("The present value of this investment is"));
        EXPECT_EQ(w->accounts[j].rateLine->text(), "The discounted rate of return is");
    }
}

TEST_F(CashWindowTest, MissingChoiceOrRateAsksForIt) {
    CashWindow* w = openOnExamples();
    ASSERT_NE(w, nullptr);
    w->txtR->setText("10");
    w->cmdCompute->click();
    clickItem(w->List1, "Shop");
    w->txtR->clear();
    w->cmdCompute->click();

    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].text, "Please select from 1 to 4 investment accounts");
    EXPECT_EQ(messages()[1].text, "Please enter a value for the cost of capital");
    for (const testing::ServiceCall& m : messages()) {
        EXPECT_EQ(m.title, "Need to know");
        EXPECT_EQ(m.icon, Icon::Critical);
    }
    // The account's heading and list stay; its frame is not captioned.
    EXPECT_EQ(w->accounts[0].lblVar->text(), "Shop");
    EXPECT_EQ(w->accounts[0].list->count(), 3);
    EXPECT_EQ(w->accounts[0].frame->title(), "");
}

}  // namespace
}  // namespace vorn
