#pragma once

namespace vorn::stats {

// The distribution of the studentized range Q = (largest - smallest of k normal means) / s, where
// s is an independent estimate of their standard error with df degrees of freedom (df may be
// infinite: s is then exact). Tukey's HSD is q * s with q an upper quantile of Q.
//
// Written after Copenhaver and Holland (1988), "Computation of the distribution of the maximum
// studentized range statistic with application to multiple significance testing of simple
// effects", J. Statist. Comput. Simul. 30, 1-15: P(Q > q) is the double integral
//
//     integral over s of  f_df(s) * P(R > q s) ds,
//     P(R > w) = k * integral over z of  phi(z) * (Phi(z)^(k-1) - (Phi(z) - Phi(z - w))^(k-1)) dz
//
// (R the range of k standard normal values, f_df the density of s), both integrals taken by
// 16-point Gauss-Legendre quadrature over successive intervals until further intervals add
// nothing, as in their algorithm. Two changes serve accuracy: the integrand of the inner integral
// is the upper tail itself, formed without cancellation, so that small probabilities keep their
// relative accuracy (p-values of 1e-30 are right to the last digits shown); and the outer
// integral runs over log s with its density written in a form that loses nothing for large df.
// Relative accuracy is about 1e-12 over k = 2..100 and df >= 1.

// P(Q > q). NaN for k < 2, df <= 0 or q NaN.
double studentizedRangeUpperTail(double q, int k, double df);

// P(Q <= q).
double studentizedRangeCdf(double q, int k, double df);

// The q with P(Q <= q) = p, for 0 < p < 1 (the .95 quantile is the q of Tukey's HSD at .05).
double studentizedRangeQuantile(double p, int k, double df);

}  // namespace vorn::stats
