#pragma once

// Which control of the form holds which input field of the field table
// (calc/input_fields.h): the one place that joins the two, for every window's
// reading of the inputs, its focus on a refused field and its accessible
// names.
//   TextField::BuildingLength  -> "Edit_b"
//   TextField::JointThickness  -> "ComboBox_SolutionThickness" (its entry is the text)
//   CountField::WindowCount    -> "CSpinEdit_WindowCount"
//   SwitchField::UseTotalWallArea -> "CheckBox_S"
//   MeshIndexField{}           -> "ComboBox_Masonrymesh" (its entry's position)

#include <string_view>

#include "calc/input_fields.h"

namespace tavrolen::form {

std::string_view FieldControlName(const FieldRef& field);

}  // namespace tavrolen::form
