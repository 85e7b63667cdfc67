#pragma once

namespace vorn::stats {

// Probabilities of Student's t, the F distribution and Pearson's r, through Boost.Math. Every
// function answers NaN where its arguments leave the value undefined (degrees of freedom of 0 or
// less, a NaN statistic).

// Two-tailed probability of |T| >= |t| for Student's t with df degrees of freedom.
double studentTwoTailed(double t, double df);

// The t with two-tailed probability alpha: P(|T| >= t) = alpha.
double studentCritical(double alpha, double df);

// Upper-tail probability P(F >= f) of the F distribution with (df1, df2) degrees of freedom.
double fisherUpperTail(double f, double df1, double df2);

// Two-tailed probability of a sample correlation at least as large as |r| between two
// uncorrelated normal variables, df = n - 2: that of t = r sqrt(df / (1 - r^2)). 0 for |r| = 1.
double correlationTwoTailed(double r, double df);

// The critical |r| at two-tailed level alpha and df = n - 2 degrees of freedom:
// t / sqrt(df + t^2), with t = studentCritical(alpha, df).
double correlationCritical(double alpha, double df);

}  // namespace vorn::stats
