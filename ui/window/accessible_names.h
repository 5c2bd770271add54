#pragma once

// Accessible names of the input controls, for screen readers: the caption
// of the control (its label, or the check box's own text, or a designed name
// where a field has no label), then the section where the same caption
// stands in more than one section, then the unit shown beside it:
//   Edit_b          -> "Длина строения, м"
//   ComboBox_Door   -> "Размеры — Дверные проемы"
//   CheckBox_FrontS -> "Ввести общую площадь — Фронтоны"
//   Edit_FrontS     -> "Общая площадь — Фронтоны, м2"
// The value itself is not part of the name: screen readers read it from the
// control.

class QWidget;

namespace tavrolen {

void NameInputControls(QWidget& window);

}  // namespace tavrolen
