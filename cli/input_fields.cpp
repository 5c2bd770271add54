#include "cli/input_fields.h"

#include <array>

namespace tavrolen::cli {
namespace {

constexpr const char* kWalls = "Стены";
constexpr const char* kGables = "Фронтоны";
constexpr const char* kWindows = "Окна";
constexpr const char* kDoors = "Двери";
constexpr const char* kMasonry = "Блоки и кладка";

const std::array<InputField, kInputFieldCount> kInputFields = {{
    {TextField::BuildingLength, kWalls, "Длина здания, м"},
    {TextField::BuildingWidth, kWalls, "Ширина здания, м"},
    {TextField::WallHeight, kWalls, "Высота стен по углам, м"},
    {TextField::TotalWallArea, kWalls,
     "Общая площадь стен, м2 (действует с --use-total-wall-area)"},
    {SwitchField::UseTotalWallArea, kWalls,
     "Задать стены общей площадью вместо длины, ширины и высоты"},
    {CountField::GableCount, kGables, "Количество фронтонов, шт"},
    {TextField::GableWidth, kGables, "Ширина фронтона, м"},
    {TextField::GableHeight, kGables, "Высота фронтона, м"},
    {TextField::GableTotalArea, kGables,
     "Общая площадь фронтонов, м2 (действует с --use-gable-total-area)"},
    {SwitchField::UseGableTotalArea, kGables, "Задать фронтоны общей площадью"},
    {CountField::WindowCount, kWindows, "Количество окон, шт"},
    {TextField::WindowHeight, kWindows, "Высота окна, м"},
    {TextField::WindowWidth, kWindows, "Ширина окна, м"},
    {TextField::WindowTotalArea, kWindows,
     "Общая площадь окон, м2 (действует с --use-window-total-area)"},
    {SwitchField::UseWindowTotalArea, kWindows, "Задать окна общей площадью"},
    {CountField::DoorCount, kDoors, "Количество дверей, шт"},
    {TextField::DoorHeight, kDoors, "Высота двери, м"},
    {TextField::DoorWidth, kDoors, "Ширина двери, м"},
    {TextField::DoorTotalArea, kDoors,
     "Общая площадь дверей, м2 (действует с --use-door-total-area)"},
    {SwitchField::UseDoorTotalArea, kDoors, "Задать двери общей площадью"},
    {TextField::WallThicknessBlocks, kMasonry,
     "Толщина стен в блоках (в окне: 0,5; 1; 1,5; 2; 2,5)"},
    {TextField::JointThickness, kMasonry,
     "Толщина раствора в кладке, мм (в окне: 2, 5, 7, 10, 15, 20)"},
    {TextField::BlockLength, kMasonry, "Длина блока, мм"},
    {TextField::BlockWidth, kMasonry, "Ширина блока, мм"},
    {TextField::BlockHeight, kMasonry, "Высота блока, мм"},
    {TextField::BlockWeight, kMasonry, "Вес блока, кг"},
    {TextField::BlockPrice, kMasonry, "Цена блока, р"},
    {MeshIndexField{}, kMasonry,
     "Кладочная сетка, номер в списке: 0 — каждый ряд, 1 — через 1 ряд,\n"
     "2 — через 2 ряда, 3 — через 3 ряда, 4 — через 4 ряда, 5 — через 5 рядов"},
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
