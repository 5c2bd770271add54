#include "cli/input_fields.h"

#include <array>

namespace tavrolen::cli {
namespace {

// The window's group captions.
constexpr const char* kWalls = "Периметр ограждающих конструкций";
constexpr const char* kGables = "Фронтоны";
constexpr const char* kWindows = "Оконные проемы";
constexpr const char* kDoors = "Дверные проемы";
constexpr const char* kBlock = "Блок";

// The help of each input is the window's caption of its field and its unit.
const std::array<InputField, kInputFieldCount> kInputFields = {{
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
}};

struct NameOf {
    std::string_view operator()(TextField f) const { return FieldName(f); }
    std::string_view operator()(CountField f) const { return FieldName(f); }
    std::string_view operator()(SwitchField f) const { return FieldName(f); }
    std::string_view operator()(MeshIndexField) const { return "MeshIntervalIndex"; }
};

}  // namespace

std::span<const InputField, kInputFieldCount> InputFields() {
    return kInputFields;
}

std::string_view InputName(const FieldRef& field) {
    return std::visit(NameOf{}, field);
}

std::string KebabCase(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            if (!out.empty())
                out += '-';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

std::string StartValueText(const FieldRef& field) {
    FormValues start;
    struct Visitor {
        FormValues& v;
        std::string operator()(TextField f) const { return v.text(f); }
        std::string operator()(CountField f) const { return v.count(f); }
        std::string operator()(SwitchField f) const { return v.flag(f) ? "true" : "false"; }
        std::string operator()(MeshIndexField) const { return std::to_string(v.meshIntervalIndex); }
    };
    return std::visit(Visitor{start}, field);
}

}  // namespace tavrolen::cli
