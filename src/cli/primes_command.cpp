/*
 * Registers the primes command and runs it. runPrimes reads three whole-number options and asks
 * primeSets for rows of consecutive odd primes. It then turns a bad status into a usage message,
 * or prints the rows through writeNumberSets. The CommandSpec, built once in primesCommand, names
 * the options and help text and points at runPrimes as its handler.
 */
#include <QTextStream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/number_sets.h"
#include "tools/primes/prime_sets.h"

namespace vorn::cli {

namespace {

// All three options are read before any is checked, so a failure in one does not stop the others
// being read. On any nullopt the invocation's own status() is the exit code.
int runPrimes(Invocation& invocation) {
    const std::optional<qint64> sets =
        invocation.wholeNumber(QStringLiteral("sets"), 0, kMostWholeNumber);
    const std::optional<qint64> numbers =
        invocation.wholeNumber(QStringLiteral("numbers"), 0, kMostWholeNumber);
    // Only --start may be negative: it ranges from -kMostWholeNumber to kMostWholeNumber, while
    // --sets and --numbers start at 0.
    const std::optional<qint64> start =
        invocation.wholeNumber(QStringLiteral("start"), -kMostWholeNumber, kMostWholeNumber);
    if (!sets || !numbers || !start) {
        return invocation.status();
    }
    const PrimeSets result = primeSets(*sets, *numbers, *start);
    // TooMany is tested before the general non-Ok case so that it gets its own message, which
    // names the (N - 1) x S product the help limits.
    if (result.status == PrimeStatus::TooMany) {
        return invocation.misused(QStringLiteral("Requested number of primes exceeds %1 "
                                                 "((--numbers - 1) x --sets)")
                                      .arg(kMaxPrimes));
    }
    // Every other non-Ok status is reported as the request running past the kPrimeListSize odd
    // primes kept.
    if (result.status != PrimeStatus::Ok) {
        return invocation.misused(
            QStringLiteral("the primes asked for lie beyond the %1 odd primes kept: a smaller "
                           "--start or fewer numbers")
                .arg(kPrimeListSize));
    }
    // writeNumberSets takes rows of doubles, so each row of qint64 primes is copied element by
    // element into a new double row.
    std::vector<std::vector<double>> rows;
    for (const std::vector<qint64>& primes : result.rows) {
        rows.emplace_back(primes.begin(), primes.end());
    }
    writeNumberSets(invocation, rows);
    return kDone;
}

}  // namespace

// The spec is a function-local static, built on the first call and returned by reference, so
// allCommands can hold its address. The two zeros are the fewest and most positional arguments:
// stats uses 2 and kAnyNumber for "FILE FIELD...". So primes takes only options.
const CommandSpec& primesCommand() {
    static const CommandSpec command{
        QStringLiteral("primes"),
        QString(),
        QStringLiteral("sets of consecutive odd primes"),
        QStringLiteral(
            "--sets rows of --numbers consecutive odd primes as the prime window gives them, the\n"
            "first the smallest odd prime above --start (made odd); (N - 1) x S may be at most\n"
            "300000. Plain output: one set a line, its primes separated by tabs.\n"
            "\nJSON: {\"sets\": [[...], ...]}, one list of primes for each set.\n"),
        {{QStringLiteral("sets"), QStringLiteral("S"),
          QStringLiteral("how many sets, a whole number from 0 (required)")},
         {QStringLiteral("numbers"), QStringLiteral("N"),
          QStringLiteral("how many primes in each set, from 0 (required)")},
         {QStringLiteral("start"), QStringLiteral("B"),
          QStringLiteral("the primes start above this whole number (required)")}},
        0,
        0,
        runPrimes};
    return command;
}

}  // namespace vorn::cli
