/*
 * Runs the command-line forecast. It checks the options, reads a native matrix file, reads each
 * record of one field as a number, smooths the series with merlinSmooth and writes the results as
 * JSON or as labelled lines. Bad usage returns kCliMisused. Any unusable option, file, field or
 * record writes a message to err and returns kCliFailed. Unlike the window, the command has no
 * record limit.
 */
#include "tools/merlin/forecast_cli.h"

#include <QJsonArray>
#include <QTextStream>

#include "tools/merlin/merlin_forecast.h"
#include "tools/tool_cli.h"
#include "workspace/number_text.h"

namespace vorn {

namespace {

QJsonArray toJson(const std::vector<double>& values) {
    QJsonArray array;
    for (double v : values) {
        array.append(v);
    }
    return array;
}

QString joined(const std::vector<double>& values) {
    QStringList texts;
    for (double v : values) {
        texts << plainNumberText(v);
    }
    return texts.join(QLatin1Char(' '));
}

}  // namespace

int runForecastCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const std::optional<ToolArguments> args = parseToolArguments(
        arguments,
        {QStringLiteral("alpha"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Exactly two positional arguments are required: the file and the field.
    if (!args || args->positional.size() != 2) {
        return kCliMisused;
    }
    // With the defaults A, B and C are all 0, so merlinSmooth fits its own start from the first
    // three records. An empty result for any option counts as a bad number.
    const std::optional<double> alpha = args->number(QStringLiteral("alpha"), 0.3);
    const std::optional<double> a = args->number(QStringLiteral("a"), 0.0);
    const std::optional<double> b = args->number(QStringLiteral("b"), 0.0);
    const std::optional<double> c = args->number(QStringLiteral("c"), 0.0);
    // Alpha must lie strictly between 0 and 1, as merlinSmooth requires.
    if (!alpha || !a || !b || !c || *alpha <= 0.0 || *alpha >= 1.0) {
        err << "ALPHA must lie between 0 and 1, and A, B and C must be numbers." << Qt::endl;
        return kCliFailed;
    }
    const std::optional<NativeMatrix> matrix = readMatrixFile(args->positional[0], err);
    if (!matrix) {
        return kCliFailed;
    }
    const std::optional<int> field = findField(*matrix, args->positional[1], err);
    if (!field) {
        return kCliFailed;
    }
    NativeMatrix cells = *matrix;
    std::vector<double> x;
    // Records are numbered from 1 to records, and every one must read as a number.
    for (int r = 1; r <= cells.records; ++r) {
        const std::optional<double> value = readNumber(cells.cell(r, *field));
        if (!value) {
            err << QStringLiteral("Record %1 of the field is not a number.").arg(r) << Qt::endl;
            return kCliFailed;
        }
        x.push_back(*value);
    }
    // merlinSmooth needs at least one period, because its averages divide by the record count.
    if (x.empty()) {
        err << "The field has no records." << Qt::endl;
        return kCliFailed;
    }
    const MerlinForecast f = merlinSmooth(x, {*a, *b, *c}, *alpha);
    // Neither form writes the percentages or the averages.
    if (args->json) {
        writeJson(out, {{QStringLiteral("smoothed"), toJson(f.smoothed)},
                        {QStringLiteral("A"), f.final.a},
                        {QStringLiteral("B"), f.final.b},
                        {QStringLiteral("C"), f.final.c},
                        {QStringLiteral("forecast"), toJson(f.forecast)},
                        {QStringLiteral("mad"), f.mad},
                        {QStringLiteral("mse"), f.mse}});
        return kCliDone;
    }
    // Numbers are written with plainNumberText, not with the window's masks.
    out << "smoothed: " << joined(f.smoothed) << Qt::endl
        << "A: " << plainNumberText(f.final.a) << Qt::endl
        << "B: " << plainNumberText(f.final.b) << Qt::endl
        << "C: " << plainNumberText(f.final.c) << Qt::endl
        << "forecast: " << joined(f.forecast) << Qt::endl
        << "mad: " << plainNumberText(f.mad) << Qt::endl
        << "mse: " << plainNumberText(f.mse) << Qt::endl;
    return kCliDone;
}

}  // namespace vorn
