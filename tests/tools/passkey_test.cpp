#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <map>

#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "tools/passkey/passkey_table.h"
#include "workspace/text_codec.h"

namespace vorn {
namespace {

using testing::SessionParts;
using Status = ComputeResult::Status;

// The 8-bit code of a password character, through the same code page the passwords use.
int codeOf(QChar ch) {
    for (int code = 0; code < 256; ++code) {
        if (cp1252(static_cast<unsigned char>(code)) == ch.unicode()) {
            return code;
        }
    }
    return -1;
}

// The chi-square statistic of observed counts against equally likely codes.
double chiSquare(const std::map<int, long long>& counts, long long drawn) {
    const double expected = static_cast<double>(drawn) / static_cast<double>(counts.size());
    double sum = 0;
    for (const auto& [code, count] : counts) {
        sum += (count - expected) * (count - expected) / expected;
    }
    return sum;
}

// A sample of a fair generator lands beyond the 1e-3 critical value once in a thousand; a second,
// independent sample is drawn then, and only two in a row fail the test (once in a million for a
// fair generator, almost always for a biased one), so the suite stays steady on every run.
template <typename Sample>
void expectUniformTwice(std::size_t classSize, Sample sample) {
    const double critical = boost::math::quantile(
        boost::math::chi_squared(static_cast<double>(classSize - 1)), 1 - 1e-3);
    double statistic = sample();
    if (statistic >= critical) {
        statistic = sample();
    }
    EXPECT_LT(statistic, critical) << "two samples in a row beyond the 1e-3 critical value";
}

// Draws at least a million characters of the class and checks that every one belongs to it
// and that the counts are what equally likely codes give.
void expectUniform(int option, const std::vector<unsigned char>& codes, bool skipFirst) {
    SCOPED_TRACE(passKeyCaption(option).toStdString());
    constexpr int kWidth = 64;
    expectUniformTwice(codes.size(), [&] {
        std::map<int, long long> counts;
        for (unsigned char code : codes) {
            counts[code] = 0;
        }
        long long drawn = 0;
        while (drawn < 1'000'000) {
            const QString password = makePassword(option, kWidth);
            EXPECT_EQ(password.size(), kWidth);
            for (qsizetype i = skipFirst ? 1 : 0; i < password.size(); ++i) {
                const auto found = counts.find(codeOf(password[i]));
                if (found == counts.end()) {
                    ADD_FAILURE() << "code " << codeOf(password[i]) << " is outside the class";
                    return 0.0;
                }
                ++found->second;
                ++drawn;
            }
        }
        return chiSquare(counts, drawn);
    });
}

TEST(PassKeyCharacters, EveryClassIsUniformOverItsCodes) {
    for (int option : {1, 2, 3, 4, 5, 6, 8, 9}) {
        expectUniform(option, passKeyCodes(option), option == 9);
    }
}

TEST(PassKeyCharacters, RunsOfOneCharacterAreUniformOverTheNonZeroCodes) {
    // Class 0 and FieldersChoice repeat one drawn character; so does the first character of
    // Full ANSI. A million runs of width 1 check the draw.
    std::vector<unsigned char> nonZero;
    for (int code = 1; code < 256; ++code) {
        nonZero.push_back(static_cast<unsigned char>(code));
    }
    expectUniformTwice(nonZero.size(), [] {
        std::map<int, long long> counts;
        for (int i = 0; i < 1'000'000; ++i) {
            const QString run = makePassword(i % 2 == 0 ? 7 : 0, 3);
            EXPECT_EQ(run, QString(3, run[0]));
            ++counts[codeOf(run[0])];
        }
        EXPECT_EQ(counts.count(0), 0u);
        EXPECT_EQ(counts.size(), 255u);
        return chiSquare(counts, 1'000'000);
    });
}

TEST(PassKeyCharacters, ClassesAndStrength) {
    EXPECT_EQ(passKeyCodes(1).size(), 10u);
    EXPECT_EQ(passKeyCodes(5).size(), 36u);
    EXPECT_EQ(passKeyCodes(6).size(), 15u + 7u + 5u);
    EXPECT_EQ(passKeyCodes(8).size(), 95u);
    EXPECT_EQ(passKeyCodes(9).size(), 256u);
    EXPECT_TRUE(passKeyCodes(7).empty());
    EXPECT_NEAR(passwordBits(1, 8), 8 * std::log2(10.0), 1e-12);
    EXPECT_NEAR(passwordBits(7, 40), std::log2(255.0), 1e-12);
    EXPECT_NEAR(passwordBits(0, 8), std::log2(255.0), 1e-12);
    EXPECT_NEAR(passwordBits(9, 2), std::log2(255.0) + 8, 1e-12);
    EXPECT_EQ(passwordBits(4, 0), 0.0);
    EXPECT_EQ(passKeyOption("Full ANSI"), 9);
    EXPECT_EQ(passKeyOption("none"), 0);
    EXPECT_EQ(passKeyOption("Numbers"), -1);
}

TEST(PassKeyCharacters, ControlCharactersAreShownAsPictures) {
    const QString password = QString(QChar(0)) + QChar(9) + "a b" + QChar(127) + QChar(0xA0);
    EXPECT_EQ(visiblePassword(password), QString::fromUtf8("␀␉a␠b␡⍽"));
    EXPECT_EQ(visiblePassword(QStringLiteral("Zürich€")), QStringLiteral("Zürich€"));
}

class PassKeyTableTest : public ::testing::Test, public SessionParts {
protected:
    void expectDataError() {
        const auto messages = services_.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, " Data error has been encountered - please repair and retry");
        EXPECT_EQ(messages[0].title, "Repairable data error");
        EXPECT_EQ(messages[0].icon, Icon::Exclamation);
        services_.clearCalls();
    }
    PassKeySheet sheet;
};

TEST_F(PassKeyTableTest, WidthEightNumeric) {
    ws_.PassKeyOption = 1;
    services_.answerInput("8");
    ASSERT_EQ(generatePassKeys(session_, sheet).status(), Status::Done);
    const auto prompt = services_.callsOf("inputBox");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt[0].text, "Please provide the password width");
    EXPECT_EQ(prompt[0].title, "Password width");
    const FlexGrid& grid = sheet.grdPass;
    EXPECT_EQ(testing::rowTexts(grid, 0).mid(1), monthNames());
    for (int d = 1; d <= 31; ++d) {
        EXPECT_EQ(grid.textAt(d, 0), QString::number(d));
        for (int m = 1; m <= 12; ++m) {
            const QString& password = grid.textAt(d, m);
            ASSERT_EQ(password.size(), 8);
            for (QChar ch : password) {
                ASSERT_TRUE(ch >= u'0' && ch <= u'9') << password.toStdString();
            }
        }
    }
    EXPECT_EQ(grid.tag(), "8");
    EXPECT_TRUE(grid.isVisible());
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(PassKeyTableTest, WidthZeroByClass) {
    for (int option = 0; option < kPassKeyClasses; ++option) {
        SCOPED_TRACE(option);
        ws_.PassKeyOption = option;
        services_.answerInput("0");
        const ComputeResult generated = generatePassKeys(session_, sheet);
        const bool empties = option == 0 || option == 1 || option == 7 || option == 9;
        EXPECT_EQ(generated.status(), empties ? Status::Done : Status::Failed);
        if (!empties) {
            expectDataError();
        }
        EXPECT_EQ(sheet.grdPass.textAt(17, 5), "");
    }
}

TEST_F(PassKeyTableTest, RegenerateUsesTheStoredWidthOrFails) {
    ws_.PassKeyOption = 3;
    EXPECT_EQ(regeneratePassKeys(session_, sheet).status(), Status::Failed);  // nothing stored yet
    expectDataError();
    // With nothing to regenerate from, the request goes: the next Generate asks for a width.
    EXPECT_FALSE(ws_.FreshCell);

    services_.answerInput("5.5");  // rounds to 6, halves to even
    ASSERT_EQ(generatePassKeys(session_, sheet).status(), Status::Done);
    EXPECT_EQ(sheet.grdPass.tag(), "6");
    const QString before = sheet.grdPass.textAt(1, 1);
    // No prompt: nothing is queued.
    ASSERT_EQ(regeneratePassKeys(session_, sheet).status(), Status::Done);
    EXPECT_EQ(sheet.grdPass.textAt(1, 1).size(), 6);
    EXPECT_FALSE(ws_.FreshCell);

    // A console cell entered while the window is open asks for the stored width, too.
    ws_.FreshCell = true;
    ASSERT_EQ(generatePassKeys(session_, sheet).status(), Status::Done);
    EXPECT_TRUE(services_.allAnswersUsed());
    Q_UNUSED(before);
}

// A console cell entered while the window is open sets the request too; with no width stored it
// fails once, and the next Generate asks instead of failing for good.
TEST_F(PassKeyTableTest, ARequestWithNoStoredWidthFailsOnceOnly) {
    ws_.PassKeyOption = 1;
    ws_.FreshCell = true;
    EXPECT_EQ(generatePassKeys(session_, sheet).status(), Status::Failed);
    expectDataError();

    services_.answerInput("4");
    ASSERT_EQ(generatePassKeys(session_, sheet).status(), Status::Done);
    EXPECT_EQ(sheet.grdPass.textAt(31, 12).size(), 4);
    EXPECT_TRUE(services_.allAnswersUsed());
}

TEST_F(PassKeyTableTest, BadWidthsKeepTheStoredOne) {
    ws_.PassKeyOption = 2;
    services_.answerInput("4");
    ASSERT_EQ(generatePassKeys(session_, sheet).status(), Status::Done);
    const QString kept = sheet.grdPass.textAt(9, 9);
    for (const std::optional<QString>& answer :
         {std::optional<QString>("40000"), std::optional<QString>("four"),
          std::optional<QString>(""), std::optional<QString>()}) {
        services_.answerInput(answer);
        EXPECT_EQ(generatePassKeys(session_, sheet).status(), Status::Failed);
        expectDataError();
        EXPECT_EQ(sheet.grdPass.tag(), "4");
        EXPECT_EQ(sheet.grdPass.textAt(9, 9), kept);
    }
    services_.answerInput("-3");
    EXPECT_EQ(generatePassKeys(session_, sheet).status(), Status::Failed);
    expectDataError();
}

TEST_F(PassKeyTableTest, NoClassGivesRunsOfOneCharacterAndClearEmptiesAll) {
    services_.answerInput("12");
    ASSERT_EQ(generatePassKeys(session_, sheet).status(), Status::Done);
    const QString run = sheet.grdPass.textAt(31, 12);
    EXPECT_EQ(run, QString(12, run[0]));
    clearPassKeys(sheet);
    for (const QStringList& row : testing::rowsOf(sheet.grdPass)) {
        EXPECT_EQ(row.join(""), "");
    }
}

}  // namespace
}  // namespace vorn
