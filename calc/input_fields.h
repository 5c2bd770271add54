#pragma once

// Every input field of the form, once: how the batch records and the
// command line name it, how the window captions it, its unit and kind, the
// text it starts with and the values the input check accepts. The tool's
// options, keys and help, the window's accessible names and the check's
// messages all read this table.
//
// The rows stand in the window's Tab order (walls, block, gables, windows,
// doors), which is also the order in which the check looks at the fields.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "calc/calc_run.h"

namespace tavrolen {

// The position in the mesh list; it has no enum of its own.
struct MeshIndexField {
    friend constexpr bool operator==(MeshIndexField, MeshIndexField) { return true; }
};

using FieldRef = std::variant<TextField, CountField, SwitchField, MeshIndexField>;

// What a field's value means; the unit follows from it.
enum class FieldKind {
    Metres,
    SquareMetres,
    Millimetres,
    Kilograms,
    Roubles,
    Blocks,        // the wall thickness, in blocks
    Count,         // a whole number of gables, windows or doors
    ListPosition,  // the position in the mesh list
    Switch,        // a check box
};

// The values the check accepts, both ends included. Far enough apart for
// any building, close enough that no accepted input ends in a
// floating-point error or a rounding failure anywhere in the run.
struct ValueRange {
    double min = 0;
    double max = 0;
};

struct InputField {
    FieldRef field;
    std::string_view key;     // batch key: "BuildingLength"
    std::string_view option;  // command-line option without "--": "building-length"
    std::string_view caption;  // the window's caption: "Длина строения", "Общая площадь"
    std::string_view section;  // the window's group: "Периметр ограждающих конструкций"
    std::string_view name;  // the field in messages and help: "Высота блока"
    std::string_view unit;  // "м", "м2", "мм", "кг", "р", "бл.", "шт"; "" for none
    FieldKind kind;
    std::string_view startText;  // as the window starts: "7", "0,5"; "false" for a switch
    ValueRange range;            // unused for a switch
    bool emptyIsZero;            // an empty text reads as 0 (only the price)
    std::string_view example;    // a value to type: "10 или 10,5"
};

// The window's group captions.
namespace sections {
inline constexpr std::string_view kWalls = "Периметр ограждающих конструкций";
inline constexpr std::string_view kBlock = "Блок";
inline constexpr std::string_view kGables = "Фронтоны";
inline constexpr std::string_view kWindows = "Оконные проемы";
inline constexpr std::string_view kDoors = "Дверные проемы";
}  // namespace sections

namespace field_ranges {
// Lengths in metres from 1 cm; the building up to 1 km on a side and 100 m
// high; a gable up to 100 m wide and 50 m high; an opening up to 100 m.
inline constexpr ValueRange kBuildingSide{0.01, 1000};
inline constexpr ValueRange kWallHeight{0.01, 100};
inline constexpr ValueRange kGableWidth{0.01, 100};
inline constexpr ValueRange kGableHeight{0.01, 50};
inline constexpr ValueRange kOpeningSide{0.01, 100};
inline constexpr ValueRange kTotalArea{0.01, 1'000'000};
// A block from 10 mm to 1 m on each side, up to 1 t and 10 000 roubles.
inline constexpr ValueRange kBlockSide{10, 1000};
inline constexpr ValueRange kBlockWeight{0.001, 1000};
inline constexpr ValueRange kBlockPrice{0, 10'000};
// Half a block (a wall one block width thick) to five blocks.
inline constexpr ValueRange kWallThickness{0.5, 5};
inline constexpr ValueRange kJoint{0, 50};
inline constexpr ValueRange kCount{0, 9999};
inline constexpr ValueRange kMeshPosition{0, 5};
inline constexpr ValueRange kNone{0, 0};
}  // namespace field_ranges

inline constexpr std::size_t kInputFieldCount =
    kTextFieldCount + kCountFieldCount + kSwitchFieldCount + 1;

namespace detail {
using namespace field_ranges;
namespace s = sections;
using K = FieldKind;
using T = TextField;
using C = CountField;
using S = SwitchField;

// clang-format off
inline constexpr auto kInputFieldRows = std::to_array<InputField>({
    {T::BuildingLength, "BuildingLength", "building-length", "Длина строения", s::kWalls,
     "Длина строения", "м", K::Metres, "7", kBuildingSide, false, "10 или 10,5"},
    {T::BuildingWidth, "BuildingWidth", "building-width", "Ширина строения", s::kWalls,
     "Ширина строения", "м", K::Metres, "8", kBuildingSide, false, "8 или 8,5"},
    {T::WallHeight, "WallHeight", "wall-height", "Высота конструкции по углам", s::kWalls,
     "Высота конструкции по углам", "м", K::Metres, "3", kWallHeight, false, "3 или 2,8"},
    {S::UseTotalWallArea, "UseTotalWallArea", "use-total-wall-area", "Ввести общую площадь",
     s::kWalls, "Ввести общую площадь стен", "", K::Switch, "false", kNone, false, ""},
    {T::TotalWallArea, "TotalWallArea", "total-wall-area", "Общая площадь", s::kWalls,
     "Общая площадь стен", "м2", K::SquareMetres, "0", kTotalArea, false, "120 или 95,5"},

    {T::BlockLength, "BlockLength", "block-length", "Длина", s::kBlock,
     "Длина блока", "мм", K::Millimetres, "390", kBlockSide, false, "390"},
    {T::BlockWidth, "BlockWidth", "block-width", "Ширина", s::kBlock,
     "Ширина блока", "мм", K::Millimetres, "190", kBlockSide, false, "190"},
    {T::BlockHeight, "BlockHeight", "block-height", "Высота", s::kBlock,
     "Высота блока", "мм", K::Millimetres, "188", kBlockSide, false, "188"},
    {T::BlockWeight, "BlockWeight", "block-weight", "Вес", s::kBlock,
     "Вес блока", "кг", K::Kilograms, "9", kBlockWeight, false, "9 или 3,6"},
    {T::BlockPrice, "BlockPrice", "block-price", "Цена", s::kBlock,
     "Цена блока", "р", K::Roubles, "0", kBlockPrice, true, "55 или 0"},
    {T::WallThicknessBlocks, "WallThicknessBlocks", "wall-thickness-blocks", "Толщина стен",
     s::kBlock, "Толщина стен", "бл.", K::Blocks, "0,5", kWallThickness, false, "0,5 или 2"},
    {T::JointThickness, "JointThickness", "joint-thickness", "Толщина раствора в кладке",
     s::kBlock, "Толщина раствора в кладке", "мм", K::Millimetres, "10", kJoint, false, "10"},
    {MeshIndexField{}, "MeshIntervalIndex", "mesh-interval-index", "Кладочная сетка", s::kBlock,
     "Кладочная сетка", "", K::ListPosition, "5", kMeshPosition, false, "5"},

    {C::GableCount, "GableCount", "gable-count", "Количество фронтонов", s::kGables,
     "Количество фронтонов", "шт", K::Count, "0", kCount, false, "2"},
    {T::GableWidth, "GableWidth", "gable-width", "Ширина фронтона", s::kGables,
     "Ширина фронтона", "м", K::Metres, "0", kGableWidth, false, "8 или 8,5"},
    {T::GableHeight, "GableHeight", "gable-height", "Высота фронтона", s::kGables,
     "Высота фронтона", "м", K::Metres, "0", kGableHeight, false, "2,5"},
    {S::UseGableTotalArea, "UseGableTotalArea", "use-gable-total-area", "Ввести общую площадь",
     s::kGables, "Ввести общую площадь фронтонов", "", K::Switch, "false", kNone, false, ""},
    {T::GableTotalArea, "GableTotalArea", "gable-total-area", "Общая площадь", s::kGables,
     "Общая площадь фронтонов", "м2", K::SquareMetres, "0", kTotalArea, false, "20"},

    {C::WindowCount, "WindowCount", "window-count", "Количество окон", s::kWindows,
     "Количество окон", "шт", K::Count, "0", kCount, false, "5"},
    {T::WindowHeight, "WindowHeight", "window-height", "Высота окна", s::kWindows,
     "Высота окна", "м", K::Metres, "0", kOpeningSide, false, "1,15"},
    {T::WindowWidth, "WindowWidth", "window-width", "Ширина окна", s::kWindows,
     "Ширина окна", "м", K::Metres, "0", kOpeningSide, false, "1,9"},
    {S::UseWindowTotalArea, "UseWindowTotalArea", "use-window-total-area",
     "Ввести общую площадь", s::kWindows, "Ввести общую площадь окон", "", K::Switch, "false",
     kNone, false, ""},
    {T::WindowTotalArea, "WindowTotalArea", "window-total-area", "Общая площадь", s::kWindows,
     "Общая площадь окон", "м2", K::SquareMetres, "0", kTotalArea, false, "10,5"},

    {C::DoorCount, "DoorCount", "door-count", "Количество дверей", s::kDoors,
     "Количество дверей", "шт", K::Count, "0", kCount, false, "2"},
    {T::DoorHeight, "DoorHeight", "door-height", "Высота двери", s::kDoors,
     "Высота двери", "м", K::Metres, "0", kOpeningSide, false, "2"},
    {T::DoorWidth, "DoorWidth", "door-width", "Ширина двери", s::kDoors,
     "Ширина двери", "м", K::Metres, "0", kOpeningSide, false, "0,8"},
    {S::UseDoorTotalArea, "UseDoorTotalArea", "use-door-total-area", "Ввести общую площадь",
     s::kDoors, "Ввести общую площадь дверей", "", K::Switch, "false", kNone, false, ""},
    {T::DoorTotalArea, "DoorTotalArea", "door-total-area", "Общая площадь", s::kDoors,
     "Общая площадь дверей", "м2", K::SquareMetres, "0", kTotalArea, false, "3,2"},
});
// clang-format on

// The row of `field`, or kInputFieldCount when it has none.
constexpr std::size_t FindRow(const FieldRef& field) {
    for (std::size_t i = 0; i < kInputFieldRows.size(); ++i) {
        if (kInputFieldRows[i].field == field) {
            return i;
        }
    }
    return kInputFieldCount;
}

// The row of every field, found once at compile time: position in the
// variant's alternatives, then the enum value.
inline constexpr auto kRowOfField = [] {
    std::array<std::array<std::size_t, kTextFieldCount>, 4> rows{};
    for (std::size_t v = 0; v < kTextFieldCount; ++v) {
        rows[0][v] = FindRow(static_cast<TextField>(v));
        rows[1][v] = v < kCountFieldCount ? FindRow(static_cast<CountField>(v)) : 0;
        rows[2][v] = v < kSwitchFieldCount ? FindRow(static_cast<SwitchField>(v)) : 0;
        rows[3][v] = FindRow(MeshIndexField{});
    }
    return rows;
}();

template <typename Enum, std::size_t Count>
constexpr bool EveryValueHasOneRow() {
    for (std::size_t v = 0; v < Count; ++v) {
        std::size_t rows = 0;
        for (const InputField& row : kInputFieldRows) {
            rows += row.field == FieldRef(static_cast<Enum>(v)) ? 1 : 0;
        }
        if (rows != 1) {
            return false;
        }
    }
    return true;
}

// Each kind of field has its unit; only the price reads an empty text as 0.
constexpr bool UnitsAndRangesFit() {
    for (const InputField& row : kInputFieldRows) {
        const bool isSwitch = row.kind == FieldKind::Switch;
        if (isSwitch != std::holds_alternative<SwitchField>(row.field) ||
            (row.kind == FieldKind::Count) != std::holds_alternative<CountField>(row.field) ||
            (row.kind == FieldKind::ListPosition) !=
                std::holds_alternative<MeshIndexField>(row.field) ||
            row.emptyIsZero != (row.field == FieldRef(TextField::BlockPrice)) ||
            (!isSwitch && !(row.range.min <= row.range.max)) || row.key.empty() ||
            row.option.empty() || row.name.empty()) {
            return false;
        }
    }
    return true;
}
}  // namespace detail

// A field added to an enum without a row here, a row given twice, or a
// row whose kind and field disagree fails to compile.
static_assert(detail::kInputFieldRows.size() == kInputFieldCount);
static_assert(detail::EveryValueHasOneRow<TextField, kTextFieldCount>());
static_assert(detail::EveryValueHasOneRow<CountField, kCountFieldCount>());
static_assert(detail::EveryValueHasOneRow<SwitchField, kSwitchFieldCount>());
static_assert(detail::FindRow(MeshIndexField{}) < kInputFieldCount);
static_assert(detail::UnitsAndRangesFit());

// All fields in the window's Tab order.
constexpr std::span<const InputField, kInputFieldCount> InputFields() {
    return detail::kInputFieldRows;
}

// The row of one field.
constexpr const InputField& FieldRow(const FieldRef& field) {
    const std::size_t value = std::visit(
        [](auto f) -> std::size_t {
            if constexpr (std::is_same_v<decltype(f), MeshIndexField>) {
                return 0;
            } else {
                return static_cast<std::size_t>(f);
            }
        },
        field);
    return detail::kInputFieldRows[detail::kRowOfField[field.index()][value]];
}

}  // namespace tavrolen
