#pragma once

// The window's controls as the inputs of a calculation run. Every call reads
// the control as it is at that moment, so the run sees each control at the
// step where it needs it (and a count reset to "0" fires its change handler
// in the middle of the run, as the count field does when read).
//
// FieldControl finds the control of a field by the name that
// form/field_controls.h gives it; the run reads through it, the window puts
// the focus in a refused field through it and names the fields for screen
// readers through it.

#include "calc/calc_run.h"
#include "calc/input_fields.h"

class QWidget;

namespace Ui {
class TFormCalc;
}

namespace tavrolen {

// The control of a field: an edit, a list (the wall thickness and joint
// texts, the mesh position), a count field or a check box.
//   TextField::BuildingLength  -> Edit_b
//   TextField::JointThickness  -> ComboBox_SolutionThickness
//   CountField::WindowCount    -> CSpinEdit_WindowCount
//   MeshIndexField{}           -> ComboBox_Masonrymesh
QWidget* FieldControl(Ui::TFormCalc& form, const FieldRef& field);

class FormInputSource final : public CalcInputSource {
  public:
    explicit FormInputSource(Ui::TFormCalc& form) : form_(form) {}

    std::string ReadText(TextField field) override;
    std::int32_t ReadCount(CountField field) override;
    std::string ReadCountText(CountField field) override;
    bool ReadSwitch(SwitchField field) override;
    std::int32_t ReadMeshIntervalIndex() override;

  private:
    Ui::TFormCalc& form_;
};

}  // namespace tavrolen
