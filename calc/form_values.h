#pragma once

// The inputs of a run as a window would hold them: texts, count texts, check
// box states and the mesh list position, starting at the window's start
// values. The headless tool fills one from its options or records, and the
// tests from their cases; FormValueSource lets a run read it like the
// window's controls.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_run.h"
#include "calc/input_fields.h"

namespace tavrolen {

// The window's start values, from the field table, in the order of each enum.
// (std::get, not std::get_if: GCC's undefined-behaviour sanitizer rejects the
// null test of get_if on a constant's address in a constant expression.)
inline constexpr auto kStartTexts = [] {
    std::array<std::string_view, kTextFieldCount> texts{};
    for (const InputField& row : InputFields()) {
        if (std::holds_alternative<TextField>(row.field)) {
            texts[static_cast<std::size_t>(std::get<TextField>(row.field))] = row.startText;
        }
    }
    return texts;
}();
inline constexpr auto kStartCounts = [] {
    std::array<std::string_view, kCountFieldCount> counts{};
    for (const InputField& row : InputFields()) {
        if (std::holds_alternative<CountField>(row.field)) {
            counts[static_cast<std::size_t>(std::get<CountField>(row.field))] = row.startText;
        }
    }
    return counts;
}();
inline constexpr auto kStartSwitches = [] {
    std::array<bool, kSwitchFieldCount> switches{};
    for (const InputField& row : InputFields()) {
        if (std::holds_alternative<SwitchField>(row.field)) {
            switches[static_cast<std::size_t>(std::get<SwitchField>(row.field))] =
                row.startText == "true";
        }
    }
    return switches;
}();
inline constexpr std::int32_t kStartMeshIntervalIndex = [] {
    std::int32_t position = 0;
    for (const char digit : FieldRow(MeshIndexField{}).startText) {
        position = position * 10 + (digit - '0');
    }
    return position;
}();
static_assert(kStartMeshIntervalIndex == 5);  // "Через 5 рядов"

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
    // The mesh position as the command line gave it, when that is no whole
    // 32-bit number ("3.0"): the input check refuses it; meshIntervalIndex
    // keeps its start value. None for the window's values and for records,
    // whose positions are numbers.
    std::optional<std::string> meshIntervalText;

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
    std::string ReadCountText(CountField field) override;
    bool ReadSwitch(SwitchField field) override;
    std::int32_t ReadMeshIntervalIndex() override;
    std::string ReadMeshIntervalText() override;

  private:
    FormValues& values_;
};

}  // namespace tavrolen
