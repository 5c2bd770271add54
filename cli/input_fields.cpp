/*
 * Holds the constant tables that give each input its help group, help text, name and start text,
 * and the lookups over them. A field travels as a FieldRef variant: std::visit picks the overload
 * for the alternative it holds, and the enum value then indexes the array for that enum. The help
 * table follows the order of the form, while the name arrays follow the order of the enums, so a
 * position in one means nothing in the other. The data is constant, so the lookups share no
 * changing state and may be called in any order.
 */
#include "cli/input_fields.h"

#include <array>

#include "calc/form_values.h"

namespace tavrolen::cli {
namespace {

// The window's group captions.
constexpr const char* kWalls = "Периметр ограждающих конструкций";
constexpr const char* kGables = "Фронтоны";
constexpr const char* kWindows = "Оконные проемы";
constexpr const char* kDoors = "Дверные проемы";
constexpr const char* kBlock = "Блок";

// The help of each input is the window's caption of its field and its unit.
constexpr auto kInputFields = std::to_array<InputField>({
    {TextField::BuildingLength, kWalls, "Длина строения, м"},
    {TextField::BuildingWidth, kWalls, "Ширина строения, м"},
    {TextField::WallHeight, kWalls, "Высота конструкции по углам, м"},
    {TextField::TotalWallArea, kWalls,
     "Общая площадь стен, м2 (действует с --use-total-wall-area)"},
    {SwitchField::UseTotalWallArea, kWalls, "Ввести общую площадь (вместо длины, ширины и высоты)"},
    {CountField::GableCount, kGables, "Количество фронтонов, шт"},
    {TextField::GableWidth, kGables, "Ширина фронтона, м"},
    {TextField::GableHeight, kGables, "Высота фронтона, м"},
    {TextField::GableTotalArea, kGables,
     "Общая площадь фронтонов, м2 (действует с --use-gable-total-area)"},
    {SwitchField::UseGableTotalArea, kGables, "Ввести общую площадь фронтонов"},
    {CountField::WindowCount, kWindows, "Количество окон, шт"},
    {TextField::WindowHeight, kWindows, "Высота окна, м"},
    {TextField::WindowWidth, kWindows, "Ширина окна, м"},
    {TextField::WindowTotalArea, kWindows,
     "Общая площадь окон, м2 (действует с --use-window-total-area)"},
    {SwitchField::UseWindowTotalArea, kWindows, "Ввести общую площадь окон"},
    {CountField::DoorCount, kDoors, "Количество дверей, шт"},
    {TextField::DoorHeight, kDoors, "Высота двери, м"},
    {TextField::DoorWidth, kDoors, "Ширина двери, м"},
    {TextField::DoorTotalArea, kDoors,
     "Общая площадь дверей, м2 (действует с --use-door-total-area)"},
    {SwitchField::UseDoorTotalArea, kDoors, "Ввести общую площадь дверей"},
    {TextField::WallThicknessBlocks, kBlock, "Толщина стен, бл. (в окне: 0,5; 1; 1,5; 2; 2,5)"},
    {TextField::JointThickness, kBlock,
     "Толщина раствора в кладке, мм (в окне: 2, 5, 7, 10, 15, 20)"},
    {TextField::BlockLength, kBlock, "Длина, мм"},
    {TextField::BlockWidth, kBlock, "Ширина, мм"},
    {TextField::BlockHeight, kBlock, "Высота, мм"},
    {TextField::BlockWeight, kBlock, "Вес, кг"},
    {TextField::BlockPrice, kBlock, "Цена, р"},
    {MeshIndexField{}, kBlock,
     "Кладочная сетка, номер в списке: 0 — Каждый ряд, 1 — Через 1 ряд,\n"
     "2 — Через 2 ряда, 3 — Через 3 ряда, 4 — Через 4 ряда, 5 — Через 5 рядов"},
});
// std::to_array takes its size from the rows, so a row added or dropped without its enum changing
// stops the build here. Only the count is checked: that each field has exactly one row has to be
// kept by hand.
static_assert(kInputFields.size() == kInputFieldCount);

// The names of the fields of CalcInputs, in the order of each enum: the keys
// of a batch record and, in kebab case, the options.
constexpr auto kTextFieldNames = std::to_array<std::string_view>({
    "BuildingLength", "BuildingWidth",  "WallHeight",    "TotalWallArea",       "GableWidth",
    "GableHeight",    "GableTotalArea", "WindowHeight",  "WindowWidth",         "WindowTotalArea",
    "DoorHeight",     "DoorWidth",      "DoorTotalArea", "WallThicknessBlocks", "JointThickness",
    "BlockLength",    "BlockWidth",     "BlockHeight",   "BlockWeight",         "BlockPrice",
});
// The enum value is the index, so a new count needs its name at the matching place, not simply at
// the end.
constexpr auto kCountFieldNames =
    std::to_array<std::string_view>({"GableCount", "WindowCount", "DoorCount"});
constexpr auto kSwitchFieldNames = std::to_array<std::string_view>(
    {"UseTotalWallArea", "UseGableTotalArea", "UseWindowTotalArea", "UseDoorTotalArea"});

// These catch a missing or surplus name, but not two names swapped: that would compile and
// exchange the batch keys of both fields.
static_assert(kTextFieldNames.size() == kTextFieldCount);
static_assert(kCountFieldNames.size() == kCountFieldCount);
static_assert(kSwitchFieldNames.size() == kSwitchFieldCount);

// One overload per alternative of FieldRef; a new alternative needs its own here and in StartValue
// below, or std::visit does not compile.
struct NameOf {
    std::string_view operator()(TextField f) const {
        return kTextFieldNames[static_cast<std::size_t>(f)];
    }
    std::string_view operator()(CountField f) const {
        return kCountFieldNames[static_cast<std::size_t>(f)];
    }
    std::string_view operator()(SwitchField f) const {
        return kSwitchFieldNames[static_cast<std::size_t>(f)];
    }
    // This alternative carries no value to index with, so its one name stands here.
    std::string_view operator()(MeshIndexField) const { return "MeshIntervalIndex"; }
};

}  // namespace

std::span<const InputField, kInputFieldCount> InputFields() {
    return kInputFields;
}

// The view points at a string literal, not into `field`, so it stays valid after `field` is gone.
std::string_view InputName(const FieldRef& field) {
    return std::visit(NameOf{}, field);
}

// Each capital A to Z starts a new word: "UseTotalWallArea" gives "use-total-wall-area". Capitals
// in a row are split one by one, so "AB" would give "a-b".
std::string KebabCase(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            // The first letter gets no hyphen: for "BuildingLength", `out` is empty at 'B' but
            // holds "building" at 'L', which adds "-l".
            if (!out.empty())
                out += '-';
            // 'L' - 'A' is 11, and 'a' + 11 is 'l'. The sum is an int, hence the cast back to
            // char.
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

// Dispatches as InputName() does, but each overload reads the start value array of its own enum
// and returns a fresh string.
std::string StartValueText(const FieldRef& field) {
    struct StartValue {
        std::string operator()(TextField f) const {
            return std::string(kStartTexts[static_cast<std::size_t>(f)]);
        }
        std::string operator()(CountField f) const {
            return std::string(kStartCounts[static_cast<std::size_t>(f)]);
        }
        std::string operator()(SwitchField f) const {
            // Spelled as a word, since a switch would otherwise come out as a number.
            return kStartSwitches[static_cast<std::size_t>(f)] ? "true" : "false";
        }
        std::string operator()(MeshIndexField) const {
            return std::to_string(kStartMeshIntervalIndex);
        }
    };
    return std::visit(StartValue{}, field);
}

}  // namespace tavrolen::cli
