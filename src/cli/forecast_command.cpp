/*
 * The forecast command reads the smoothing constant and three starting coefficients as options and
 * refuses any alpha outside the open interval from 0 to 1. It then lets runOnEachField walk the
 * named fields. For each field the lambda turns every record into a number, smooths the series
 * with merlinSmooth and makes both forms of the result: a block of plain lines and a JSON object
 * with the same figures. runOnEachField decides which form is written.
 */
#include <QTextStream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/field_input.h"
#include "cli/json_output.h"
#include "tools/merlin/merlin_forecast.h"
#include "workspace/number_text.h"

namespace vorn::cli {

namespace {

// Numbers joined by single spaces, each in plainNumberText; an empty series gives an empty string.
QString joined(const std::vector<double>& values) {
    QStringList texts;
    for (double v : values) {
        texts << plainNumberText(v);
    }
    return texts.join(QLatin1Char(' '));
}

// jsonNumber turns any non-finite figure into null; the keys are the ones the help lists.
QJsonObject forecastJson(const QString& field, const MerlinForecast& f) {
    const auto numbers = [](const std::vector<double>& values) {
        return jsonArray(values, [](double v) { return jsonNumber(v); });
    };
    return {{QStringLiteral("field"), field},
            {QStringLiteral("smoothed"), numbers(f.smoothed)},
            {QStringLiteral("level"), jsonNumber(f.final.a)},
            {QStringLiteral("trend"), jsonNumber(f.final.b)},
            {QStringLiteral("curvature"), jsonNumber(f.final.c)},
            {QStringLiteral("forecast"), numbers(f.forecast)},
            {QStringLiteral("mad"), jsonNumber(f.mad)},
            {QStringLiteral("mse"), jsonNumber(f.mse)}};
}

// One unindented line with the field identifier, then one indented line per figure, such as "
// level: 12.5".
void writeForecast(QTextStream& out, const QString& field, const MerlinForecast& f) {
    out << field << '\n'
        << "  smoothed: " << joined(f.smoothed) << '\n'
        << "  level: " << plainNumberText(f.final.a) << '\n'
        << "  trend: " << plainNumberText(f.final.b) << '\n'
        << "  curvature: " << plainNumberText(f.final.c) << '\n'
        << "  forecast: " << joined(f.forecast) << '\n'
        << "  mad: " << plainNumberText(f.mad) << '\n'
        << "  mse: " << plainNumberText(f.mse) << '\n';
}

// Each number call reports a malformed value itself and gives nothing, so only the status is
// returned here.
int runForecast(Invocation& invocation) {
    const std::optional<double> alpha = invocation.number(QStringLiteral("alpha"), 0.3);
    const std::optional<double> a = invocation.number(QStringLiteral("level"), 0.0);
    const std::optional<double> b = invocation.number(QStringLiteral("trend"), 0.0);
    const std::optional<double> c = invocation.number(QStringLiteral("curvature"), 0.0);
    if (!alpha || !a || !b || !c) {
        return invocation.status();
    }
    // Written as a negation so NaN fails too, since every comparison with it is false. 0 and 1 are
    // refused as well: --alpha 1 is misuse, --alpha 0.99 is accepted.
    if (!(*alpha > 0.0 && *alpha < 1.0)) {
        return invocation.misused(QStringLiteral("--alpha must lie between 0 and 1"));
    }
    // The same starting coefficients and alpha go to every field; nothing carries over from one
    // field to the next.
    const MerlinCoefficients start{*a, *b, *c};
    return runOnEachField(
        invocation, QStringLiteral("forecasts"),
        [&](const FieldInput& input, int field, QTextStream& plain) -> std::optional<QJsonObject> {
            stats::DataProblem problem;
            const std::optional<std::vector<double>> x = input.numbers(field, problem);
            // One non-number cell fails the whole command, and no field's output is written.
            if (!x) {
                input.badData(invocation, problem);
                return std::nullopt;
            }
            const MerlinForecast f = merlinSmooth(*x, start, *alpha);
            writeForecast(plain, input.fields[field], f);
            return forecastJson(input.fields[field], f);
        });
}

}  // namespace

// At least two arguments, FILE and one FIELD, and any number of further fields.
const CommandSpec& forecastCommand() {
    static const CommandSpec command{
        QStringLiteral("forecast"),
        QStringLiteral("FILE FIELD..."),
        QStringLiteral("Merlin's triple exponential smoothing of each field"),
        QStringLiteral(
            "Smooths each FIELD as a time series, one period a record, on the model\n"
            "A + B*T + C*T^2/2, as the Merlin window does, and forecasts n - 1 periods; every\n"
            "record must hold a number. A, B and C start from --level, --trend and\n"
            "--curvature, or, when all three are 0, from the first three records.\n") +
            fileAndFieldsHelp() +
            QStringLiteral(
                "\nJSON: {\"forecasts\": [...]}, one object for each FIELD with the keys field,\n"
                "smoothed (the one-step forecast of every period), level, trend, curvature (the\n"
                "final A, B and C), forecast (periods n + 1 .. 2n - 1), mad, mse.\n"),
        {{QStringLiteral("alpha"), QStringLiteral("ALPHA"),
          QStringLiteral("the smoothing constant, above 0 and below 1 (0.3)")},
         {QStringLiteral("level"), QStringLiteral("A"), QStringLiteral("A to start from (0)")},
         {QStringLiteral("trend"), QStringLiteral("B"), QStringLiteral("B to start from (0)")},
         {QStringLiteral("curvature"), QStringLiteral("C"), QStringLiteral("C to start from (0)")}},
        2,
        CommandSpec::kAnyNumber,
        runForecast};
    return command;
}

}  // namespace vorn::cli
