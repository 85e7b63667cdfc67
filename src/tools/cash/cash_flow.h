#pragma once

#include <optional>
#include <span>
#include <vector>

namespace vorn {

// How the search for an account's discounted rate of return ended.
enum class RateOutcome {
    NoOutlay,       // no flow was negative: there is no rate to find
    Found,          // the rate is `rate`
    OutlayExceeds,  // the rate went below 0: the outlay exceeds the income by `excess`
    Above1000,      // the rate passed 1000 %
    NoRate,         // the present value is 0 at no rate above -100 % (-100, -50; -1000, 0, 0)
    Undefined,      // a Newton step divided by zero (or the flows overflow)
};

// One account analysed at a cost of capital. Index t - 1 of `cumulative` is the present value
// of periods 1 .. t, so the payback is the first period where it is no longer negative.
struct CashAccount {
    double presentValue = 0.0;
    std::optional<int> payback;  // period 1 ..
    std::vector<double> cumulative;
    RateOutcome outcome = RateOutcome::NoOutlay;
    double rate = 0.0;    // Found: the yearly rate, 0.1888 for 18.88 %, -0.99 for -99 %
    double excess = 0.0;  // OutlayExceeds: outlay minus income
    int newtonSteps = 0;
};

// Newton's method takes at most this many steps before the bracketing search takes over.
inline constexpr int kNewtonStepLimit = 100;

// The present value of the flows (period 1 first) at the yearly cost of capital `rate`
// (0.1 for 10 %).
double presentValue(std::span<const double> flows, double rate);

// Payback, present value and rate of return of one account. The rate is sought by Newton's
// method on the continuously compounded rate from 0; a step below 0 means the outlay exceeds
// the income. When Newton's method passes 1000 % or does not settle within the step limit, the
// rates from just above -100 % to 1000 % are searched for a change of sign of the present value:
// a root there is the rate (flows -100, 1 have -99 %); 1000 % is reported exceeded only when the
// root lies beyond it, and flows whose present value is never 0 have no rate.
CashAccount analyseCashFlow(std::span<const double> flows, double costOfCapital);

}  // namespace vorn
