#include "tools/numeric/studentized_range.h"

#include <algorithm>
#include <array>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>
#include "tools/numeric/distributions.h"
#include "tools/numeric/vector_state.h"

namespace vorn::stats {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kOrder = 16;
// Inner integral: intervals of this length in z; outer: intervals of this many standard
// deviations of log s (never longer than kOuterMaxWidth).
constexpr double kInnerWidth = 2.0;
constexpr double kOuterSds = 3.0;
constexpr double kOuterMaxWidth = 1.0;
// An interval that adds less than this fraction of the sum so far ends the walk.
constexpr double kNegligible = 1e-18;
constexpr int kMaxOuterIntervals = 4000;

// Gauss-Legendre nodes and weights of order 16 on [-1, 1], from Newton's iteration on the
// Legendre polynomial.
struct GaussLegendre {
    std::array<double, kOrder> x{};
    std::array<double, kOrder> w{};

    GaussLegendre() {
        const int n = kOrder;
        for (int i = 0; i < n / 2; ++i) {
            double z = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
            double derivative = 0;
            for (int iteration = 0; iteration < 100; ++iteration) {
                double p0 = 1;
                double p1 = z;
                for (int j = 2; j <= n; ++j) {
                    const double p2 = ((2.0 * j - 1) * z * p1 - (j - 1.0) * p0) / j;
                    p0 = p1;
                    p1 = p2;
                }
                derivative = n * (z * p1 - p0) / (z * z - 1);
                const double step = p1 / derivative;
                z -= step;
                if (std::fabs(step) < 1e-17) {
                    break;
                }
            }
            const double weight = 2 / ((1 - z * z) * derivative * derivative);
            x[static_cast<std::size_t>(2 * i)] = -z;
            x[static_cast<std::size_t>(2 * i + 1)] = z;
            w[static_cast<std::size_t>(2 * i)] = weight;
            w[static_cast<std::size_t>(2 * i + 1)] = weight;
        }
    }
};

const GaussLegendre& gauss() {
    static const GaussLegendre rule;
    return rule;
}

// Standard normal lower and upper tail.
double normalCdf(double z) {
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}
double normalUpper(double z) {
    return 0.5 * std::erfc(z / std::numbers::sqrt2);
}

// The part of the inner integrand that depends on z alone, at the fixed nodes of the intervals
// [kLow + j * kInnerWidth, kLow + (j + 1) * kInnerWidth].
constexpr double kLow = -8.5;
// P(R > w) < k^2 erfc(w / 2) is below the smallest double beyond this range.
constexpr double kNoRange = 80;

struct InnerNode {
    double z;
    double weightedDensity;  // quadrature weight * k * phi(z)
    double cdf;              // Phi(z)
    double upper;            // 1 - Phi(z)
    double powerOfCdf;       // Phi(z)^(k-1)
};

class RangeTail {
public:
    explicit RangeTail(int k) : k_(k), m_(k - 1) {}

    // P(R > w) for the range R of k standard normal values.
    double operator()(double w) {
        if (!(w > 0)) {
            return 1;
        }
        if (w > kNoRange) {
            return 0;
        }
        // The integrand lives within 8.5 of z = 0 for small w and of z = w / 2 for large w
        // (there it is about phi(z) phi(z - w)); beyond, it adds less than e^-36 of the total.
        const double low = std::max(kLow, w / 2 - 8.5);
        const double high = w / 2 + 8.5;
        const auto first = static_cast<std::size_t>(std::floor((low - kLow) / kInnerWidth));
        const auto intervals = static_cast<std::size_t>(std::ceil((high - kLow) / kInnerWidth));
        ensureNodes(intervals);
        double sum = 0;
        const std::size_t count = intervals * kOrder;
        for (std::size_t i = first * kOrder; i < count; ++i) {
            const InnerNode& node = nodes_[i];
            if (node.powerOfCdf == 0) {
                continue;
            }
            const double zw = node.z - w;
            const double b = normalCdf(zw);
            // 1 - ((a - b) / a)^m, without cancellation.
            double bracket = 0;
            const double ratio = b / node.cdf;
            if (ratio < 0.5) {
                bracket = -std::expm1(m_ * std::log1p(-ratio));
            } else {
                const double difference = zw > 0 ? normalUpper(zw) - node.upper : node.cdf - b;
                bracket = 1 - std::pow(difference / node.cdf, m_);
            }
            sum += node.weightedDensity * node.powerOfCdf * bracket;
        }
        return std::min(1.0, sum);
    }

    // An upper bound of P(R <= w): the range of k values lies within w only if k - 1 of them
    // fall within w of the smallest, and a normal density never exceeds 1 / sqrt(2 pi).
    double lowerBound(double w) const {
        return k_ * std::pow(w / std::sqrt(2 * std::numbers::pi), m_);
    }

private:
    void ensureNodes(std::size_t intervals) {
        const GaussLegendre& rule = gauss();
        while (nodes_.size() < intervals * kOrder) {
            const std::size_t j = nodes_.size() / kOrder;
            const double left = kLow + static_cast<double>(j) * kInnerWidth;
            const double half = kInnerWidth / 2;
            for (int i = 0; i < kOrder; ++i) {
                const double z = left + half * (1 + rule.x[static_cast<std::size_t>(i)]);
                InnerNode node{};
                node.z = z;
                node.weightedDensity = half * rule.w[static_cast<std::size_t>(i)] * k_ *
                                       std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
                node.cdf = normalCdf(z);
                node.upper = normalUpper(z);
                node.powerOfCdf =
                    z > 0 ? std::exp(m_ * std::log1p(-node.upper)) : std::pow(node.cdf, m_);
                nodes_.push_back(node);
            }
        }
    }

