// Full records in which a few fields read as edge values.

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/records/record_kinds.h"

namespace tavrolen::records {
namespace {

constexpr std::array<std::string_view, 29> kEdgeTexts = {"0",
                                                         "-0",
                                                         "-",
                                                         "+INF",
                                                         "-INF",
                                                         "+NAN",
                                                         "1e400",
                                                         "-1e400",
                                                         "1e-400",
                                                         "2e-324",
                                                         "4.9e-324",
                                                         "1e-320",
                                                         "1e-322",
                                                         "2.2250738585072014e-308",
                                                         "1e308",
                                                         "-1e308",
                                                         "1.7976931348623157e308",
                                                         "e5",
                                                         "1e16",
                                                         "1e17",
                                                         "9.3e15",
                                                         "0,5",
                                                         "-0,5",
                                                         "1e-5",
                                                         "-10",
                                                         "0.001",
                                                         "1e154",
                                                         "1e-154",
                                                         "3e102"};

// The range of a usual value of each text, in the order of kTextKeys: areas
// and building sizes in metres, the wall in blocks, joints and blocks in
// millimetres, weight and price.
struct Range {
    int low, high;
};
constexpr std::array<Range, kTextKeys.size()> kUsualRanges = {
    {{0, 40}, {0, 40},   {0, 40},   {0, 40},   {0, 40},  {0, 40}, {0, 40},
     {0, 40}, {0, 40},   {0, 40},   {0, 40},   {0, 40},  {0, 40}, {0, 3},
     {1, 25}, {50, 600}, {50, 600}, {50, 600}, {0, 100}, {0, 100}}};

// Any finite double, half of them subnormal or zero, in the shortest text
// that reads back as it.
std::string RandomDoubleText(std::mt19937_64& random) {
    double d = 0;
    do {
        const std::uint64_t bits = random();
        d = std::bit_cast<double>(OneIn(random, 2) ? bits : (bits & 0x800FFFFFFFFFFFFFULL));
    } while (d != d);
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
    return std::string(buffer, end);
}

// A decimal with up to three places, written with a point or a comma.
std::string UsualText(std::mt19937_64& random, Range range) {
    const int thousandths =
        range.low * 1000 + static_cast<int>(Pick(random, (range.high - range.low) * 1000 + 1));
    std::string text = std::to_string(thousandths / 1000);
    if (thousandths % 1000 != 0 && OneIn(random, 2)) {
        text += OneIn(random, 2) ? ',' : '.';
        const std::string fraction = std::to_string(1000 + thousandths % 1000);
        text += fraction.substr(1);
    }
    return text;
}

std::string EdgeText(std::mt19937_64& random) {
    return OneIn(random, 3) ? RandomDoubleText(random) : std::string(PickOf(random, kEdgeTexts));
}

}  // namespace

void AppendEdgeValueRecord(std::mt19937_64& random, std::string& out) {
    // About one record in five without an edge value, most with one to three.
    std::array<bool, kTextKeys.size()> edge{};
    for (std::size_t e = Pick(random, 5); e > 0; --e) {
        edge[Pick(random, edge.size())] = true;
    }
    JsonLine r(out);
    for (std::size_t f = 0; f < kTextKeys.size(); ++f) {
        r.Text(kTextKeys[f], edge[f] ? EdgeText(random) : UsualText(random, kUsualRanges[f]));
    }
    for (std::string_view key : kCountKeys) {
        r.Text(key, std::to_string(static_cast<int>(Pick(random, 8)) - 1));
    }
    for (std::string_view key : kSwitchKeys) {
        r.Raw(key, OneIn(random, 4) ? "true" : "false");
    }
    r.Raw(kMeshIntervalKey, std::to_string(Pick(random, 6)));
    r.End();
}

}  // namespace tavrolen::records
