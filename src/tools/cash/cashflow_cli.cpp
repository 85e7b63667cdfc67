/*
 * Runs the cashflow command, which reads a matrix file and treats each named field's records as
 * one account's flows at the given cost of capital. Text output is written field by field as each
 * account is analysed. JSON output collects every account and is written once at the end. A later
 * failure therefore leaves the earlier text lines written, but no JSON at all.
 */
#include "tools/cash/cashflow_cli.h"

#include <QJsonArray>
#include <QTextStream>
#include <cmath>

#include "tools/cash/cash_flow.h"
#include "tools/cash/cash_sheet.h"
#include "tools/tool_cli.h"
#include "workspace/number_text.h"

namespace vorn {

namespace {

QJsonValue orNull(std::optional<double> value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Only a found rate has a percent, and every other outcome is reported as null or none.
std::optional<double> irrPercent(const CashAccount& account) {
    if (account.outcome == RateOutcome::Found) {
        return 100.0 * account.rate;
    }
    return std::nullopt;
}

QString plainOrNone(std::optional<double> value) {
    return value ? plainNumberText(*value) : QStringLiteral("none");
}

}  // namespace

int runCashflowCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const std::optional<ToolArguments> args =
        parseToolArguments(arguments, {QStringLiteral("rate")});
    // A file and at least one field are needed besides --rate.
    if (!args || args->positional.size() < 2 || !args->options.contains(QStringLiteral("rate"))) {
        return kCliMisused;
    }
    const std::optional<double> percent = args->number(QStringLiteral("rate"));
    if (!percent) {
        err << "The cost of capital must be a number." << Qt::endl;
        return kCliFailed;
    }
    const std::optional<NativeMatrix> matrix = readMatrixFile(args->positional[0], err);
    if (!matrix) {
        return kCliFailed;
    }
    NativeMatrix cells = *matrix;
    QJsonArray accounts;
    // Fields are analysed in the order they are named, and a name given twice is analysed twice.
    for (const QString& name : args->positional.mid(1)) {
        const std::optional<int> field = findField(cells, name, err);
        if (!field) {
            return kCliFailed;
        }
        std::vector<double> flows;
        // Records 1 .. records are the periods, and one unreadable record fails the whole command.
        for (int r = 1; r <= cells.records; ++r) {
            const std::optional<double> value = readNumber(cells.cell(r, *field));
            if (!value) {
                err << QStringLiteral("Record %1 of %2 is not a number.").arg(r).arg(name)
                    << Qt::endl;
                return kCliFailed;
            }
            flows.push_back(*value);
        }
        // As in the window, the sign is ignored: --rate -10 and --rate 10 both give 0.1.
        const CashAccount account = analyseCashFlow(flows, std::fabs(*percent) / 100.0);
        if (account.outcome == RateOutcome::Undefined) {
            err << QStringLiteral("The rate of return of %1 is undefined.").arg(name) << Qt::endl;
            return kCliFailed;
        }
        // The payback period becomes a double only so that orNull can turn a missing payback into
        // null.
        const std::optional<double> payback =
            account.payback ? std::optional<double>(*account.payback) : std::nullopt;
        QString message = rateMessage(account);
        // The excess is appended to the message here, while the window shows it in a label of its
        // own.
        if (account.outcome == RateOutcome::OutlayExceeds) {
            message += QLatin1Char(' ') + plainNumberText(account.excess);
        }
        if (args->json) {
            accounts.append(
                QJsonObject{{QStringLiteral("field"), name},
                            {QStringLiteral("pv"), account.presentValue},
                            {QStringLiteral("payback"), orNull(payback)},
                            {QStringLiteral("irr_percent"), orNull(irrPercent(account))},
                            {QStringLiteral("message"), message}});
            continue;
        }
        out << name << Qt::endl
            << "  pv: " << plainNumberText(account.presentValue) << Qt::endl
            << "  payback: " << plainOrNone(payback) << Qt::endl
            << "  irr_percent: " << plainOrNone(irrPercent(account)) << Qt::endl
            << "  message: " << message << Qt::endl;
    }
    if (args->json) {
        writeJson(out, {{QStringLiteral("accounts"), accounts}});
    }
    return kCliDone;
}

}  // namespace vorn
