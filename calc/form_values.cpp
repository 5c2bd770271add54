#include "calc/form_values.h"

#include <limits>

namespace tavrolen {

std::optional<std::int32_t> ParseCountText(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == ' ') {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that the most negative value fits.
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 - (c - '0');
        if (value < kMin) {
            return std::nullopt;
        }
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

std::string FormValueSource::ReadText(TextField field) {
    return values_.text(field);
}

std::int32_t FormValueSource::ReadCount(CountField field) {
    std::string& text = values_.count(field);
    if (const auto value = ParseCountText(text)) {
        return *value;
    }
    text.assign(1, '0');  // the field shows "0" again, as a count field does
    return 0;
}

bool FormValueSource::ReadSwitch(SwitchField field) {
    return values_.flag(field);
}

std::int32_t FormValueSource::ReadMeshIntervalIndex() {
    return values_.meshIntervalIndex;
}

std::string_view FieldName(TextField field) {
    static constexpr std::string_view kNames[] = {
        "BuildingLength", "BuildingWidth",       "WallHeight",     "TotalWallArea",
        "GableWidth",     "GableHeight",         "GableTotalArea", "WindowHeight",
        "WindowWidth",    "WindowTotalArea",     "DoorHeight",     "DoorWidth",
        "DoorTotalArea",  "WallThicknessBlocks", "JointThickness", "BlockLength",
        "BlockWidth",     "BlockHeight",         "BlockWeight",    "BlockPrice",
    };
    return kNames[static_cast<std::size_t>(field)];
}

std::string_view FieldName(CountField field) {
    static constexpr std::string_view kNames[] = {"GableCount", "WindowCount", "DoorCount"};
    return kNames[static_cast<std::size_t>(field)];
}

std::string_view FieldName(SwitchField field) {
    static constexpr std::string_view kNames[] = {"UseTotalWallArea", "UseGableTotalArea",
                                                  "UseWindowTotalArea", "UseDoorTotalArea"};
    return kNames[static_cast<std::size_t>(field)];
}

}  // namespace tavrolen
