#pragma once

// Accessible names of the input controls, for screen readers, by the rule
// both windows share (form/accessible_names.h): the caption the window
// shows, then the section where the same caption stands in more than one
// section, then the unit:
//   Edit_b          -> "Длина строения, м"
//   CheckBox_FrontS -> "Ввести общую площадь — Фронтоны"
//   Edit_FrontS     -> "Общая площадь — Фронтоны, м2"
// The preset lists fill fields but are none; they are named by the same rule:
//   ComboBox_Door   -> "Размеры — Дверные проемы"
// The value itself is not part of the name: screen readers read it from the
// control. A caption label of a control with a unit is named like the
// control, since screen readers read the label in place of the name:
//   the label "Длина" of Edit_BrickLong -> "Длина, мм"

namespace Ui {
class TFormCalc;
}

namespace tavrolen {

void NameInputControls(Ui::TFormCalc& form);

}  // namespace tavrolen
