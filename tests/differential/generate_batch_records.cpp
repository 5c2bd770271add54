// Writes random batch records (JSON Lines for tavrolen-calc --batch) to
// stdout: generate_batch_records <count> <seed>.
//
// Most fields get the kind of value a user types; in most records a few get
// a text that reads as an edge value: zeros of both signs, infinities, NaN,
// numbers beyond a double's range, subnormals, figures too large to round,
// random doubles of any size. Both backends must turn every record into the
// same bytes.

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 20> kTextFields = {
    "BuildingLength", "BuildingWidth",  "WallHeight",    "TotalWallArea",       "GableWidth",
    "GableHeight",    "GableTotalArea", "WindowHeight",  "WindowWidth",         "WindowTotalArea",
    "DoorHeight",     "DoorWidth",      "DoorTotalArea", "WallThicknessBlocks", "JointThickness",
    "BlockLength",    "BlockWidth",     "BlockHeight",   "BlockWeight",         "BlockPrice"};
constexpr std::array<std::string_view, 3> kCountFields = {"GableCount", "WindowCount", "DoorCount"};
constexpr std::array<std::string_view, 4> kSwitches = {"UseTotalWallArea", "UseGableTotalArea",
                                                       "UseWindowTotalArea", "UseDoorTotalArea"};

constexpr std::string_view kEdgeTexts[] = {"0",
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

std::string RandomDoubleText(std::mt19937_64& random) {
    double d = 0;
    do {
        const std::uint64_t bits = random();
        d = std::bit_cast<double>(random() % 2 == 0 ? bits : (bits & 0x800FFFFFFFFFFFFFULL));
    } while (d != d);
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
    return std::string(buffer, end);
}

// A decimal with up to three places, written with a point or a comma.
std::string UsualText(std::mt19937_64& random, int low, int high) {
    const int thousandths = low * 1000 + static_cast<int>(random() % ((high - low) * 1000 + 1));
    std::string text = std::to_string(thousandths / 1000);
    if (thousandths % 1000 != 0 && random() % 2 == 0) {
        text += random() % 2 == 0 ? ',' : '.';
        const std::string fraction = std::to_string(1000 + thousandths % 1000);
        text += fraction.substr(1);
    }
    return text;
}

std::string FieldText(std::mt19937_64& random, std::size_t field, bool edge) {
    if (edge) {
        return random() % 3 == 0 ? RandomDoubleText(random)
                                 : std::string(kEdgeTexts[random() % std::size(kEdgeTexts)]);
    }
    switch (field) {
        case 13:  // WallThicknessBlocks
            return UsualText(random, 0, 3);
        case 14:  // JointThickness, mm
            return UsualText(random, 1, 25);
        case 15:
        case 16:
        case 17:  // block sizes, mm
            return UsualText(random, 50, 600);
        case 18:
        case 19:  // weight, price
            return UsualText(random, 0, 100);
        default:
            return UsualText(random, 0, 40);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: generate_batch_records <count> <seed>\n", stderr);
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
    std::string record;
    for (long i = 0; i < count; ++i) {
        // About one record in five without an edge value, most with one to three.
        const int edges = static_cast<int>(random() % 5);
        std::array<bool, kTextFields.size()> edge{};
        for (int e = 0; e < edges; ++e) {
            edge[random() % edge.size()] = true;
        }
        record = "{";
        for (std::size_t f = 0; f < kTextFields.size(); ++f) {
            record += '"';
            record += kTextFields[f];
            record += "\":\"";
            record += FieldText(random, f, edge[f]);
            record += "\",";
        }
        for (std::string_view name : kCountFields) {
            record += '"';
            record += name;
            record += "\":\"";
            record += std::to_string(static_cast<int>(random() % 8) - 1);
            record += "\",";
        }
        for (std::string_view name : kSwitches) {
            record += '"';
            record += name;
            record += random() % 4 == 0 ? "\":true," : "\":false,";
        }
        record += "\"MeshIntervalIndex\":" + std::to_string(random() % 6) + "}\n";
        std::fwrite(record.data(), 1, record.size(), stdout);
    }
    return 0;
}
