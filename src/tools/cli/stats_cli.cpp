/*
 * Runs tabrix-cli's four statistics commands. runStatsCommand looks up the command in a static
 * table, parses --json and --help with QCommandLineParser, and reads the file so that it holds
 * only the named fields. It then dispatches through a name-keyed map to one run function. Each
 * runner passes ColumnCells views of the chosen columns to the shared computation (summarize,
 * correlate, tTests or oneWayAnova). It turns any DataProblem into a one-line message through
 * badData; otherwise it writes either one compact JSON document or aligned text built with Block
 * and writeTable. The integer each function returns is the process exit status.
 */
#include "tools/cli/stats_cli.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "tools/anova/one_way_anova.h"
#include "tools/cli/data_file.h"
#include "tools/correlation/correlation_matrix.h"
#include "tools/summary/summary_statistics.h"
#include "tools/ttest/two_sample_t.h"
#include "workspace/number_text.h"

namespace vorn::stats {

namespace {

// Exit statuses, returned unchanged by runStatsCommand and the runners; they match the numbers
// printed by commandHelp.
constexpr int kDone = 0;
constexpr int kBadData = 1;
constexpr int kMisused = 2;

// Masks for formatMask. The mean mask serves most summary figures and the t-test means. The moment
// mask, with one '#' fewer, serves the moments, the standardized skewness and kurtosis, and the
// t-test standard deviations.
const QString kMean3 = QStringLiteral("########.000");
const QString kMoment3 = QStringLiteral("#######.000");

// One statistics command. minimumFields is how many FIELD arguments runStatsCommand requires after
// FILE; summary feeds the program-wide usage line and details feeds the command's own help.
struct Command {
    QString name;
    int minimumFields;
    QString summary;
    QString details;
};

// Built once as a function-local static, so the pointers findCommand hands out stay valid for the
// life of the program. The names here must match the keys of the runners map in runStatsCommand,
// or runners.at throws.
const std::vector<Command>& commands() {
    static const std::vector<Command> list{
        {QStringLiteral("stats"), 1, QStringLiteral("summary statistics of each field"),
         QStringLiteral(
             "The sixteen measures of the summary window for each FIELD; every record of the\n"
             "field must hold a number. With --json: an object with the keys field, n, mean,\n"
             "geomean, harmean, median, variance, sd, probable_error, min, max, range,\n"
             "pearson_skew, m3, m4, skew_std, kurt_std (null where a measure cannot be\n"
             "computed); several fields give an array of such objects.\n")},
        {QStringLiteral("corr"), 2, QStringLiteral("Pearson's r for every pair of the fields"),
         QStringLiteral(
             "The correlation matrix of the FIELDs, judged at df = records - 2: * marks |r|\n"
             "beyond the 95% critical value, ** beyond the 99% one. With --json: fields, n, df,\n"
             "r and p (k x k, two-tailed p, 0 on the diagonal), critical95, critical99.\n")},
        {QStringLiteral("ttest"), 2, QStringLiteral("pooled two-sample t for every pair"),
         QStringLiteral(
             "For every pair of FIELDs the pooled Student t, its degrees of freedom and its\n"
             "two-tailed probability (alpha). A field's values end at its first empty cell.\n"
             "With --json: fields, n, mean, sd (lists) and pairs, a list of {a, b, t, df, p}\n"
             "with a < b the 1-based positions of the fields on the command line.\n")},
        {QStringLiteral("anova"), 2, QStringLiteral("one-way ANOVA with Tukey's HSD"),
         QStringLiteral(
             "One group per FIELD (two or more; a group's values end at its first empty cell):\n"
             "sums of squares, F and its probability, Tukey's HSD at .05 and .01 (Tukey-Kramer\n"
             "for each pair when the groups differ in size). With --json: fields, n, mean\n"
             "(lists), ss_between, ss_within, df_between, df_within, ms_between, ms_within, f,\n"
             "p, q05, q01 and pairs, a list of {a, b, diff, hsd05, hsd01, p} with p the\n"
             "Tukey-adjusted probability of the pair.\n")},
    };
    return list;
}

// Linear search by exact, case-sensitive name. Any other name gives nullptr, which isStatsCommand
// reports as false and runStatsCommand as bad usage.
const Command* findCommand(const QString& name) {
    for (const Command& command : commands()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

// %2 adds a second FIELD for commands needing at least two, so corr's usage reads 'FILE FIELD
// FIELD...' while stats's reads 'FILE FIELD...'.
QString commandHelp(const Command& command) {
    return QStringLiteral(
               "usage: tabrix-cli %1 [--json] FILE FIELD%2...\n\n%3\n"
               "FILE   a tabrix database file or delimited text (told apart by content)\n"
               "FIELD  a field identifier, or a field number counted from 1\n"
               "--json one JSON object with every figure at full precision\n"
               "Exit status: 0 done, 1 bad data, 2 bad usage.\n")
        .arg(command.name, command.minimumFields > 1 ? QStringLiteral(" FIELD") : QString(),
             command.details);
}

// JSON has no NaN or infinity, so a non-finite result becomes null.
QJsonValue number(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// An empty optional also becomes null, the same as a non-finite value.
QJsonValue number(const std::optional<double>& value) {
    return value ? number(*value) : QJsonValue(QJsonValue::Null);
}

QJsonArray strings(const QStringList& list) {
    QJsonArray array;
    for (const QString& s : list) {
        array.append(s);
    }
    return array;
}

// Applies f to each item in vector order; nested calls build the k x k matrices of runCorrelation.
template <typename T, typename F>
QJsonArray mapped(const std::vector<T>& items, F&& f) {
    QJsonArray array;
    for (const T& item : items) {
        array.append(f(item));
    }
    return array;
}

// Rows of a label and a value, the values lined up.
class Block {
public:
    void row(const QString& label, const QString& value) { rows_.push_back({label, value}); }
    // Two passes: the longest label fixes the width, then every label is padded to that width plus
    // two spaces. With the labels 'Median' (6) and 'Range' (5), every value starts 8 characters
    // after the indent.
    void write(QTextStream& out) const {
        qsizetype width = 0;
        for (const auto& [label, value] : rows_) {
            width = std::max(width, label.size());
        }
        for (const auto& [label, value] : rows_) {
            out << "  " << label.leftJustified(width + 2) << value << '\n';
        }
    }

private:
    std::vector<std::pair<QString, QString>> rows_;
};

// A table of right-aligned columns, the first left-aligned.
void writeTable(QTextStream& out, const std::vector<QStringList>& rows) {
    // The first pass gives each column the width of its longest cell over all rows. The vector
    // grows when a later row has more cells, so rows may differ in length, as the ANOVA's Within
    // Groups row does without F and Alpha.
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows) {
        widths.resize(std::max(widths.size(), static_cast<std::size_t>(row.size())), 0);
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], row[c].size());
        }
    }
    for (const QStringList& row : rows) {
        out << "  ";
        for (qsizetype c = 0; c < row.size(); ++c) {
            const auto width = widths[static_cast<std::size_t>(c)];
            // The first column is padded on the right. The others are padded on the left to their
            // width plus two, which makes the gap between columns. A row shorter than the widest
            // simply stops early.
            out << (c == 0 ? row[c].leftJustified(width) : row[c].rightJustified(width + 2));
        }
        out << '\n';
    }
}

// A missing value prints as '-', unlike orX in runStats.
QString shown(const std::optional<double>& value, const QString& mask) {
    return value ? formatMask(*value, mask) : QStringLiteral("-");
}

// ---- The four computations -------------------------------------------------------------------

struct Selection {
    // fields and columns are parallel: fields[i] is the identifier of matrix column columns[i],
    // and i is the field index a DataProblem carries.
    QString fileName;
    DataFile file;
    QStringList fields;
    std::vector<int> columns;
};

// Writes 'file: problem', with describeProblem resolving the problem's field index against
// selection.fields, and returns status 1.
int badData(QTextStream& err, const Selection& selection, const DataProblem& problem) {
    err << selection.fileName << ": " << describeProblem(problem, selection.fields) << '\n';
    return kBadData;
}

// Fields are summarised one at a time and the first bad field stops the command. In plain mode the
// blocks of earlier fields have already been written; in JSON mode nothing reaches out.
int runStats(const Selection& s, bool json, QTextStream& out, QTextStream& err) {
    QJsonArray objects;
    for (std::size_t i = 0; i < s.columns.size(); ++i) {
        SummaryRequest request{s.fields[static_cast<qsizetype>(i)],
                               ColumnCells(s.file.matrix, s.columns[i])};
        const SummaryOutcome outcome = summarize(request, false);
        if (outcome.problem) {
            DataProblem problem = *outcome.problem;
            // summarize sees only one field, so the problem's field index is set to this field's
            // position in the selection before the message is built.
            problem.field = static_cast<int>(i);
            return badData(err, s, problem);
        }
        const SummaryResult& r = outcome.result;
        // A field with no values is reported as NoRecords instead of getting a block of figures.
        if (r.n == 0) {
            return badData(err, s, DataProblem::of(DataProblem::Kind::NoRecords));
        }
        if (json) {
            QJsonObject o;
            o[QStringLiteral("field")] = request.field;
            o[QStringLiteral("n")] = r.n;
            o[QStringLiteral("mean")] = number(r.mean);
            o[QStringLiteral("geomean")] = number(r.geometricMean);
            o[QStringLiteral("harmean")] = number(r.harmonicMean);
            o[QStringLiteral("median")] = number(r.median);
            o[QStringLiteral("variance")] = number(r.variance);
            o[QStringLiteral("sd")] = number(r.sd);
            o[QStringLiteral("probable_error")] = number(r.probableError);
            o[QStringLiteral("min")] = number(r.min);
            o[QStringLiteral("max")] = number(r.max);
            o[QStringLiteral("range")] = number(r.range);
            o[QStringLiteral("pearson_skew")] = number(r.pearsonSkewness);
            o[QStringLiteral("m3")] = number(r.m3);
            o[QStringLiteral("m4")] = number(r.m4);
            o[QStringLiteral("skew_std")] = number(r.skewness);
            o[QStringLiteral("kurt_std")] = number(r.kurtosis);
            objects.append(o);
            continue;
        }
        // An absent geometric or harmonic mean prints as XXXXX, not as the '-' that shown gives.
        const auto orX = [](const std::optional<double>& v) {
            return v ? formatMask(*v, kMean3) : QStringLiteral("XXXXX");
        };
        out << "Summary statistics of \"" << request.field << "\" (" << s.fileName << ")\n";
        Block block;
        block.row(QStringLiteral("Number of Data Points"), QString::number(r.n));
        block.row(QStringLiteral("Arithmetic Mean"), shown(r.mean, kMean3));
        block.row(QStringLiteral("Geometric Mean"), orX(r.geometricMean));
        block.row(QStringLiteral("Harmonic Mean"), orX(r.harmonicMean));
        // The median is written by plainNumberText without a mask; when it is absent, the row
        // keeps its label with an empty value.
        block.row(QStringLiteral("Median"), r.median ? plainNumberText(*r.median) : QString());
        block.row(QStringLiteral("Variance"), shown(r.variance, kMean3));
        block.row(QStringLiteral("Standard Deviation"), shown(r.sd, kMean3));
        block.row(QStringLiteral("Probable Error"), shown(r.probableError, kMean3));
        block.row(QStringLiteral("Smallest Element"), shown(r.min, kMean3));
        block.row(QStringLiteral("Largest Element"), shown(r.max, kMean3));
        block.row(QStringLiteral("Range"), shown(r.range, kMean3));
        block.row(QStringLiteral("Pearsonian Skewness:"), shown(r.pearsonSkewness, kMean3));
        block.row(QStringLiteral("3rd Moment"), shown(r.m3, kMoment3));
        block.row(QStringLiteral("Sk-Standardized"), shown(r.skewness, kMoment3));
        block.row(QStringLiteral("Fourth Moment-Kurtosis"), shown(r.m4, kMoment3));
        block.row(QStringLiteral("KU-Standarized"), shown(r.kurtosis, kMoment3));
        block.write(out);
        out << '\n';
    }
    if (json) {
        // One field gives a bare object and several fields give an array of objects, as the stats
        // help text states.
        out << (objects.size() == 1
                    ? QJsonDocument(objects.first().toObject()).toJson(QJsonDocument::Compact)
                    : QJsonDocument(objects).toJson(QJsonDocument::Compact))
            << '\n';
    }
    return kDone;
}

// One view over a selected matrix column per field, in selection order, for the multi-field
// computations.
std::vector<ColumnCells> columnsOf(const Selection& s) {
    std::vector<ColumnCells> columns;
    for (const int c : s.columns) {
        columns.emplace_back(s.file.matrix, c);
    }
    return columns;
}

int runCorrelation(const Selection& s, bool json, QTextStream& out, QTextStream& err) {
    // correlate would also report NoRecords for zero records; checking the file first gives the
    // same message without building any columns.
    if (s.file.records() == 0) {
        return badData(err, s, DataProblem::of(DataProblem::Kind::NoRecords));
    }
    const CorrelationOutcome outcome = correlate({s.fields, columnsOf(s)});
    if (outcome.problem) {
        return badData(err, s, *outcome.problem);
    }
    const CorrelationResult& r = outcome.result;
    // Converts a matrix row by row; non-finite entries, such as p when df < 1, become null.
    const auto matrix = [](const std::vector<std::vector<double>>& m) {
        return mapped(m, [](const std::vector<double>& row) {
            return mapped(row, [](double v) { return number(v); });
        });
    };
    if (json) {
        QJsonObject o;
        o[QStringLiteral("fields")] = strings(s.fields);
        o[QStringLiteral("n")] = r.n;
        o[QStringLiteral("df")] = r.df;
        o[QStringLiteral("r")] = matrix(r.r);
        o[QStringLiteral("p")] = matrix(r.p);
        o[QStringLiteral("critical95")] = number(r.critical95);
        o[QStringLiteral("critical99")] = number(r.critical99);
        out << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        return kDone;
    }
    out << "Pearson r (" << s.fileName << ", " << r.n << " records, df " << r.df << ")\n";
    std::vector<QStringList> rows{QStringList{QString()} + s.fields};
    for (std::size_t a = 0; a < r.r.size(); ++a) {
        QStringList row{s.fields[static_cast<qsizetype>(a)]};
        for (std::size_t b = 0; b < r.r.size(); ++b) {
            const double p = r.p[a][b];
            // The mark follows the two-tailed p. There is none on the diagonal or when p is above
            // .05 or NaN, because the negated comparison catches NaN. p = .03 gives '* ' and p =
            // .004 gives '**'. Every mark is two characters, which keeps the columns aligned.
            const QString mark = a == b || !(p <= 0.05) ? QStringLiteral("  ")
                                 : p <= 0.01            ? QStringLiteral("**")
                                                        : QStringLiteral("* ");
            row << formatMask(r.r[a][b], QStringLiteral("#.0000")) + mark;
        }
        rows.push_back(row);
    }
    writeTable(out, rows);
    // With df below 1 the critical values are NaN, so a sentence replaces them.
    if (r.df >= 1) {
        out << "  critical |r|: " << formatMask(r.critical95, QStringLiteral("#.0000"))
            << " at 95% (*), " << formatMask(r.critical99, QStringLiteral("#.0000"))
            << " at 99% (**)\n\n";
    } else {
        out << "  two records leave no degrees of freedom: significance cannot be judged\n\n";
    }
    return kDone;
}

int runTTests(const Selection& s, bool json, QTextStream& out, QTextStream& err) {
    const TTestOutcome outcome = tTests({s.fields, columnsOf(s)});
    if (outcome.problem) {
        return badData(err, s, *outcome.problem);
    }
    const TTestResult& r = outcome.result;
    if (json) {
        QJsonObject o;
        o[QStringLiteral("fields")] = strings(s.fields);
        o[QStringLiteral("n")] = mapped(r.fields, [](const TTestField& f) { return f.n; });
        o[QStringLiteral("mean")] =
            mapped(r.fields, [](const TTestField& f) { return number(f.mean); });
        o[QStringLiteral("sd")] =
            mapped(r.fields, [](const TTestField& f) { return number(f.sd); });
        o[QStringLiteral("pairs")] = mapped(r.pairs, [](const TTestPair& p) {
            // a and b are 0-based in the result and index s.fields directly in the text table; the
            // JSON shifts them to the 1-based command-line positions, so the first two fields form
            // {a: 1, b: 2}.
            return QJsonObject{{QStringLiteral("a"), p.a + 1},
                               {QStringLiteral("b"), p.b + 1},
                               {QStringLiteral("t"), number(p.t)},
                               {QStringLiteral("df"), p.df},
                               {QStringLiteral("p"), number(p.p)}};
        });
        out << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        return kDone;
    }
    out << "Two-sample t-tests (" << s.fileName << ")\n";
    std::vector<QStringList> rows{{QStringLiteral("Variable"), QStringLiteral("N"),
                                   QStringLiteral("Mean"), QStringLiteral("Standard Deviation")}};
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
        rows.push_back({s.fields[static_cast<qsizetype>(i)], QString::number(r.fields[i].n),
                        formatMask(r.fields[i].mean, kMean3),
                        formatMask(r.fields[i].sd, kMoment3)});
    }
    writeTable(out, rows);
    out << '\n';
    rows = {{QStringLiteral("Pair"), QStringLiteral("t-Computed"), QStringLiteral("df"),
             QStringLiteral("Alpha Computed")}};
    for (const TTestPair& p : r.pairs) {
        rows.push_back({s.fields[p.a] + QStringLiteral(" - ") + s.fields[p.b],
                        formatMask(p.t, QStringLiteral("##.00")), plainNumberText(p.df),
                        formatMask(p.p, QStringLiteral("##.00"))});
    }
    writeTable(out, rows);
    out << '\n';
    return kDone;
}

