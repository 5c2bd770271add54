// The batch tool on 100,000 generated records, fed through the same function
// tavrolen-calc --batch uses.

#include <benchmark/benchmark.h>

#include <array>
#include <istream>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>

#include "calc/form_values.h"
#include "cli/batch.h"
#include "cli/batch_record.h"

namespace {

constexpr int kRecords = 100000;

// A decimal text with two places, written the way users type: sometimes with
// a comma, sometimes without the fraction.
std::string DecimalText(std::mt19937& random, int minCents, int maxCents) {
    const int cents = std::uniform_int_distribution<int>(minCents, maxCents)(random);
    std::string text = std::to_string(cents / 100);
    if (cents % 100 != 0) {
        text += random() % 2 == 0 ? ',' : '.';
        text += std::to_string(cents % 100 / 10);
        text += std::to_string(cents % 10);
    }
    return text;
}

std::string GenerateRecords() {
    struct Block {
        const char *length, *width, *height, *weight, *price;
    };
    static const std::array<Block, 4> kBlocks = {{{"390", "190", "188", "9", "0"},
                                                  {"250", "120", "65", "3,6", "10"},
                                                  {"390", "90", "188", "5", "35"},
                                                  {"0", "190", "0", "9", "0"}}};  // fails
    static const std::array<const char*, 5> kThickness = {"0,5", "1", "1,5", "2", "2,5"};
    static const std::array<const char*, 6> kJoint = {"2", "5", "7", "10", "15", "20"};

    std::mt19937 random(20240611);  // fixed: every run measures the same records
    std::string records;
    for (int i = 0; i < kRecords; ++i) {
        const Block& block = kBlocks[random() % 200 == 0 ? 3 : random() % 3];
        std::string r = "{\"BuildingLength\":\"" + DecimalText(random, 300, 3000) +
                        "\",\"BuildingWidth\":\"" + DecimalText(random, 300, 3000) +
                        "\",\"WallHeight\":\"" + DecimalText(random, 200, 450) + "\"";
        if (random() % 10 == 0) {
            r += ",\"UseTotalWallArea\":true,\"TotalWallArea\":\"" +
                 DecimalText(random, 1000, 50000) + "\"";
        }
        if (random() % 2 == 0) {
            r += ",\"GableCount\":\"2\",\"GableWidth\":\"" + DecimalText(random, 400, 1200) +
                 "\",\"GableHeight\":\"" + DecimalText(random, 100, 400) + "\"";
        }
        r += ",\"WindowCount\":\"" + std::to_string(random() % 12) + "\",\"WindowHeight\":\"" +
             DecimalText(random, 50, 200) + "\",\"WindowWidth\":\"" + DecimalText(random, 50, 200) +
             "\",\"DoorCount\":\"" + std::to_string(random() % 4) +
             "\",\"DoorHeight\":\"2\",\"DoorWidth\":\"0.8\"";
        r += std::string(",\"WallThicknessBlocks\":\"") + kThickness[random() % 5] +
             "\",\"JointThickness\":\"" + kJoint[random() % 6] + "\",\"BlockLength\":\"" +
             block.length + "\",\"BlockWidth\":\"" + block.width + "\",\"BlockHeight\":\"" +
             block.height + "\",\"BlockWeight\":\"" + block.weight + "\",\"BlockPrice\":\"" +
             block.price + "\",\"MeshIntervalIndex\":" + std::to_string(random() % 6) + "}\n";
        records += r;
    }
    return records;
}

// Reads the records in place, so the measurement does not copy 50 MB of
// input per iteration.
class InputBuffer : public std::streambuf {
  public:
    explicit InputBuffer(const std::string& text) {
        char* begin = const_cast<char*>(text.data());  // only read
        setg(begin, begin, begin + text.size());
    }
};

// Counts and drops the output, as writing to /dev/null would.
class CountingSink : public std::streambuf {
  public:
    std::size_t bytes = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
};

void BM_Batch100k(benchmark::State& state) {
    static const std::string records = GenerateRecords();
    std::size_t outputBytes = 0;
    for (auto _ : state) {
        InputBuffer inBuffer(records);
        CountingSink sink;
        std::istream in(&inBuffer);
        std::ostream out(&sink);
        const tavrolen::cli::BatchSummary summary = tavrolen::cli::RunBatch(in, out);
        if (summary.records != kRecords || summary.rejectedLines != 0) {
            state.SkipWithError("the generated records were not all read");
        }
        outputBytes = sink.bytes;
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
    state.counters["output_MB"] = static_cast<double>(outputBytes) / 1e6;
}
BENCHMARK(BM_Batch100k)->Unit(benchmark::kMillisecond);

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
    std::string error;
    for (auto _ : state) {
        if (!tavrolen::cli::ReadBatchRecord(line, values, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(values.texts.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_ReadBatchRecord);

}  // namespace
