// The three number conventions on typical inputs of the report.

#include <benchmark/benchmark.h>

#include "calc/numbers.h"

namespace {

using namespace tavrolen;

void BM_ParseDecimalText(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseDecimalText(text));
    }
}
BENCHMARK_CAPTURE(BM_ParseDecimalText, seven, "7");
BENCHMARK_CAPTURE(BM_ParseDecimalText, comma_half, "0,5");
BENCHMARK_CAPTURE(BM_ParseDecimalText, window_height, "1.90");
BENCHMARK_CAPTURE(BM_ParseDecimalText, with_unit, "2.5 м");
BENCHMARK_CAPTURE(BM_ParseDecimalText, long_fraction, "1234.5678");
BENCHMARK_CAPTURE(BM_ParseDecimalText, exponent, "1,5e2");

void BM_FormatNumber(benchmark::State& state, long double value) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(value));
    }
}
BENCHMARK_CAPTURE(BM_FormatNumber, 30, 30.0L);
BENCHMARK_CAPTURE(BM_FormatNumber, 2.18, static_cast<long double>(2.18));
BENCHMARK_CAPTURE(BM_FormatNumber, 0.221, static_cast<long double>(0.221));
BENCHMARK_CAPTURE(BM_FormatNumber, one_third, static_cast<long double>(1.0 / 3));
BENCHMARK_CAPTURE(BM_FormatNumber, 1.23456789012346E17, 123456789012345678.0L);

void BM_RoundToPlaces(benchmark::State& state, long double value, int places) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundToPlaces(value, places));
    }
}
BENCHMARK_CAPTURE(BM_RoundToPlaces, block_count_0, static_cast<long double>(1137.8003), 0);
BENCHMARK_CAPTURE(BM_RoundToPlaces, area_2, static_cast<long double>(2.185), 2);
BENCHMARK_CAPTURE(BM_RoundToPlaces, weight_3, static_cast<long double>(12616.528), 3);

}  // namespace
