#pragma once

// The inputs of a run as a window would hold them: texts, count texts, check
// box states and the mesh list position, starting at the window's start
// values. The headless tool fills one from its options or records, and the
// tests from their cases; FormValueSource lets a run read it like the
// window's controls.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_run.h"

namespace tavrolen {

// The window's start values, one for each field in the order of its enum.
inline constexpr auto kStartTexts = std::to_array<std::string_view>({
    "7",   "8",   "3",   "0",       // building length, width, wall height, total wall area
    "0",   "0",   "0",              // gable width, height, total area
    "0",   "0",   "0",              // window height, width, total area
    "0",   "0",   "0",              // door height, width, total area
    "0,5", "10",                    // wall thickness in blocks, joint in mm
    "390", "190", "188", "9", "0",  // block length, width, height, weight, price
});
inline constexpr auto kStartCounts = std::to_array<std::string_view>({"0", "0", "0"});
inline constexpr auto kStartSwitches = std::to_array({false, false, false, false});
inline constexpr std::int32_t kStartMeshIntervalIndex = 5;  // "Через 5 рядов"

static_assert(kStartTexts.size() == kTextFieldCount);
static_assert(kStartCounts.size() == kCountFieldCount);
static_assert(kStartSwitches.size() == kSwitchFieldCount);

template <std::size_t N>
std::array<std::string, N> ToStrings(const std::array<std::string_view, N>& texts) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = texts[i];
    }
    return out;
}

struct FormValues {
    std::array<std::string, kTextFieldCount> texts = ToStrings(kStartTexts);
    std::array<std::string, kCountFieldCount> counts = ToStrings(kStartCounts);
    std::array<bool, kSwitchFieldCount> switches = kStartSwitches;
    std::int32_t meshIntervalIndex = kStartMeshIntervalIndex;

    std::string& text(TextField f) { return texts[static_cast<std::size_t>(f)]; }
    std::string& count(CountField f) { return counts[static_cast<std::size_t>(f)]; }
    bool& flag(SwitchField f) { return switches[static_cast<std::size_t>(f)]; }
    const std::string& text(TextField f) const { return texts[static_cast<std::size_t>(f)]; }
    const std::string& count(CountField f) const { return counts[static_cast<std::size_t>(f)]; }
    bool flag(SwitchField f) const { return switches[static_cast<std::size_t>(f)]; }
};

// Reads a FormValues like the window's controls, including the count rule:
// a count text that is not a whole number (ParseCountText) reads as 0 and
// becomes "0".
class FormValueSource final : public CalcInputSource {
  public:
    explicit FormValueSource(FormValues& values) : values_(values) {}
    std::string ReadText(TextField field) override;
    std::int32_t ReadCount(CountField field) override;
    bool ReadSwitch(SwitchField field) override;
    std::int32_t ReadMeshIntervalIndex() override;

  private:
    FormValues& values_;
};

}  // namespace tavrolen
