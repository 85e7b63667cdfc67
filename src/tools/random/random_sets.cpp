/*
 * Draws sets of random whole numbers and writes them into the console grid. drawRandomSets does
 * the drawing alone and is shared with the command line. computeRandomSets hides and empties the
 * console, then reads and bounds the request. It fills the grid in one bulk update, moves to the
 * last cell, unloads the window and shows the console again. Any failure leaves the console hidden
 * and empty.
 */
#include "tools/random/random_sets.h"

#include <algorithm>
#include <cmath>

#include "tools/empty_cells.h"
#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/uniform_sequence.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// The random window's own message: an exclamation icon and its own title, unlike the shared
// critical inputError.
void inputError(Session& session) {
    session.services.msgBox(QStringLiteral("Input error detected - Correct and Continue"),
                            Buttons::Ok, Icon::Exclamation, QStringLiteral("INPUT ERROR"));
}

// Only the five request boxes are read; the two maximum boxes play no part. One unreadable box
// voids the whole request.
std::optional<RandomRequest> readRequest(const RandomBoxes& boxes) {
    const std::optional<double> sets = readNumber(boxes.txtSets);
    const std::optional<double> numbers = readNumber(boxes.txtNumber);
    const std::optional<double> low = readNumber(boxes.txtRangeLo);
    const std::optional<double> high = readNumber(boxes.txtRangeHi);
    const std::optional<double> seed = readNumber(boxes.txtStart);
    if (!sets || !numbers || !low || !high || !seed) {
        return std::nullopt;
    }
    return RandomRequest{*sets, *numbers, *low, *high, *seed};
}

}  // namespace

std::optional<RandomSets> drawRandomSets(const RandomRequest& request, UniformSequence& sequence) {
    // The magnitude of the whole part: a box value of -3.7 floors to -4 and is used as 4.
    const double low = std::fabs(std::floor(request.low));
    const double high = std::fabs(std::floor(request.high));
    // A seed of 12345 becomes 0.12345.
    const double seed = request.seed / 100000.0;
    const double span = high - low;
    const double base = std::fabs(span + 1.0);
    // Counts beyond any grid's size are cut to it: they cannot be shown anyway.
    const auto count = [](double value) {
        // The value is floored and clamped to 0 … 1e9, so negative counts give no sets or draws.
        return static_cast<long long>(std::clamp(std::floor(value), 0.0, 1e9));
    };
    const long long sets = count(request.sets);
    // One more than N is drawn for each set: N = 5 draws 6, and the extra one is dropped below.
    const long long drawn = count(request.numbers + 1.0);
    RandomSets out;
    out.reserve(static_cast<std::size_t>(sets));
    for (long long s = 0; s < sets; ++s) {
        std::vector<double> set;
        set.reserve(static_cast<std::size_t>(std::max(0LL, drawn)));
        // The set read as a number in base H - L + 1; only its size matters now, for a set
        // whose key a double cannot hold is refused.
        double key = 0.0;
        for (long long k = 0; k < drawn; ++k) {
            // With L = 1 and H = 11 the span is 10; an x of 0.37 gives floor(3.7) + 1 = 4.
            double x = seed + sequence.next(seed);
            if (x >= 1.0) {
                x -= 1.0;
            }
            const double number = std::floor(span * x) + low;
            // Horner's rule in base H - L + 1. If the running key becomes infinite, the call
            // returns nothing for every set, not only this one.
            key = key * base + std::fabs(number - low);
            if (!std::isfinite(key)) {
                return std::nullopt;
            }
            set.push_back(number);
        }
        // Drops the extra draw. Its key term was still checked for overflow above.
        if (!set.empty()) {
            set.pop_back();
        }
        out.push_back(std::move(set));
    }
    return out;
}

ComputeResult computeRandomSets(Session& session, RandomBoxes& boxes, FlexGrid& CCost) {
    BusyPointer busy(session.services);
    // The console is hidden and emptied before the input is checked, so a refused request leaves
    // it that way.
    session.windows.setConsoleVisible(false);
    emptyCells(CCost);
    const std::optional<RandomRequest> request = readRequest(boxes);
    // A count of 50 or more rewrites the box to 50. A count of exactly 50 is still drawn; a larger
    // one is refused below.
    if (request && request->numbers >= kMaxRandomNumbers) {
        boxes.txtNumber = QString::number(kMaxRandomNumbers);
    }
    std::optional<RandomSets> sets;
    // An unreadable request, or counts beyond 50 numbers, 3000 sets or the grid's columns and
    // rows, leaves `sets` empty and leads to the message.
    if (request && request->numbers <= kMaxRandomNumbers && request->numbers <= CCost.cols() &&
        request->sets <= kMaxRandomSets && request->sets <= CCost.rows()) {
        sets = drawRandomSets(*request, session.ws.RandomSequence);
    }
    if (!sets) {
        // The busy pointer is given back before the message box opens.
        busy.release();
        inputError(session);
        return ComputeResult::failed();
    }
    {
        // The batch ends at the closing brace, before enterCell moves to the last written cell.
        const FlexGrid::BulkUpdate batch(CCost);
        for (std::size_t s = 0; s < sets->size(); ++s) {
            const std::vector<double>& set = (*sets)[s];
            for (std::size_t k = 0; k < set.size(); ++k) {
                CCost.setTextAt(static_cast<int>(s), static_cast<int>(k), plainNumberText(set[k]));
            }
        }
    }
    // No cell is entered when there are no sets or N is 0.
    if (!sets->empty() && !sets->back().empty()) {
        enterCell(session.ws, CCost, static_cast<int>(sets->size()) - 1,
                  static_cast<int>(sets->back().size()) - 1);
    }
    session.windows.unloadRandomSets();
    session.windows.showConsole();
    return ComputeResult::done();
}

}  // namespace vorn
