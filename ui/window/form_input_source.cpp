#include "ui/window/form_input_source.h"

#include "ui_Unit_calc_block.h"

namespace tavrolen {

std::string FormInputSource::ReadText(TextField field) {
    Ui::TFormCalc& f = form_;
    switch (field) {
        case TextField::BuildingLength:
            return f.Edit_b->text().toStdString();
        case TextField::BuildingWidth:
            return f.Edit_a->text().toStdString();
        case TextField::WallHeight:
            return f.Edit_h->text().toStdString();
        case TextField::TotalWallArea:
            return f.Edit_S->text().toStdString();
        case TextField::GableWidth:
            return f.Edit_FrontWidth->text().toStdString();
        case TextField::GableHeight:
            return f.Edit_FrontLong->text().toStdString();
        case TextField::GableTotalArea:
            return f.Edit_FrontS->text().toStdString();
        case TextField::WindowHeight:
            return f.Edit_WindowHeight->text().toStdString();
        case TextField::WindowWidth:
            return f.Edit_WindowWidth->text().toStdString();
        case TextField::WindowTotalArea:
            return f.Edit_WindowS->text().toStdString();
        case TextField::DoorHeight:
            return f.Edit_DoorHeight->text().toStdString();
        case TextField::DoorWidth:
            return f.Edit_DoorWidth->text().toStdString();
        case TextField::DoorTotalArea:
            return f.Edit_DoorS->text().toStdString();
        case TextField::WallThicknessBlocks:
            return f.ComboBox_WallThickness->currentText().toStdString();
        case TextField::JointThickness:
            return f.ComboBox_SolutionThickness->currentText().toStdString();
        case TextField::BlockLength:
            return f.Edit_BrickLong->text().toStdString();
        case TextField::BlockWidth:
            return f.Edit_BrickWidth->text().toStdString();
        case TextField::BlockHeight:
            return f.Edit_BrickHeight->text().toStdString();
        case TextField::BlockWeight:
            return f.Edit_BrickWeight->text().toStdString();
        case TextField::BlockPrice:
            return f.Edit_BrickPrice->text().toStdString();
    }
    return {};
}

std::int32_t FormInputSource::ReadCount(CountField field) {
    switch (field) {
        case CountField::GableCount:
            return form_.CSpinEdit_FrontCount->Value();
        case CountField::WindowCount:
            return form_.CSpinEdit_WindowCount->Value();
        case CountField::DoorCount:
            return form_.CSpinEdit_DoorCount->Value();
    }
    return 0;
}

std::string FormInputSource::ReadCountText(CountField field) {
    switch (field) {
        case CountField::GableCount:
            return form_.CSpinEdit_FrontCount->text().toStdString();
        case CountField::WindowCount:
            return form_.CSpinEdit_WindowCount->text().toStdString();
        case CountField::DoorCount:
            return form_.CSpinEdit_DoorCount->text().toStdString();
    }
    return {};
}

bool FormInputSource::ReadSwitch(SwitchField field) {
    switch (field) {
        case SwitchField::UseTotalWallArea:
            return form_.CheckBox_S->isChecked();
        case SwitchField::UseGableTotalArea:
            return form_.CheckBox_FrontS->isChecked();
        case SwitchField::UseWindowTotalArea:
            return form_.CheckBox_WindowS->isChecked();
        case SwitchField::UseDoorTotalArea:
            return form_.CheckBox_DoorS->isChecked();
    }
    return false;
}

std::int32_t FormInputSource::ReadMeshIntervalIndex() {
    return form_.ComboBox_Masonrymesh->currentIndex();
}

}  // namespace tavrolen
