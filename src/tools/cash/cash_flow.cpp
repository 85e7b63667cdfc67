#include "tools/cash/cash_flow.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

constexpr double kNewtonTolerance = 0.00001;
// e^rho - 1 reaching 10 is a rate of 1000 %.
const double kRhoAt1000 = std::log(11.0);

struct Sums {
    double s0 = 0.0;  // sum of f(i) e^(-rho i)
    double s1 = 0.0;  // sum of i f(i) e^(-rho i)
};

Sums discountedSums(std::span<const double> flows, double rho) {
    Sums sums;
    const double step = std::exp(-rho);
    double factor = 1.0;
    for (std::size_t i = 0; i < flows.size(); ++i) {
        factor *= step;
        const double term = flows[i] * factor;
        sums.s0 += term;
        sums.s1 += static_cast<double>(i + 1) * term;
    }
    return sums;
}

// A number with the sign of the present value at the continuously compounded rate rho, scaled
// so that neither a rate near -100 % nor a large one overflows or underflows the terms: by the
// discount of the last nonzero flow below 0, of the first nonzero flow above it.
double presentValueSign(std::span<const double> flows, double rho) {
    std::size_t first = 0;
    std::size_t last = 0;
    bool any = false;
    for (std::size_t i = 0; i < flows.size(); ++i) {
        if (flows[i] != 0.0) {
            last = i;
            if (!any) {
                first = i;
                any = true;
            }
        }
    }
    const std::size_t origin = rho < 0.0 ? last : first;
    double sum = 0.0;
    for (std::size_t i = 0; i < flows.size(); ++i) {
        const double periods = static_cast<double>(i) - static_cast<double>(origin);
        sum += flows[i] * std::exp(-rho * periods);
    }
    return sum;
}

// The lowest continuously compounded rate searched: that of -99.9999 %.
const double kLowestRho = std::log(1e-6);
constexpr int kSearchSteps = 4000;

// A root of the present value in [low, high], where its sign changes, by bisection.
double bisect(std::span<const double> flows, double low, double high) {
    const bool lowPositive = presentValueSign(flows, low) > 0.0;
    for (int i = 0; i < 200 && high - low > 1e-15; ++i) {
        const double middle = 0.5 * (low + high);
        const double at = presentValueSign(flows, middle);
        if (at == 0.0) {
            return middle;
        }
        if ((at > 0.0) == lowPositive) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return 0.5 * (low + high);
}

// The root nearest 0 between -99.9999 % and 1000 %, searched outwards from 0, above it first.
std::optional<double> searchedRho(std::span<const double> flows) {
    const double step = (kRhoAt1000 - kLowestRho) / kSearchSteps;
    const double atZero = presentValueSign(flows, 0.0);
    if (atZero == 0.0) {
        return 0.0;
    }
    for (const double direction : {1.0, -1.0}) {
        const double end = direction > 0 ? kRhoAt1000 : kLowestRho;
        double previous = 0.0;
        double atPrevious = atZero;
        while (direction * previous < direction * end) {
            const double next =
                direction > 0 ? std::min(end, previous + step) : std::max(end, previous - step);
            const double atNext = presentValueSign(flows, next);
            if (!std::isfinite(atNext)) {
                break;
            }
            if (atNext == 0.0) {
                return next;
            }
            if ((atNext > 0.0) != (atPrevious > 0.0)) {
                return bisect(flows, std::min(previous, next), std::max(previous, next));
            }
            previous = next;
            atPrevious = atNext;
        }
    }
    return std::nullopt;
}

// Whether the present value is 0 at 1000 % or changes sign beyond it: the rate truly exceeds
// 1000 %.
bool rootBeyond1000(std::span<const double> flows) {
    const double at1000 = presentValueSign(flows, kRhoAt1000);
    const double far = presentValueSign(flows, std::log(1e9));
    return at1000 == 0.0 || (at1000 > 0.0) != (far > 0.0);
}

// Where Newton's method went astray: the rate between -100 % and 1000 %, or none at all.
void searchRate(std::span<const double> flows, CashAccount& account) {
    if (const std::optional<double> rho = searchedRho(flows)) {
        account.outcome = RateOutcome::Found;
        account.rate = std::expm1(*rho);
        return;
    }
    account.outcome = rootBeyond1000(flows) ? RateOutcome::Above1000 : RateOutcome::NoRate;
}

void findRate(std::span<const double> flows, double income, CashAccount& account) {
    double rho = 0.0;
    for (int step = 1; step <= kNewtonStepLimit; ++step) {
        account.newtonSteps = step;
        const Sums sums = discountedSums(flows, rho);
        if (sums.s1 == 0.0 || !std::isfinite(sums.s0) || !std::isfinite(sums.s1)) {
            account.outcome = RateOutcome::Undefined;
            return;
        }
        const double delta = sums.s0 / sums.s1;
        rho += delta;
        if (rho < 0.0) {
            account.outcome = RateOutcome::OutlayExceeds;
            account.excess = -income;
            return;
        }
        if (std::expm1(rho) >= 10.0) {
            if (rootBeyond1000(flows)) {
                account.outcome = RateOutcome::Above1000;
            } else {
                searchRate(flows, account);
            }
            return;
        }
        if (std::fabs(delta) <= kNewtonTolerance) {
            account.outcome = RateOutcome::Found;
            account.rate = std::expm1(rho);
            return;
        }
    }
    searchRate(flows, account);
}

}  // namespace

double presentValue(std::span<const double> flows, double rate) {
    double value = 0.0;
    for (std::size_t t = 0; t < flows.size(); ++t) {
        value += flows[t] / std::pow(1.0 + rate, static_cast<double>(t + 1));
    }
    return value;
}

CashAccount analyseCashFlow(std::span<const double> flows, double costOfCapital) {
    CashAccount account;
    account.cumulative.reserve(flows.size());
    double income = 0.0;
    bool outlay = false;
    for (std::size_t t = 0; t < flows.size(); ++t) {
        income += flows[t];
        outlay = outlay || flows[t] < 0.0;
        account.presentValue +=
            flows[t] / std::pow(1.0 + costOfCapital, static_cast<double>(t + 1));
        account.cumulative.push_back(account.presentValue);
        if (!account.payback && account.presentValue >= 0.0) {
            account.payback = static_cast<int>(t + 1);
        }
    }
    if (outlay) {
        findRate(flows, income, account);
    }
    return account;
}

}  // namespace vorn
