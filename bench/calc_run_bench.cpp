// A whole calculation run on the window's start values.

#include <benchmark/benchmark.h>

#include <string>

#include "calc/calc_run.h"
#include "calc/form_values.h"
#include "calc/report.h"
#include "cli/json_report.h"

namespace {

using namespace tavrolen;

// As the window does it: the report is reused and emptied by the run.
void BM_CalcRunStartValues(benchmark::State& state) {
    FormValues values;
    ReportBuffer report;
    for (auto _ : state) {
        FormValueSource source(values);
        CalcRun(source, report);
        benchmark::DoNotOptimize(report.lines().data());
    }
}
BENCHMARK(BM_CalcRunStartValues);

// As one batch record: the run writes its JSON object straight into a
// buffer, read as typed (0) or checked first (1).
void BM_CalcRunStartValuesToJson(benchmark::State& state) {
    const InputCheck check = state.range(0) == 0 ? InputCheck::Off : InputCheck::On;
    FormValues values;
    std::string out;
    for (auto _ : state) {
        out.clear();
        cli::AppendRunAsJson(values, check, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CalcRunStartValuesToJson)->ArgName("checked")->Arg(0)->Arg(1);

}  // namespace
