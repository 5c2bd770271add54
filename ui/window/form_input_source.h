#pragma once

// The window's controls as the inputs of a calculation run. Every call reads
// the control as it is at that moment, so the run sees each control at the
// step where it needs it (and a count reset to "0" fires its change handler
// in the middle of the run, as the count field does when read).

#include "calc/calc_run.h"

namespace Ui {
class TFormCalc;
}

namespace tavrolen {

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
