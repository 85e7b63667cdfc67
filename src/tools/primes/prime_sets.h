#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

#include "tools/shared/compute_result.h"

namespace vorn {

class FlexGrid;
struct Session;

// The search keeps every odd prime it meets, up to this many; a request that would need more
// (a very large starting number) is refused.
inline constexpr qint64 kPrimeListSize = 3'000'000;
// (N - 1) x S may not exceed this.
inline constexpr qint64 kMaxPrimes = 300'000;

enum class PrimeStatus { Ok, TooMany, InputError };

struct PrimeSets {
    PrimeStatus status = PrimeStatus::Ok;
    std::vector<std::vector<qint64>> rows;  // S rows of consecutive odd primes
};

// (N - 1) x S above the limit.
bool tooManyPrimes(qint64 sets, qint64 entries);

// S rows of N consecutive odd primes (S empty rows when N is 0), the first the smallest odd
// prime above the starting number B made odd (B + 1 when B is even); 2 is never one of them.
// TooMany when (N - 1) x S exceeds 300000, InputError for a negative N and when the primes up to
// the last one asked for would not fit the prime list.
PrimeSets primeSets(qint64 sets, qint64 entries, qint64 start);

// What the prime window (frmRndPrimes) shows besides its widgets.
struct PrimeBoxes {
    QString txtMaxSets;
    QString txtMaxNumber;
    QString txtSets;
    QString txtNumber;
    QString txtRangeLo = QStringLiteral("1");
};

// Compute: empties the console, lowers the entries box by one and writes the primes. Done: the
// window goes and the console comes back. Refused ("Too many Primes") or Failed (the input
// error): the message is shown and the console stays hidden.
ComputeResult computePrimeSets(Session& session, PrimeBoxes& boxes, FlexGrid& CCost);

}  // namespace vorn
