#pragma once

// Every input with the option name and batch key the tool promises for it,
// written out literally so a test notices when either drifts from the field
// table (calc/input_fields.h) that the tool reads them from.

#include <array>
#include <string>
#include <vector>

#include "calc/input_fields.h"
#include "tests/common/expected_reports.h"

namespace tavrolen::cli::test {

struct FieldCase {
    const char* option;
    const char* key;
    FieldRef field;
};

inline const auto kFieldCases = std::to_array<FieldCase>({
    {"--building-length", "BuildingLength", TextField::BuildingLength},
    {"--building-width", "BuildingWidth", TextField::BuildingWidth},
    {"--wall-height", "WallHeight", TextField::WallHeight},
    {"--total-wall-area", "TotalWallArea", TextField::TotalWallArea},
    {"--use-total-wall-area", "UseTotalWallArea", SwitchField::UseTotalWallArea},
    {"--gable-count", "GableCount", CountField::GableCount},
    {"--gable-width", "GableWidth", TextField::GableWidth},
    {"--gable-height", "GableHeight", TextField::GableHeight},
    {"--gable-total-area", "GableTotalArea", TextField::GableTotalArea},
    {"--use-gable-total-area", "UseGableTotalArea", SwitchField::UseGableTotalArea},
    {"--window-count", "WindowCount", CountField::WindowCount},
    {"--window-height", "WindowHeight", TextField::WindowHeight},
    {"--window-width", "WindowWidth", TextField::WindowWidth},
    {"--window-total-area", "WindowTotalArea", TextField::WindowTotalArea},
    {"--use-window-total-area", "UseWindowTotalArea", SwitchField::UseWindowTotalArea},
    {"--door-count", "DoorCount", CountField::DoorCount},
    {"--door-height", "DoorHeight", TextField::DoorHeight},
    {"--door-width", "DoorWidth", TextField::DoorWidth},
    {"--door-total-area", "DoorTotalArea", TextField::DoorTotalArea},
    {"--use-door-total-area", "UseDoorTotalArea", SwitchField::UseDoorTotalArea},
    {"--wall-thickness-blocks", "WallThicknessBlocks", TextField::WallThicknessBlocks},
    {"--joint-thickness", "JointThickness", TextField::JointThickness},
    {"--block-length", "BlockLength", TextField::BlockLength},
    {"--block-width", "BlockWidth", TextField::BlockWidth},
    {"--block-height", "BlockHeight", TextField::BlockHeight},
    {"--block-weight", "BlockWeight", TextField::BlockWeight},
    {"--block-price", "BlockPrice", TextField::BlockPrice},
    {"--mesh-interval-index", "MeshIntervalIndex", MeshIndexField{}},
});
// A field added to the tool without a row here fails to compile.
static_assert(std::tuple_size_v<decltype(kFieldCases)> == kInputFieldCount);

using tavrolen::test::kStartReport;

// What stays of the report when the run fails in the block arithmetic
// (block length and height both 0).
inline const std::vector<std::string> kFirstBlockOnly(kStartReport.begin(),
                                                      kStartReport.begin() + 5);

}  // namespace tavrolen::cli::test
