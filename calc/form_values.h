#pragma once

// The inputs of a run as a window would hold them: texts, count texts, check
// box states and the mesh list position. The headless tool fills one from its
// options; FormValueSource lets a run read it like the window's controls.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_run.h"

namespace tavrolen {

struct FormValues {
    // Start values of the window.
    std::array<std::string, 20> texts = {
        "7",   "8",   "3",   "0",       // building length, width, wall height, total wall area
        "0",   "0",   "0",              // gable width, height, total area
        "0",   "0",   "0",              // window height, width, total area
        "0",   "0",   "0",              // door height, width, total area
        "0,5", "10",                    // wall thickness in blocks, joint in mm
        "390", "190", "188", "9", "0",  // block length, width, height, weight, price
    };
    std::array<std::string, 3> counts = {"0", "0", "0"};
    std::array<bool, 4> switches = {false, false, false, false};
    std::int32_t meshIntervalIndex = 5;

    std::string& text(TextField f) { return texts[static_cast<std::size_t>(f)]; }
    std::string& count(CountField f) { return counts[static_cast<std::size_t>(f)]; }
    bool& flag(SwitchField f) { return switches[static_cast<std::size_t>(f)]; }
    const std::string& text(TextField f) const { return texts[static_cast<std::size_t>(f)]; }
    const std::string& count(CountField f) const { return counts[static_cast<std::size_t>(f)]; }
    bool flag(SwitchField f) const { return switches[static_cast<std::size_t>(f)]; }
};

// A count field's text read as a whole number: optional surrounding spaces, an
// optional sign and decimal digits that fit a signed 32-bit integer. Anything
// else has no value (the field then reads as 0).
//   "12" -> 12   " -3 " -> -3   "1.5" -> none   "" -> none   "99999999999" -> none
std::optional<std::int32_t> ParseCountText(std::string_view text);

// Reads a FormValues like the window's controls, including the count rule:
// a count text that is not a whole number reads as 0 and becomes "0".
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

// Field names as the report's inputs are called ("BuildingLength",
// "GableCount", "UseTotalWallArea", ...), for the headless tool's options.
std::string_view FieldName(TextField field);
std::string_view FieldName(CountField field);
std::string_view FieldName(SwitchField field);

}  // namespace tavrolen
