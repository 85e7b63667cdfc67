/*
 * Smooths a series by triple exponential smoothing with the model A + B*T + C*T^2/2. Each period
 * forecasts s from the current coefficients, takes the error s - x and corrects A, B and C with
 * three gains fixed by alpha, while sums for the averages accumulate. After the last period, the
 * final coefficients project n - 1 further periods.
 */
#include "tools/merlin/merlin_forecast.h"

#include <cmath>

namespace vorn {

MerlinCoefficients merlinStart(std::span<const double> x) {
    // Missing observations read as 0. For x = {1, 2, 4}: c = 4 - 4 + 1 = 1, b = 1 - 1.5 = -0.5, a
    // = 1 + 0.5 - 0.5 = 1. The model then gives 1, 2 and 4 at T = 1, 2 and 3.
    const auto obs = [&x](std::size_t i) { return i < x.size() ? x[i] : 0.0; };
    MerlinCoefficients k;
    k.c = obs(2) - 2.0 * obs(1) + obs(0);
    k.b = (obs(1) - obs(0)) - 1.5 * k.c;
    k.a = obs(0) - k.b - k.c / 2.0;
    return k;
}

MerlinForecast merlinSmooth(std::span<const double> x, MerlinCoefficients start, double alpha) {
    MerlinCoefficients k = start;
    // Only a start of all three zeros is replaced; any other start is used as given.
    if (k.a == 0.0 && k.b == 0.0 && k.c == 0.0) {
        k = merlinStart(x);
    }
    const double beta = 1.0 - alpha;
    // With alpha 0.3 the gains are 0.343 for the level, 0.2295 for the trend and 0.027 for the
    // curve.
    const double levelGain = beta * beta * beta;
    const double trendGain = 1.5 * alpha * alpha * (2.0 - alpha);
    const double curveGain = alpha * alpha * alpha;

    const std::size_t n = x.size();
    MerlinForecast out;
    out.smoothed.reserve(n);
    out.percent.reserve(n);
    double sumObserved = 0.0;
    double sumSmoothed = 0.0;
    double sumDifference = 0.0;
    double sumPercent = 0.0;
    double sumAbsolute = 0.0;
    double sumSquares = 0.0;
    for (std::size_t t = 0; t < n; ++t) {
        // The same value as k.at(1): the one-step forecast for period t + 1.
        const double s = k.a + k.b + k.c / 2.0;
        const double error = s - x[t];
        k.a = x[t] + error * levelGain;
        k.b = (k.b + k.c) - error * trendGain;
        k.c = k.c - error * curveGain;

        const double difference = x[t] - s;
        out.smoothed.push_back(s);
        // A zero observation gets no percentage, but it still counts in the divisor of
        // averagePercent.
        if (x[t] != 0.0) {
            out.percent.push_back(100.0 * difference / x[t]);
            sumPercent += *out.percent.back();
        } else {
            out.percent.push_back(std::nullopt);
        }
        sumObserved += x[t];
        sumSmoothed += s;
        sumDifference += difference;
        sumAbsolute += std::fabs(difference);
        sumSquares += difference * difference;
    }
    out.final = k;
    out.forecast.reserve(n > 0 ? n - 1 : 0);
    // The forecast at j = 1..n-1 comes from the final coefficients alone: n = 4 gives three
    // forecasts, for periods 5 to 7.
    for (std::size_t j = 1; j < n; ++j) {
        out.forecast.push_back(k.at(static_cast<double>(j)));
    }
    // Every average divides by n, so the series must hold at least one period.
    const double count = static_cast<double>(n);
    out.averageObserved = sumObserved / count;
    out.averageSmoothed = sumSmoothed / count;
    out.averageDifference = sumDifference / count;
    out.averagePercent = sumPercent / count;
    out.mad = sumAbsolute / count;
    out.mse = sumSquares / count;
    return out;
}

}  // namespace vorn