int runAnova(const Selection& s, bool json, QTextStream& out, QTextStream& err) {
    const AnovaOutcome outcome = oneWayAnova({s.fields, columnsOf(s), true});
    if (outcome.problem) {
        return badData(err, s, *outcome.problem);
    }
    const AnovaResult& r = outcome.result;
    if (json) {
        QJsonObject o;
        o[QStringLiteral("fields")] = strings(s.fields);
        o[QStringLiteral("n")] = mapped(r.n, [](int n) { return n; });
        o[QStringLiteral("mean")] = mapped(r.mean, [](double m) { return number(m); });
        o[QStringLiteral("ss_between")] = number(r.ssBetween);
        o[QStringLiteral("ss_within")] = number(r.ssWithin);
        o[QStringLiteral("df_between")] = r.dfBetween;
        o[QStringLiteral("df_within")] = r.dfWithin;
        o[QStringLiteral("ms_between")] = number(r.msBetween);
        o[QStringLiteral("ms_within")] = number(r.msWithin);
        o[QStringLiteral("f")] = number(r.f);
        o[QStringLiteral("p")] = number(r.p);
        o[QStringLiteral("q05")] = number(r.q05);
        o[QStringLiteral("q01")] = number(r.q01);
        o[QStringLiteral("pairs")] = mapped(r.pairs, [](const AnovaPair& p) {
            return QJsonObject{{QStringLiteral("a"), p.a + 1},
                               {QStringLiteral("b"), p.b + 1},
                               {QStringLiteral("diff"), number(p.diff)},
                               {QStringLiteral("hsd05"), number(p.hsd05)},
                               {QStringLiteral("hsd01"), number(p.hsd01)},
                               {QStringLiteral("p"), number(p.p)}};
        });
        out << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        return kDone;
    }
    out << "One-way ANOVA (" << s.fileName << ")\n";
    std::vector<QStringList> rows{
        {QStringLiteral("Variable"), QStringLiteral("N"), QStringLiteral("Mean")}};
    for (std::size_t g = 0; g < r.n.size(); ++g) {
        rows.push_back({s.fields[static_cast<qsizetype>(g)], QString::number(r.n[g]),
                        formatMask(r.mean[g], QStringLiteral("####.00"))});
    }
    writeTable(out, rows);
    out << '\n';
    // The Within Groups row has only four cells, because F and Alpha belong to Between Groups;
    // writeTable leaves the rest of the shorter row empty.
    writeTable(out,
               {{QStringLiteral("Source of Variance"), QStringLiteral("SS"), QStringLiteral("df"),
                 QStringLiteral("MS"), QStringLiteral("F"), QStringLiteral("Alpha")},
                {QStringLiteral("Between Groups"), formatMask(r.ssBetween, u"######.00"),
                 QString::number(r.dfBetween), formatMask(r.msBetween, u"#####.00"),
                 formatMask(r.f, u"###.00"), formatMask(r.p, u"#.000000")},
                {QStringLiteral("Within Groups"), formatMask(r.ssWithin, u"######.00"),
                 QString::number(r.dfWithin), formatMask(r.msWithin, u"#####.00")}});
    // These HSD values are single figures for each level; the pair rows below carry each pair's
    // own HSD, which differ when group sizes differ, per the help text.
    out << "\n  HSD(.05)=" << formatMask(r.hsd05, u"#####.00")
        << "   HSD(.01)=" << formatMask(r.hsd01, u"#####.00") << '\n';
    rows = {{QStringLiteral("Pair"), QStringLiteral("Difference"), QStringLiteral("HSD(.05)"),
             QStringLiteral("HSD(.01)"), QStringLiteral("Tukey p")}};
    for (const AnovaPair& p : r.pairs) {
        rows.push_back({s.fields[p.a] + QStringLiteral(" - ") + s.fields[p.b],
                        formatMask(p.diff, u"#####.00"), formatMask(p.hsd05, u"#####.00"),
                        formatMask(p.hsd01, u"#####.00"), formatMask(p.p, u"#.000000")});
    }
    writeTable(out, rows);
    out << '\n';
    return kDone;
}

}  // namespace

