#pragma once

#include <optional>
#include <span>
#include <vector>

namespace vorn {

// The model A + B*T + C*T^2/2 of triple exponential smoothing.
struct MerlinCoefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;

    // The model's value T periods after the coefficients' own.
    double at(double t) const { return a + b * t + c * t * t / 2.0; }
};

// Everything one smoothing of a series gives. Index i of `smoothed`, `difference` and
// `percent` is period i + 1; index j of `forecast` is period n + j + 1.
struct MerlinForecast {
    std::vector<double> smoothed;                // the one-step forecast s(T) of every period
    std::vector<std::optional<double>> percent;  // 100 (x - s) / x; none where x is 0
    MerlinCoefficients final;
    std::vector<double> forecast;  // periods n + 1 .. 2n - 1
    double averageObserved = 0.0;
    double averageSmoothed = 0.0;
    double averageDifference = 0.0;
    double averagePercent = 0.0;  // periods without a percentage count as 0
    double mad = 0.0;             // mean absolute deviation of x - s
    double mse = 0.0;             // mean squared error of x - s
};

// The start the coefficients take when A, B and C are all 0: fitted to the first three
// observations, missing ones counting as 0.
MerlinCoefficients merlinStart(std::span<const double> x);

// Smooths the series x (at least one period) with the smoothing constant alpha, which must lie
// strictly between 0 and 1, from the given coefficients (merlinStart when all three are 0).
// Every step is carried in double precision.
MerlinForecast merlinSmooth(std::span<const double> x, MerlinCoefficients start, double alpha);

}  // namespace vorn
