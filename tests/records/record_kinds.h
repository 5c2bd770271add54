#pragma once

// The parts the three kinds of records share: the record keys by JSON type,
// the random choices and a writer of one JSON object line. The keys are
// spelled out here rather than taken from the tool's field table, so that a
// renamed key shows up as rejected records instead of following silently.

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace tavrolen::records {

// Texts, in the window's order.
inline constexpr std::array<std::string_view, 20> kTextKeys = {
    "BuildingLength", "BuildingWidth",  "WallHeight",    "TotalWallArea",       "GableWidth",
    "GableHeight",    "GableTotalArea", "WindowHeight",  "WindowWidth",         "WindowTotalArea",
    "DoorHeight",     "DoorWidth",      "DoorTotalArea", "WallThicknessBlocks", "JointThickness",
    "BlockLength",    "BlockWidth",     "BlockHeight",   "BlockWeight",         "BlockPrice"};
// Counts, also JSON strings.
inline constexpr std::array<std::string_view, 3> kCountKeys = {"GableCount", "WindowCount",
                                                               "DoorCount"};
// true or false.
inline constexpr std::array<std::string_view, 4> kSwitchKeys = {
    "UseTotalWallArea", "UseGableTotalArea", "UseWindowTotalArea", "UseDoorTotalArea"};
// A JSON integer.
inline constexpr std::string_view kMeshIntervalKey = "MeshIntervalIndex";

// 0 to n - 1. The remainder rather than a standard distribution, whose
// results differ between standard libraries.
inline std::size_t Pick(std::mt19937_64& random, std::size_t n) {
    return static_cast<std::size_t>(random() % n);
}

// True about once in `n` times.
inline bool OneIn(std::mt19937_64& random, std::size_t n) {
    return Pick(random, n) == 0;
}

template <typename T, std::size_t N>
const T& PickOf(std::mt19937_64& random, const std::array<T, N>& choices) {
    return choices[Pick(random, N)];
}

// One JSON object on one line. Values are written as given: a caller's text
// may carry JSON escapes on purpose.
class JsonLine {
  public:
    explicit JsonLine(std::string& out) : out_(out) { out_ += '{'; }

    void Text(std::string_view key, std::string_view text) {
        Key(key);
        out_ += '"';
        out_ += text;
        out_ += '"';
    }
    void Raw(std::string_view key, std::string_view json) {
        Key(key);
        out_ += json;
    }
    void End(std::string_view lineEnd = "\n") {
        out_ += '}';
        out_ += lineEnd;
    }

  private:
    void Key(std::string_view key) {
        if (!empty_) {
            out_ += ',';
        }
        empty_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\":";
    }

    std::string& out_;
    bool empty_ = true;
};

void AppendTypedRecord(std::mt19937_64& random, std::string& out);
void AppendEdgeValueRecord(std::mt19937_64& random, std::string& out);
void AppendRoughLine(std::mt19937_64& random, std::string& out);

}  // namespace tavrolen::records
