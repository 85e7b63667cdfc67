/*
 * Runs the cashflow command. Each named field is one account, a list of flows one period a record,
 * analysed at the cost of capital given by --rate. runOnEachField drives the loop and hands each
 * field to the lambda, which writes the plain text itself and returns that field's JSON object, or
 * nothing when the field fails. irrPercent, plainOrNone and accountMessage shape the rate, the
 * optional numbers and the message the same way for both forms.
 */
#include <QTextStream>
#include <cmath>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/field_input.h"
#include "cli/json_output.h"
#include "tools/cash/cash_flow.h"
#include "tools/cash/cash_sheet.h"
#include "workspace/number_text.h"

namespace vorn::cli {

namespace {

// Only a found rate is turned into percent, so 0.125 becomes 12.5; every other outcome gives none,
// which prints as "none" or as JSON null.
std::optional<double> irrPercent(const CashAccount& account) {
    if (account.outcome == RateOutcome::Found) {
        return 100.0 * account.rate;
    }
    return std::nullopt;
}

QString plainOrNone(std::optional<double> value) {
    return value ? plainNumberText(*value) : QStringLiteral("none");
}

// When the outlay exceeds, the amount of the excess is appended to the rate message after a space.
QString accountMessage(const CashAccount& account) {
    QString message = rateMessage(account);
    if (account.outcome == RateOutcome::OutlayExceeds) {
        message += QLatin1Char(' ') + plainNumberText(account.excess);
    }
    return message;
}

// No fallback is passed, so --rate is required; a missing or non-numeric value has already been
// reported by number, and its status is returned.
int runCashflow(Invocation& invocation) {
    const std::optional<double> percent = invocation.number(QStringLiteral("rate"));
    if (!percent) {
        return invocation.status();
    }
    // The sign is dropped and percent becomes a fraction: --rate=-10 and --rate=10 both give 0.10.
    const double costOfCapital = std::fabs(*percent) / 100.0;
    return runOnEachField(
        invocation, QStringLiteral("accounts"),
        [&](const FieldInput& input, int field, QTextStream& plain) -> std::optional<QJsonObject> {
            const QString& name = input.fields[field];
            stats::DataProblem problem;
            // When the field does not read as numbers, problem says why; it is reported and this
            // field yields no object.
            const std::optional<std::vector<double>> flows = input.numbers(field, problem);
            if (!flows) {
                input.badData(invocation, problem);
                return std::nullopt;
            }
            const CashAccount account = analyseCashFlow(*flows, costOfCapital);
            // An undefined rate fails the field with a bad-data message instead of printing none.
            if (account.outcome == RateOutcome::Undefined) {
                invocation.failed(
                    input.fileName,
                    QStringLiteral("field \"%1\": the rate of return is undefined").arg(name));
                return std::nullopt;
            }
            // payback is moved into a double option so plainOrNone and jsonNumber treat it like
            // the rate; a missing payback shows as none or null.
            const std::optional<double> payback =
                account.payback ? std::optional<double>(*account.payback) : std::nullopt;
            plain << name << '\n'
                  << "  pv: " << plainNumberText(account.presentValue) << '\n'
                  << "  payback: " << plainOrNone(payback) << '\n'
                  << "  irr_percent: " << plainOrNone(irrPercent(account)) << '\n'
                  << "  message: " << accountMessage(account) << '\n';
            // The keys mirror the plain lines; runOnEachField gathers these objects under
            // "accounts".
            return QJsonObject{{QStringLiteral("field"), name},
                               {QStringLiteral("pv"), jsonNumber(account.presentValue)},
                               {QStringLiteral("payback"), jsonNumber(payback)},
                               {QStringLiteral("irr_percent"), jsonNumber(irrPercent(account))},
                               {QStringLiteral("message"), accountMessage(account)}};
        });
}

}  // namespace

// Needs the file and at least one field; --rate carries a value shown as PERCENT.
const CommandSpec& cashflowCommand() {
    static const CommandSpec command{
        QStringLiteral("cashflow"),
        QStringLiteral("FILE FIELD..."),
        QStringLiteral("payback, present value and rate of return of each field"),
        QStringLiteral(
            "Each FIELD is an account, one period a record (every record a number), analysed\n"
            "as the cash flow window does at the cost of capital --rate.\n") +
            fileAndFieldsHelp() +
            QStringLiteral(
                "\nJSON: {\"accounts\": [...]}, one object for each FIELD with the keys field, pv\n"
                "(the present value), payback (the first period the discounted flows pay back,\n"
                "null when they never do), irr_percent (the rate of return in percent, null when\n"
                "there is none) and message (the window's message on the rate, \"\" for none).\n"),
        {{QStringLiteral("rate"), QStringLiteral("PERCENT"),
          QStringLiteral("the cost of capital in percent, 10 for 10 % (required)")}},
        2,
        CommandSpec::kAnyNumber,
        runCashflow};
    return command;
}

}  // namespace vorn::cli
