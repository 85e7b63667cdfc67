#include "tools/cash/cash_flow.h"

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

// Bisection on the continuously compounded rate between 0 and the rate of 1000 %.
std::optional<double> bracketedRho(std::span<const double> flows) {
    double low = 0.0;
    double high = kRhoAt1000;
    double atLow = discountedSums(flows, low).s0;
    const double atHigh = discountedSums(flows, high).s0;
    if (!std::isfinite(atLow) || !std::isfinite(atHigh) || (atLow > 0.0) == (atHigh > 0.0)) {
        return std::nullopt;
    }
    for (int i = 0; i < 200 && high - low > 1e-15; ++i) {
        const double middle = 0.5 * (low + high);
        const double atMiddle = discountedSums(flows, middle).s0;
        if ((atMiddle > 0.0) == (atLow > 0.0)) {
            low = middle;
            atLow = atMiddle;
        } else {
            high = middle;
        }
    }
    return 0.5 * (low + high);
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
            account.outcome = RateOutcome::Above1000;
            return;
        }
        if (std::fabs(delta) <= kNewtonTolerance) {
            account.outcome = RateOutcome::Found;
            account.rate = std::expm1(rho);
            return;
        }
    }
    if (const std::optional<double> bracketed = bracketedRho(flows)) {
        account.outcome = RateOutcome::Found;
        account.rate = std::expm1(*bracketed);
        return;
    }
    account.outcome = RateOutcome::NotFound;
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
