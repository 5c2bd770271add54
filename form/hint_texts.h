#pragma once

// The hints of the input fields and lists that the window sets when it is
// created, and how hints are timed; the check boxes' hints are part of the
// form definition. Lines are separated by a single line feed. The control
// table (form/form_table.h) carries every hint, these and the designed ones.

#include <array>
#include <string_view>

namespace tavrolen::form::hints {

// The mouse rests this long on a control before its hint shows, and the hint
// then stays this long.
inline constexpr int kPauseMs = 250;
inline constexpr int kHidePauseMs = 5000;

inline constexpr char kBuildingWidth[] =
    "Введите параметр ширина строения (по наружной стороне стены).\n"
    "Единицы измерения — метры.";
inline constexpr char kBuildingLength[] =
    "Введите параметр длина строения (по наружной стороне стены).\n"
    "Единицы измерения — метры.";
inline constexpr char kWallHeight[] =
    "Введите параметр высота конструкции по углам.\n"
    "В случае если высота стен разная, укажите среднюю высоту (сложите высоты стен и поделите на "
    "их количество).\n"
    "Единицы измерения — метры.";
inline constexpr char kJointThickness[] =
    "Выберите толщину раствора в кладке.\n"
    "Зависти от геометрии блока (на сколько он ровный) и вида кладки.";
inline constexpr char kMasonryMesh[] =
    "Кладочная сетка необходима для усиления несущей способности стены.\n"
    "Не обязательный параметр.\n"
    "По умолчнанию расчитывается через каждые 5 рядов.";
inline constexpr char kGableCount[] =
    "При желании учесть фронтоны введите их количестово, если фронтоны учитывать не надо, "
    "оставьте значение \"0\".";
inline constexpr char kGableWidth[] =
    "Введите параметр ширина фронтона.\n"
    "Единицы измерения — метры.";
inline constexpr char kGableHeight[] =
    "Введите параметр длина фронтона.\n"
    "Единицы измерения — метры.";
inline constexpr char kWindowCount[] =
    "При желании учесть окна введите их количестово, если окна учитывать не надо, оставьте "
    "значение \"0\".";
inline constexpr char kWindowPreset[] =
    "Выберете размеры окон.\n"
    "Если необходимых размеров нет, введите свои значения ниже.\n"
    "Единицы измерения — метры.";
inline constexpr char kDoorCount[] =
    "При желании учесть дверные проемы введите их количестово, если дверные проемы учитывать не "
    "надо, оставьте значение \"0\".";
inline constexpr char kDoorPreset[] =
    "Выберете размеры дверных проемов.\n"
    "Если необходимых размеров нет, введите свои значения ниже.\n"
    "Единицы измерения — метры.";

struct ControlHint {
    std::string_view control;  // "Edit_a"
    std::string_view text;
};

// In the order the window sets them.
inline constexpr std::array<ControlHint, 12> kSetAtCreation = {{
    {"Edit_a", kBuildingWidth},
    {"Edit_b", kBuildingLength},
    {"Edit_h", kWallHeight},
    {"ComboBox_SolutionThickness", kJointThickness},
    {"ComboBox_Masonrymesh", kMasonryMesh},
    {"CSpinEdit_FrontCount", kGableCount},
    {"Edit_FrontWidth", kGableWidth},
    {"Edit_FrontLong", kGableHeight},
    {"CSpinEdit_WindowCount", kWindowCount},
    {"ComboBox_Window", kWindowPreset},
    {"CSpinEdit_DoorCount", kDoorCount},
    {"ComboBox_Door", kDoorPreset},
}};

// The hint set at creation for the control of that name; "" for none.
//   ForControl("Edit_a")     -> kBuildingWidth
//   ForControl("CheckBox_S") -> ""
constexpr std::string_view ForControl(std::string_view control) {
    for (const ControlHint& hint : kSetAtCreation) {
        if (hint.control == control) {
            return hint.text;
        }
    }
    return {};
}

}  // namespace tavrolen::form::hints