    int k_;
    double m_;
    std::vector<InnerNode> nodes_;
};

// lgamma(h) less its Stirling approximation (h - 1/2) log h - h + log sqrt(2 pi).
double stirlingRemainder(double h) {
    if (h >= 10) {
        const double r = 1 / h;
        const double r2 = r * r;
        return r * (1.0 / 12 - r2 * (1.0 / 360 - r2 * (1.0 / 1260 - r2 * (1.0 / 1680))));
    }
    return std::lgamma(h) - ((h - 0.5) * std::log(h) - h + 0.5 * std::log(2 * std::numbers::pi));
}

// e^x - 1 - x without cancellation for small x.
double expm1MinusX(double x) {
    if (std::fabs(x) < 0.1) {
        double term = x * x / 2;
        double sum = term;
        for (int n = 3; n < 30; ++n) {
            term *= x / n;
            sum += term;
            if (std::fabs(term) < 1e-18 * std::fabs(sum)) {
                break;
            }
        }
        return sum;
    }
    return std::expm1(x) - x;
}

// Density of t = log s, where s^2 is a chi-square variable with df degrees of freedom divided by
// df: log g(t) = log 2 + log(h)/2 - log sqrt(2 pi) - remainder(h) - h (e^(2t) - 1 - 2t), h = df/2.
class LogScaleDensity {
public:
    explicit LogScaleDensity(double df)
        : h_(df / 2),
          logNorm_(std::log(2.0) + 0.5 * std::log(h_) - 0.5 * std::log(2 * std::numbers::pi) -
                   stirlingRemainder(h_)) {}

    double operator()(double t) const { return std::exp(logNorm_ - h_ * expm1MinusX(2 * t)); }
    // P(log s <= t).
    double below(double t) const { return boost::math::gamma_p(h_, h_ * std::exp(2 * t)); }
    double standardDeviation() const { return 1 / std::sqrt(4 * h_); }

private:
    double h_;
    double logNorm_;
};

}  // namespace

double studentizedRangeUpperTail(double q, int k, double df) {
    clearUpperVectorState();
    if (k < 2 || std::isnan(q) || std::isnan(df) || !(df > 0)) {
        return kNaN;
    }
    if (q <= 0) {
        return 1;
    }
    if (std::isinf(q)) {
        return 0;
    }
    RangeTail tail(k);
    if (std::isinf(df)) {
        return tail(q);
    }
    const LogScaleDensity density(df);
    const GaussLegendre& rule = gauss();
    const double width = std::min(kOuterMaxWidth, kOuterSds * density.standardDeviation());
    const auto interval = [&](double left) {
        const double half = width / 2;
        double sum = 0;
        for (int i = 0; i < kOrder; ++i) {
            const double t = left + half * (1 + rule.x[static_cast<std::size_t>(i)]);
            sum += rule.w[static_cast<std::size_t>(i)] * density(t) * tail(q * std::exp(t));
        }
        return half * sum;
    };

    // Outward from the mode of the density, to the right while anything is added ...
    double total = 0;
    for (int j = 0; j < kMaxOuterIntervals; ++j) {
        const double part = interval(j * width);
        total += part;
        if (part <= kNegligible * total) {
            break;
        }
    }
    // ... and to the left until the intervals, past their largest, add nothing, or until the
    // range tail is 1 to double precision, where the rest is a chi-square probability.
    double previous = std::numeric_limits<double>::infinity();
    for (int j = 1; j <= kMaxOuterIntervals; ++j) {
        const double left = -j * width;
        const double right = left + width;
        if (tail.lowerBound(q * std::exp(right)) < 1e-17) {
            total += density.below(right);
            break;
        }
        const double part = interval(left);
        total += part;
        if (part <= kNegligible * total && part <= previous) {
            break;
        }
        previous = part;
    }
    return std::min(1.0, total);
}

double studentizedRangeCdf(double q, int k, double df) {
    const double upper = studentizedRangeUpperTail(q, k, df);
    return std::isnan(upper) ? upper : 1 - upper;
}

double studentizedRangeQuantile(double p, int k, double df) {
    if (k < 2 || !(p > 0 && p < 1) || std::isnan(df) || !(df > 0)) {
        return kNaN;
    }
    const double target = std::log1p(-p);
    // Decreasing in x = log q: log P(Q > q) - log(1 - p).
    const auto f = [&](double x) {
        const double upper = studentizedRangeUpperTail(std::exp(x), k, df);
        return (upper > 0 ? std::log(upper) : -1e300) - target;
    };
    // Start from Bonferroni's bound: Q > q needs one of the k (k - 1) / 2 differences to exceed
    // q s, and each difference over s sqrt(2) is Student's t, so the q whose t tail is
    // (1 - p) / (k (k - 1) / 2) lies at or above the quantile, usually within a few per cent.
    const double pairs = k * (k - 1) / 2.0;
    const double bound = std::numbers::sqrt2 * studentCritical((1 - p) / pairs, df);
    double high = std::log(std::isfinite(bound) && bound > 0 ? bound : 4.0);
    double fHigh = f(high);
    while (fHigh > 0 && high < std::log(1e8)) {
        high += 0.5;
        fHigh = f(high);
    }
    double step = 0.05;
    double low = high - step;
    double fLow = f(low);
    while (fLow < 0 && low > std::log(1e-8)) {
        high = low;
        fHigh = fLow;
        step *= 2;
        low -= step;
        fLow = f(low);
    }
    if (fLow < 0 || fHigh > 0) {
        return kNaN;
    }
    std::uintmax_t iterations = 60;
    const auto bracket = boost::math::tools::toms748_solve(
        f, low, high, fLow, fHigh, boost::math::tools::eps_tolerance<double>(48), iterations);
    return std::exp((bracket.first + bracket.second) / 2);
}

}  // namespace vorn::stats
