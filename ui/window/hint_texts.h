/*
 * Holds the hint texts as constants that any number of source files can include, since inline
 * makes them one shared object each. Adjacent literals join into one text with nothing between
 * them, so a line break in the source shows only where the text has a line feed, and a sentence
 * split across literals needs its own space at the split.
 */
#pragma once

// The hints of the input fields and lists, set by FormCreate; the check
// boxes' hints are part of the form definition. Lines are separated by a single line feed.

namespace tavrolen::hints {

// The text asks for the size along the outer side of the wall, so it must change together with
// what the calculation expects.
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
// Names every 5 rows as the default, which has to agree with the list's initial choice.
inline constexpr char kMasonryMesh[] =
    "Кладочная сетка необходима для усиления несущей способности стены.\n"
    "Не обязательный параметр.\n"
    "По умолчнанию расчитывается через каждые 5 рядов.";
// Promises that 0 leaves the gables out; the window and door counts make the same promise.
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

}  // namespace tavrolen::hints
