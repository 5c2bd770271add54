#pragma once

// What screen readers call an input control, in both windows: its caption,
// then the section where the same caption stands in more than one section,
// then the unit.
//   Edit_b         -> "Длина строения, м"
//   Edit_FrontS    -> "Общая площадь — Фронтоны, м2"
//   ComboBox_Door  -> "Размеры — Дверные проемы"
//   Label1, ButtonCalc -> "" (named by their own text)

#include <string>
#include <string_view>

namespace tavrolen::form {

std::string AccessibleName(std::string_view control);

// Whether the name carries a unit: then the control's caption label is
// given the same name, since screen readers read the label instead.
bool AccessibleNameHasUnit(std::string_view control);

}  // namespace tavrolen::form
