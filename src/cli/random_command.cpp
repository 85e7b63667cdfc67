/*
 * Registers the random command and runs it. runRandom checks the size, range, seed and start
 * options, then seeds a UniformSequence. It hands a RandomRequest to drawRandomSets, whose sets go
 * out through writeNumberSets. Whether --seed was given decides the sequence: with it, the
 * sequence is built from that value, so runs repeat; without it, the default-constructed sequence
 * is used. Caps on --sets, on --numbers and on their product keep the output within
 * FlexGrid::kMaxCells.
 */
#include <QTextStream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/number_sets.h"
#include "tools/random/random_sets.h"
#include "workspace/flex_grid.h"
#include "workspace/uniform_sequence.h"

namespace vorn::cli {

namespace {

int runRandom(Invocation& invocation) {
    // --sets and --numbers are each capped at kMaxCells on their own here; their product is
    // checked further down.
    const std::optional<qint64> sets =
        invocation.wholeNumber(QStringLiteral("sets"), 0, FlexGrid::kMaxCells);
    const std::optional<qint64> numbers =
        invocation.wholeNumber(QStringLiteral("numbers"), 0, FlexGrid::kMaxCells);
    const std::optional<double> low = invocation.number(QStringLiteral("low"));
    const std::optional<double> high = invocation.number(QStringLiteral("high"));
    // --start falls back to 1.0 when it is not given, matching the "(1)" in its option text.
    const std::optional<double> start = invocation.number(QStringLiteral("start"), 1.0);
    // Without --seed this is 0 only so the nullopt check below passes. The sequence is chosen by
    // isSet again, so that 0 never reaches UniformSequence. An explicit --seed 0 is accepted and
    // does seed it.
    const std::optional<qint64> seed =
        invocation.isSet(QStringLiteral("seed"))
            ? invocation.wholeNumber(QStringLiteral("seed"), -kMostWholeNumber, kMostWholeNumber)
            : std::optional<qint64>(0);
    if (!sets || !numbers || !low || !high || !start || !seed) {
        return invocation.status();
    }
    // The window's starting seed of 0 or below makes the generator give one value over and over
    // (its design's rule); a script asking for random numbers never wants that.
    if (!(*start > 0.0)) {
        // The test is written as !(start > 0), so a NaN start, which compares false, is refused
        // along with 0 and negatives.
        return invocation.misused(
            QStringLiteral("--start must be above 0: at 0 or below every number is the same"));
    }
    // As many numbers as a grid holds, so the output stays within what can be loaded again.
    if (static_cast<double>(*sets) * static_cast<double>(*numbers) >
        static_cast<double>(FlexGrid::kMaxCells)) {
        // The product is formed in double so that a large S times N cannot overflow qint64. For
        // example, S = N = kMaxCells passes each separate cap but is refused here.
        return invocation.misused(
            QStringLiteral("--sets times --numbers may be at most %1").arg(FlexGrid::kMaxCells));
    }
    // The same --seed gives the same sets; without one they differ from run to run.
    UniformSequence sequence = invocation.isSet(QStringLiteral("seed"))
                                   ? UniformSequence(static_cast<quint64>(*seed))
                                   : UniformSequence();
    // sets and numbers travel as doubles in the request; LOW and HIGH go in exactly as read, and
    // the flooring and absolute values the help describes are left to the draw.
    const RandomRequest request{static_cast<double>(*sets), static_cast<double>(*numbers), *low,
                                *high, *start};
    // nullopt is the only failure mapped here. It means a set, read as one number in base |HIGH -
    // LOW| + 1, would not fit in a double.
    const std::optional<RandomSets> drawn = drawRandomSets(request, sequence);
    if (!drawn) {
        return invocation.misused(QStringLiteral(
            "a set read as one number in base |HIGH - LOW| + 1 is too large for a double: ask for "
            "fewer --numbers or a narrower range"));
    }
    writeNumberSets(invocation, *drawn);
    return kDone;
}

}  // namespace

// seed and start are the only optional options. Any whole number seeds a repeatable run, including
// 0 and negative ones, and start must end up above 0.
const CommandSpec& randomCommand() {
    static const CommandSpec command{
        QStringLiteral("random"),
        QString(),
        QStringLiteral("sets of random whole numbers"),
        QStringLiteral(
            "Draws --sets sets of --numbers whole numbers as the random sets window does: each\n"
            "floor((H - L) x) + L with L = |floor(LOW)|, H = |floor(HIGH)| and x a uniform value\n"
            "shifted by START / 100000, so from L up to H - 1. The same --seed gives the same\n"
            "sets on every run and every machine; without --seed they differ from run to run.\n"
            "Plain output: one set a line, its numbers separated by tabs.\n"
            "\nJSON: {\"sets\": [[...], ...]}, one list of numbers for each set.\n"),
        {{QStringLiteral("sets"), QStringLiteral("S"),
          QStringLiteral("how many sets, a whole number from 0 (required)")},
         {QStringLiteral("numbers"), QStringLiteral("N"),
          QStringLiteral("how many numbers in each set, from 0 (required)")},
         {QStringLiteral("low"), QStringLiteral("LOW"),
          QStringLiteral("the lowest number of the range (required)")},
         {QStringLiteral("high"), QStringLiteral("HIGH"),
          QStringLiteral("the highest number of the range (required)")},
         {QStringLiteral("seed"), QStringLiteral("SEED"),
          QStringLiteral("any whole number (0 and negative ones too): repeats the sets exactly")},
         {QStringLiteral("start"), QStringLiteral("START"),
          QStringLiteral("the window's \"Starting Seed\", an offset above 0 (1)")}},
        0,
        0,
        runRandom};
    return command;
}

}  // namespace vorn::cli
