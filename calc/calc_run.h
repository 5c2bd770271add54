#pragma once

// One calculation run: reads the form's inputs step by step, computes every
// figure in extended precision and rebuilds the report.
//
// Data flow: CalcInputSource (the window's controls, or FormValues for the
// headless tool) -> CalcRun -> Report (the window's report box, or a buffer).
// The run asks the source for each input at the step where the figure needs
// it, so a window reads its controls in the same order a user would expect
// the report to be built, and an error leaves exactly the lines before it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/float_error.h"
#include "calc/report.h"

namespace tavrolen {

// Inputs read as text through ParseDecimalText.
enum class TextField {
    BuildingLength,
    BuildingWidth,
    WallHeight,
    TotalWallArea,
    GableWidth,
    GableHeight,
    GableTotalArea,
    WindowHeight,
    WindowWidth,
    WindowTotalArea,
    DoorHeight,
    DoorWidth,
    DoorTotalArea,
    WallThicknessBlocks,
    JointThickness,
    BlockLength,
    BlockWidth,
    BlockHeight,
    BlockWeight,
    BlockPrice,  // the last: kTextFieldCount counts up to it
};
inline constexpr std::size_t kTextFieldCount = static_cast<std::size_t>(TextField::BlockPrice) + 1;

// Inputs read as the whole-number value of a count field.
enum class CountField { GableCount, WindowCount, DoorCount };
inline constexpr std::size_t kCountFieldCount = static_cast<std::size_t>(CountField::DoorCount) + 1;

// Inputs read as a check box state.
enum class SwitchField {
    UseTotalWallArea,
    UseGableTotalArea,
    UseWindowTotalArea,
    UseDoorTotalArea
};
inline constexpr std::size_t kSwitchFieldCount =
    static_cast<std::size_t>(SwitchField::UseDoorTotalArea) + 1;

// What a run reads its inputs from. Each call reads the current state of the
// control; ReadCount may change the control (a count field whose text is not a
// whole number resets it to "0").
class CalcInputSource {
  public:
    virtual ~CalcInputSource() = default;
    virtual std::string ReadText(TextField field) = 0;
    virtual std::int32_t ReadCount(CountField field) = 0;
    // The count field's text as it stands, for the input check; reading it
    // changes nothing.
    virtual std::string ReadCountText(CountField field) = 0;
    virtual bool ReadSwitch(SwitchField field) = 0;
    virtual std::int32_t ReadMeshIntervalIndex() = 0;
    // The mesh position as text, for the input check. A list always holds a
    // position, so by default its number; the tool's option may hold any
    // text ("3.0"), which the check then refuses in its place in Tab order.
    virtual std::string ReadMeshIntervalText() { return std::to_string(ReadMeshIntervalIndex()); }
};

// A text input read as a number, through ParseDecimalText.
double ReadNumber(CalcInputSource& source, TextField field);

// The values one run has read, as numbers.
struct CalcInputs {
    double BuildingLength = 0;
    double BuildingWidth = 0;
    double WallHeight = 0;
    double TotalWallArea = 0;
    bool UseTotalWallArea = false;
    std::int32_t GableCount = 0;
    double GableWidth = 0;
    double GableHeight = 0;
    double GableTotalArea = 0;
    bool UseGableTotalArea = false;
    std::int32_t WindowCount = 0;
    double WindowHeight = 0;
    double WindowWidth = 0;
    double WindowTotalArea = 0;
    bool UseWindowTotalArea = false;
    std::int32_t DoorCount = 0;
    double DoorHeight = 0;
    double DoorWidth = 0;
    double DoorTotalArea = 0;
    bool UseDoorTotalArea = false;
    double WallThicknessBlocks = 0;
    double JointThickness = 0;
    double BlockLength = 0;
    double BlockWidth = 0;
    double BlockHeight = 0;
    double BlockWeight = 0;
    double BlockPrice = 0;
    std::int32_t MeshIntervalIndex = 0;
};

// Whether a run checks its inputs first (see calc/input_check.h).
enum class InputCheck {
    Off,  // every text read as typed, whatever it holds
    On,   // refuse what cannot be read, values out of range and walls
          // taken up by windows and doors
};

// Runs one calculation: empties `report` once the wall figures are known and
// appends every line. On a floating-point error it throws FloatError; the lines
// appended before it stay. The caller's floating-point environment (rounding,
// precision, exception flags) is the same after the call as before it,
// whether the run succeeded or not. Returns the inputs that were read.
//
// With InputCheck::On it first checks the fields and throws InputRefused
// before it reads anything into the report; texts the check did not look at
// because the run throws their values away (a closed section, dimensions
// behind a total area, an unused total area) then read as 0. So accepted
// input gives the report of InputCheck::Off with those texts made "0"; with
// them as typed, InputCheck::Off computes with them, and one that is infinite
// or overflows ends that run in a FloatError where the checked run gives the
// whole report (window sides of 1e200 with no windows). When the windows and
// doors leave no wall (a net wall area of 0 or less) it throws InputRefused
// after the area block, whose lines the caller then throws away with the rest.
CalcInputs CalcRun(CalcInputSource& source, Report& report, InputCheck check = InputCheck::Off);

}  // namespace tavrolen
