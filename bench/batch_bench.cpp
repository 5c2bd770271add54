// The batch tool on 100,000 generated records, fed through the same function
// tavrolen-calc --batch uses.

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <sstream>
#include <string>

#include "cli/batch.h"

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

void BM_Batch100k(benchmark::State& state) {
    static const std::string records = GenerateRecords();
    std::size_t outputBytes = 0;
    for (auto _ : state) {
        std::istringstream in(records);
        std::ostringstream out;
        const tavrolen::cli::BatchSummary summary = tavrolen::cli::RunBatch(in, out);
        if (summary.records != kRecords || summary.rejectedLines != 0) {
            state.SkipWithError("the generated records were not all read");
        }
        outputBytes = out.str().size();
        benchmark::DoNotOptimize(outputBytes);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
    state.counters["output_MB"] = static_cast<double>(outputBytes) / 1e6;
}
BENCHMARK(BM_Batch100k)->Unit(benchmark::kMillisecond);

}  // namespace
