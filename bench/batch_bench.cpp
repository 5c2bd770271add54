// The batch tool on 100,000 generated records, fed through the same function
// tavrolen-calc --batch uses. The ratio to an older build of the executable
// comes from bench/compare-batch, which runs both in turn.

#include <benchmark/benchmark.h>

#include <string>

#ifdef __linux__
#include <sys/resource.h>
#endif

#include "calc/form_values.h"
#include "cli/batch.h"
#include "cli/byte_streams.h"
#include "record/batch_record.h"
#include "tests/records/batch_records.h"

namespace {

constexpr int kRecords = 100000;

// The process's peak resident memory so far, in MB (0 where not known).
double PeakMemoryMB() {
#ifdef __linux__
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
#else
    return 0;
#endif
}

// Counts and drops the output, as writing to /dev/null would.
class CountingSink final : public tavrolen::cli::ByteSink {
  public:
    std::size_t bytes = 0;
    tavrolen::cli::WriteResult Write(std::string_view text) override {
        bytes += text.size();
        return {text.size(), {}};
    }
};

// Full records with every key, a third of them ending in a floating-point
// error when read as typed (checked/0) or refused by the check (checked/1).
// The peak memory counter is the whole benchmark process's, the 60 MB of
// generated input included; bench/compare-batch measures the real
// executable's own.
void BM_Batch100k(benchmark::State& state) {
    static const std::string records =
        tavrolen::records::GenerateBatchRecords(tavrolen::records::RecordKind::Typed, kRecords);
    const tavrolen::InputCheck check =
        state.range(0) == 0 ? tavrolen::InputCheck::Off : tavrolen::InputCheck::On;
    std::size_t outputBytes = 0, failedRuns = 0;
    for (auto _ : state) {
        tavrolen::cli::MemorySource in(records);
        CountingSink out;
        const tavrolen::cli::BatchSummary summary = tavrolen::cli::RunBatch(in, out, check);
        if (summary.records != kRecords || summary.rejectedLines != 0) {
            state.SkipWithError("the generated records were not all read");
        }
        outputBytes = out.bytes;
        failedRuns = summary.failedRuns + summary.refusedRecords;
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
    state.counters["records_per_s"] = benchmark::Counter(
        static_cast<double>(kRecords), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["failed_share"] = static_cast<double>(failedRuns) / kRecords;
    state.counters["output_MB"] = static_cast<double>(outputBytes) / 1e6;
    state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_Batch100k)->ArgName("checked")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The share of one record that is JSON parsing: a typical full record.
void BM_ReadBatchRecord(benchmark::State& state) {
    const std::string line =
        R"({"BuildingLength":"12,5","BuildingWidth":"9.8","WallHeight":"3,2",)"
        R"("GableCount":"2","GableWidth":"9.8","GableHeight":"2,5","WindowCount":"7",)"
        R"("WindowHeight":"1,4","WindowWidth":"1.2","DoorCount":"2","DoorHeight":"2",)"
        R"("DoorWidth":"0.8","WallThicknessBlocks":"1","JointThickness":"10",)"
        R"("BlockLength":"390","BlockWidth":"190","BlockHeight":"188","BlockWeight":"9",)"
        R"("BlockPrice":"35","MeshIntervalIndex":3})";
    tavrolen::FormValues values;
    std::string error, id;
    for (auto _ : state) {
        if (!tavrolen::record::ReadBatchRecord(line, values, error, id))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(values.texts.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_ReadBatchRecord);

}  // namespace
