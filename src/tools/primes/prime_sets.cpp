/*
 * Finds S rows of N consecutive odd primes above a starting number and writes them into the
 * console grid. primeSets checks the request, then sieves the odd numbers up to an estimated
 * limit. It doubles the limit until enough primes lie above the start, then slices them into rows.
 * computePrimeSets reads the three boxes, checks them against the grid's size, writes the rows
 * under a bulk update and moves the cursor to the last prime. Only that success path brings the
 * console back.
 */
#include "tools/primes/prime_sets.h"

#include <algorithm>
#include <cmath>

#include "tools/empty_cells.h"
#include "tools/whole_number.h"
#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Above this starting number the odd primes below it alone overflow the prime list
// (there are 3,562,114 odd primes below 60,000,000).
constexpr qint64 kLargestStart = 60'000'000;

// Odd primes from 3 up to `limit`, by a sieve over the odd numbers.
std::vector<qint64> oddPrimesUpTo(qint64 limit) {
    std::vector<qint64> primes;
    if (limit < 3) {
        return primes;
    }
    // Index i stands for 2i + 1.
    const auto size = static_cast<std::size_t>((limit - 1) / 2 + 1);
    std::vector<bool> composite(size, false);
    for (std::size_t i = 1; i < size; ++i) {
        if (composite[i]) {
            continue;
        }
        const auto p = static_cast<qint64>(2 * i + 1);
        primes.push_back(p);
        // Marking starts at p², index (p² - 1) / 2, and steps p in index, which is 2p in value:
        // for p = 3 it marks 9, 15, 21 and so on.
        for (auto j = static_cast<std::size_t>((p * p - 1) / 2); j < size; j += p) {
            composite[j] = true;
        }
    }
    return primes;
}

// A limit that holds `wanted` primes above `from`: the prime gaps there average ln(from).
qint64 sieveLimit(qint64 from, qint64 wanted) {
    const double logTop = std::log(static_cast<double>(from + wanted) + 10.0);
    // From 1001 with 10 wanted, ln 1021 ≈ 6.93, giving a limit of 1001 + 89 + 100 = 1190. An
    // estimate that falls short is doubled by primeSets.
    return from + static_cast<qint64>(static_cast<double>(wanted) * (logTop + 2.0)) + 100;
}

void inputError(Session& session) {
    session.services.msgBox(QStringLiteral("Input error detected - Correct and Continue"),
                            Buttons::Ok, Icon::Exclamation, QStringLiteral("INPUT ERROR"));
}

}  // namespace

bool tooManyPrimes(qint64 sets, qint64 entries) {
    const qint64 lowered = entries - 1;
    // Dividing keeps the product from overflowing and is exact for positive values. With 7 sets,
    // entries - 1 = 42,857 passes (7 × 42,857 = 299,999), but 42,858 is too many.
    return lowered > 0 && sets > 0 && lowered > kMaxPrimes / sets;
}

PrimeSets primeSets(qint64 sets, qint64 entries, qint64 start) {
    PrimeSets out;
    if (tooManyPrimes(sets, entries)) {
        out.status = PrimeStatus::TooMany;
        return out;
    }
    if (entries < 0 || sets > kPrimeListSize) {
        out.status = PrimeStatus::InputError;
        return out;
    }
    // Zero or negative sets give Ok with no rows.
    if (sets <= 0) {
        return out;
    }
    // Sets of no numbers are sets all the same: each row is there, and empty.
    const qint64 perRow = entries;
    if (perRow == 0) {
        out.rows.assign(static_cast<std::size_t>(sets), {});
        return out;
    }
    // A negative odd start has start % 2 == -1, so it still counts as odd.
    const qint64 oddStart = start % 2 != 0 ? start : start + 1;
    if (oddStart > kLargestStart || perRow > kMaxPrimes + 1 || sets > kPrimeListSize) {
        out.status = PrimeStatus::InputError;
        return out;
    }
    const qint64 wanted = sets * perRow;
    std::vector<qint64> primes;
    auto first = primes.end();
    for (qint64 limit = sieveLimit(std::max<qint64>(oddStart, 3), wanted);; limit *= 2) {
        primes = oddPrimesUpTo(limit);
        // upper_bound skips the start itself: start 7 gives 11 as the first prime, and start 10,
        // made 11, gives 13.
        first = std::upper_bound(primes.begin(), primes.end(), oddStart);
        if (primes.end() - first >= wanted) {
            break;
        }
    }
    // The search keeps every prime up to the last one written.
    if ((first - primes.begin()) + wanted > kPrimeListSize) {
        out.status = PrimeStatus::InputError;
        return out;
    }
    out.rows.reserve(static_cast<std::size_t>(sets));
    for (qint64 s = 0; s < sets; ++s) {
        // Row s takes the next perRow primes after s full rows, so each row continues where the
        // previous one ended, with no gaps.
        out.rows.emplace_back(first + s * perRow, first + (s + 1) * perRow);
    }
    return out;
}

ComputeResult computePrimeSets(Session& session, PrimeBoxes& boxes, FlexGrid& CCost) {
    BusyPointer busy(session.services);
    session.windows.setConsoleVisible(false);
    // The grid is emptied before any check, so a refused or failed request also leaves it empty.
    emptyCells(CCost);
    const std::optional<qint64> entries = toWholeNumber(boxes.txtNumber);
    const std::optional<qint64> sets = toWholeNumber(boxes.txtSets);
    const std::optional<qint64> start = toWholeNumber(boxes.txtRangeLo);
    if (entries) {
        // The box is lowered as soon as it parses, whatever the outcome.
        boxes.txtNumber = QString::number(*entries - 1);
    }
    PrimeSets result;
    if (!entries || !sets || !start) {
        result.status = PrimeStatus::InputError;
    } else if (tooManyPrimes(*sets, *entries)) {
        result.status = PrimeStatus::TooMany;
    } else if (*sets > CCost.rows() || *entries > CCost.cols()) {
        result.status = PrimeStatus::InputError;
    } else {
        result = primeSets(*sets, *entries, *start);
    }
    busy.release();
    if (result.status == PrimeStatus::TooMany) {
        session.services.msgBox(QStringLiteral(" Requested number of primes exceeds 300000"),
                                Buttons::Ok, Icon::Exclamation, QStringLiteral("Too many Primes"));
        return ComputeResult::refused();
    }
    if (result.status == PrimeStatus::InputError) {
        inputError(session);
        return ComputeResult::failed();
    }
    {
        // The bulk update closes at the end of this block, before enterCell moves the cursor.
        const FlexGrid::BulkUpdate batch(CCost);
        for (std::size_t r = 0; r < result.rows.size(); ++r) {
            for (std::size_t c = 0; c < result.rows[r].size(); ++c) {
                CCost.setTextAt(static_cast<int>(r), static_cast<int>(c),
                                QString::number(result.rows[r][c]));
            }
        }
    }
    // The cursor is not moved when there are no rows or the rows are empty (entries 0).
    if (!result.rows.empty() && !result.rows.back().empty()) {
        enterCell(session.ws, CCost, static_cast<int>(result.rows.size()) - 1,
                  static_cast<int>(result.rows.back().size()) - 1);
    }
    session.windows.unloadPrimeSets();
    session.windows.showConsole();
    return ComputeResult::done();
}

}  // namespace vorn
