#pragma once

// The window's controls as the inputs of a calculation run. Every call reads
// the control as it is at that moment, so the run sees each control at the
// step where it needs it (and a count reset to "0" reports its change in the
// middle of the run, as the count field does when read).

#include <string_view>

#include "calc/calc_run.h"
#include "calc/input_fields.h"

namespace tavrolen::win {

class FormWindow;

// The form table's name of the control that holds `field`.
//   TextField::BuildingLength -> "Edit_b"
//   TextField::JointThickness -> "ComboBox_SolutionThickness"
//   CountField::WindowCount   -> "CSpinEdit_WindowCount"
//   MeshIndexField{}          -> "ComboBox_Masonrymesh"
std::string_view FieldControlName(const FieldRef& field);

class WindowInputSource final : public CalcInputSource {
  public:
    explicit WindowInputSource(const FormWindow& window) : window_(window) {}

    std::string ReadText(TextField field) override;
    std::int32_t ReadCount(CountField field) override;
    std::string ReadCountText(CountField field) override;
    bool ReadSwitch(SwitchField field) override;
    std::int32_t ReadMeshIntervalIndex() override;

  private:
    const FormWindow& window_;
};

}  // namespace tavrolen::win
