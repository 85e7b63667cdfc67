// The analysis tools' heaviest paths: primes up to the window's limit, a PassKey table of the
// widest usual passwords, and a long forecast through the core function.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "tools/merlin/merlin_forecast.h"
#include "tools/passkey/passkey_table.h"
#include "tools/primes/prime_sets.h"

namespace {

void BM_PrimesTo300000Limit(benchmark::State& state) {
    for (auto _ : state) {
        // (N - 1) x S = 300000, starting at the largest start the window proposes.
        const vorn::PrimeSets result = vorn::primeSets(300, 1001, 999999);
        benchmark::DoNotOptimize(result.rows.data());
    }
}
BENCHMARK(BM_PrimesTo300000Limit)->Unit(benchmark::kMillisecond);

void BM_PassKeyNumericWidth64(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<QStringList> table = vorn::passwordTable(1, 64);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_PassKeyNumericWidth64)->Unit(benchmark::kMillisecond);

void BM_ForecastMillionPeriods(benchmark::State& state) {
    std::vector<double> x(1'000'000);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] =
            1000.0 + 0.5 * static_cast<double>(i) + 40.0 * std::sin(0.01 * static_cast<double>(i));
    }
    for (auto _ : state) {
        const vorn::MerlinForecast f = vorn::merlinSmooth(x, {}, 0.3);
        benchmark::DoNotOptimize(f.mad);
    }
}
BENCHMARK(BM_ForecastMillionPeriods)->Unit(benchmark::kMillisecond);

}  // namespace
