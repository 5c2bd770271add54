// The three number conventions on typical inputs of the report.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "calc/numbers.h"

namespace {

using namespace tavrolen;

void BM_ParseDecimalText(benchmark::State& state, const char* text) {
    // The result goes to DoNotOptimize so that the compiler cannot drop the call being timed.
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseDecimalText(text));
    }
}
BENCHMARK_CAPTURE(BM_ParseDecimalText, seven, "7");
BENCHMARK_CAPTURE(BM_ParseDecimalText, comma_half, "0,5");
BENCHMARK_CAPTURE(BM_ParseDecimalText, window_height, "1.90");
// The text continues after the number, so this case also times how the parser deals with a tail.
BENCHMARK_CAPTURE(BM_ParseDecimalText, with_unit, "2.5 м");
BENCHMARK_CAPTURE(BM_ParseDecimalText, long_fraction, "1234.5678");
// Comma and exponent together, for 150.
BENCHMARK_CAPTURE(BM_ParseDecimalText, exponent, "1,5e2");

void BM_FormatNumber(benchmark::State& state, Extended value) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(value));
    }
}
// The second macro argument is only turned into text for the benchmark's name, so it may be a
// number.
BENCHMARK_CAPTURE(BM_FormatNumber, 30, Extended(30.0));
BENCHMARK_CAPTURE(BM_FormatNumber, 2.18, Extended(2.18));
BENCHMARK_CAPTURE(BM_FormatNumber, 0.221, Extended(0.221));
BENCHMARK_CAPTURE(BM_FormatNumber, one_third, Extended(1.0 / 3));
// Passed as an integer because a double, with its 53-bit significand, cannot hold all 18 digits.
BENCHMARK_CAPTURE(BM_FormatNumber, 1.23456789012346E17, Extended(std::int64_t{123456789012345678}));

void BM_RoundToPlaces(benchmark::State& state, Extended value, int places) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundToPlaces(value, places));
    }
}
BENCHMARK_CAPTURE(BM_RoundToPlaces, block_count_0, Extended(1137.8003), 0);
// Lies halfway between 2.18 and 2.19, as closely as a double can express it.
BENCHMARK_CAPTURE(BM_RoundToPlaces, area_2, Extended(2.185), 2);
BENCHMARK_CAPTURE(BM_RoundToPlaces, weight_3, Extended(12616.528), 3);

}  // namespace
