#include <benchmark/benchmark.h>

#include "workspace/number_text.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kValueCount = 1'000'000;

// Values spread the way analysis results are: mostly moderate magnitudes, both signs, some
// below one (no leading digit) and some large (more digits than the mask has places).
std::vector<double> sampleValues() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-4.0, 9.0);
    std::vector<double> values(kValueCount);
    for (double& value : values) {
        value = std::pow(10.0, exponent(random)) * (random() % 2 == 0 ? 1 : -1);
    }
    return values;
}

// Each iteration formats all one million values.
void BM_FormatMask(benchmark::State& state, const char* mask) {
    const std::vector<double> values = sampleValues();
    const QString maskText = QString::fromLatin1(mask);
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(vorn::formatMask(value, maskText));
        }
    }
    state.SetItemsProcessed(state.iterations() * kValueCount);
}

BENCHMARK_CAPTURE(BM_FormatMask, three_decimals, "########.000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatMask, literal_digit, "#.0000001")->Unit(benchmark::kMillisecond);

}  // namespace
