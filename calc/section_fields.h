#pragma once

// The walls and the three sections that a count opens, as fields of the field
// table: which count opens each, which switch chooses its total area instead
// of its dimensions, and which fields it reads. The input check reads it to
// know which texts a run uses; the form reads it for the controls that a
// count or a total-area box enables and disables.
//   kSectionFields[2]: CountField::WindowCount, SwitchField::UseWindowTotalArea,
//                      TextField::WindowTotalArea, {WindowHeight, WindowWidth}

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "calc/calc_run.h"

namespace tavrolen {

struct SectionFields {
    std::optional<CountField> count;  // none for the walls, which are always open
    SwitchField useTotalArea;
    TextField totalArea;
    std::span<const TextField> dimensions;  // in Tab order
};

namespace section_dimensions {
inline constexpr std::array kWalls = {TextField::BuildingLength, TextField::BuildingWidth,
                                      TextField::WallHeight};
inline constexpr std::array kGables = {TextField::GableWidth, TextField::GableHeight};
inline constexpr std::array kWindows = {TextField::WindowHeight, TextField::WindowWidth};
inline constexpr std::array kDoors = {TextField::DoorHeight, TextField::DoorWidth};
}  // namespace section_dimensions

// Walls, gables, windows, doors: the window's order and the check's.
inline constexpr std::array<SectionFields, 4> kSectionFields = {{
    {std::nullopt, SwitchField::UseTotalWallArea, TextField::TotalWallArea,
     section_dimensions::kWalls},
    {CountField::GableCount, SwitchField::UseGableTotalArea, TextField::GableTotalArea,
     section_dimensions::kGables},
    {CountField::WindowCount, SwitchField::UseWindowTotalArea, TextField::WindowTotalArea,
     section_dimensions::kWindows},
    {CountField::DoorCount, SwitchField::UseDoorTotalArea, TextField::DoorTotalArea,
     section_dimensions::kDoors},
}};

// A count other than 0 opens its section, a negative one too (the check
// refuses it before a run); 0 closes it.
constexpr bool OpensSection(std::int32_t count) {
    return count != 0;
}

}  // namespace tavrolen
