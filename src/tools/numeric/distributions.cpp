/*
 * Wraps Boost.Math's Student t and F distributions behind a policy that turns library errors into
 * NaN, infinity or zero. Each function checks its arguments first, so undefined cases answer NaN,
 * and infinite or non-positive statistics answer their limiting probabilities without calling
 * Boost. The correlation functions reuse the t distribution: the tail through the regularized
 * incomplete beta function, and the critical value through studentCritical.
 */
#include "tools/numeric/distributions.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <cmath>
#include <limits>

namespace vorn::stats {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Errors become NaN instead of exceptions; overflow and underflow give infinity and zero.
using Policy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::promote_double<false>>;

// NaN fails std::isfinite, so NaN, infinite, zero and negative degrees of freedom are all rejected
// here.
bool usable(double df) {
    return std::isfinite(df) && df > 0;
}

}  // namespace

double studentTwoTailed(double t, double df) {
    if (!usable(df) || std::isnan(t)) {
        return kNaN;
    }
    if (std::isinf(t)) {
        return 0;
    }
    const boost::math::students_t_distribution<double, Policy> dist(df);
    // The two tails are equal, so the upper tail of |t| is doubled; the min keeps the result a
    // probability should rounding push it past 1.
    return std::min(1.0, 2 * boost::math::cdf(boost::math::complement(dist, std::fabs(t))));
}

double studentCritical(double alpha, double df) {
    if (!usable(df) || !(alpha > 0 && alpha <= 1)) {
        return kNaN;
    }
    const boost::math::students_t_distribution<double, Policy> dist(df);
    // Half of alpha goes in the upper tail: alpha = 0.05 asks for the t whose upper tail is 0.025,
    // and alpha = 1 gives t = 0.
    return boost::math::quantile(boost::math::complement(dist, alpha / 2));
}

double fisherUpperTail(double f, double df1, double df2) {
    if (!usable(df1) || !usable(df2) || std::isnan(f)) {
        return kNaN;
    }
    if (f <= 0) {
        return 1;
    }
    if (std::isinf(f)) {
        return 0;
    }
    const boost::math::fisher_f_distribution<double, Policy> dist(df1, df2);
    return boost::math::cdf(boost::math::complement(dist, f));
}

double correlationTwoTailed(double r, double df) {
    if (!usable(df) || std::isnan(r)) {
        return kNaN;
    }
    // An |r| slightly above 1 from rounding is treated as 1.
    const double a = std::min(1.0, std::fabs(r));
    if (a == 1) {
        return 0;
    }
    // P(|T| >= t) = I_x(df/2, 1/2) with x = df / (df + t^2) = 1 - r^2.
    const double x = (1 - a) * (1 + a);
    // x is formed as (1 - a)(1 + a) rather than 1 - a*a, which avoids cancellation when |r| is
    // near 1.
    return boost::math::ibeta(df / 2, 0.5, x, Policy());
}

double correlationCritical(double alpha, double df) {
    const double t = studentCritical(alpha, df);
    if (std::isnan(t)) {
        return kNaN;
    }
    // This solves t = r sqrt(df / (1 - r^2)) for r; for example, t = 2 and df = 4 give 2 /
    // sqrt(8), about 0.707.
    return t / std::sqrt(df + t * t);
}

}  // namespace vorn::stats