// True exactly for the names in commands().
bool isStatsCommand(const QString& name) {
    return findCommand(name) != nullptr;
}

// One usage line per command. leftJustified(5) pads corr to the length of the other names so the
// summaries line up.
QString statsCommandsUsage() {
    QString usage;
    for (const Command& command : commands()) {
        usage += QStringLiteral("       tabrix-cli %1 [--json] FILE FIELD...    %2\n")
                     .arg(command.name.leftJustified(5), command.summary);
    }
    return usage;
}

int runStatsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // value(0) returns an empty string for an empty list, so no arguments at all also end as bad
    // usage.
    const Command* command = findCommand(arguments.value(0));
    if (!command) {
        return kMisused;
    }
    QCommandLineParser parser;
    // Makes single-dash words such as -json parse as the long options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(json);
    parser.addOption(help);
    QStringList withProgram = arguments;
    // QCommandLineParser::parse treats the first element as the program name and skips it; putting
    // the program name there keeps the command name out of the positional arguments.
    withProgram[0] = QStringLiteral("tabrix-cli");
    if (!parser.parse(withProgram)) {
        err << "tabrix-cli " << command->name << ": " << parser.errorText() << '\n'
            << commandHelp(*command);
        return kMisused;
    }
    if (parser.isSet(help)) {
        out << commandHelp(*command);
        return kDone;
    }
    const QStringList positional = parser.positionalArguments();
    // Needs FILE plus minimumFields fields. corr with one field gives 'at least 2 field(s)
    // needed', and no positional arguments give 'no file given'.
    if (positional.size() < 1 + command->minimumFields) {
        err << "tabrix-cli " << command->name << ": "
            << (positional.isEmpty()
                    ? QStringLiteral("no file given")
                    : QStringLiteral("at least %1 field(s) needed").arg(command->minimumFields))
            << '\n'
            << commandHelp(*command);
        return kMisused;
    }
    Selection selection;
    selection.fileName = positional.front();
    QString problem;
    FieldPick pick{positional.mid(1), {}};
    std::optional<DataFile> file = readDataFile(selection.fileName, problem, &pick);
    // A field-naming problem is checked before the read result and counts as bad usage (2); a file
    // that cannot be read counts as bad data (1).
    if (!pick.problem.isEmpty()) {
        err << selection.fileName << ": " << pick.problem << '\n';
        return kMisused;
    }
    if (!file) {
        err << selection.fileName << ": " << problem << '\n';
        return kBadData;
    }
    selection.file = std::move(*file);
    // The file holds the picked fields only, in the order named.
    for (int column = 1; column <= selection.file.fields(); ++column) {
        // Matrix columns start at 1, because column 0 holds the record identifiers.
        selection.columns.push_back(column);
        selection.fields << selection.file.fieldId(column);
    }
    const bool asJson = parser.isSet(json);
    using Runner = std::function<int(const Selection&, bool, QTextStream&, QTextStream&)>;
    // Static, so it is built on the first call. Every name in commands() has an entry, so at()
    // finds a runner for any command findCommand accepted.
    static const std::map<QString, Runner> runners{{QStringLiteral("stats"), runStats},
                                                   {QStringLiteral("corr"), runCorrelation},
                                                   {QStringLiteral("ttest"), runTTests},
                                                   {QStringLiteral("anova"), runAnova}};
    return runners.at(command->name)(selection, asJson, out, err);
}

}  // namespace vorn::stats
