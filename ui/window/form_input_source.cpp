#include "ui/window/form_input_source.h"

#include "ui_Unit_calc_block.h"

namespace tavrolen {

namespace {

// An edit, or a list whose entry is the text.
QWidget* TextControl(Ui::TFormCalc& f, TextField field) {
    switch (field) {
        case TextField::BuildingLength:
            return f.Edit_b;
        case TextField::BuildingWidth:
            return f.Edit_a;
        case TextField::WallHeight:
            return f.Edit_h;
        case TextField::TotalWallArea:
            return f.Edit_S;
        case TextField::GableWidth:
            return f.Edit_FrontWidth;
        case TextField::GableHeight:
            return f.Edit_FrontLong;
        case TextField::GableTotalArea:
            return f.Edit_FrontS;
        case TextField::WindowHeight:
            return f.Edit_WindowHeight;
        case TextField::WindowWidth:
            return f.Edit_WindowWidth;
        case TextField::WindowTotalArea:
            return f.Edit_WindowS;
        case TextField::DoorHeight:
            return f.Edit_DoorHeight;
        case TextField::DoorWidth:
            return f.Edit_DoorWidth;
        case TextField::DoorTotalArea:
            return f.Edit_DoorS;
        case TextField::WallThicknessBlocks:
            return f.ComboBox_WallThickness;
        case TextField::JointThickness:
            return f.ComboBox_SolutionThickness;
        case TextField::BlockLength:
            return f.Edit_BrickLong;
        case TextField::BlockWidth:
            return f.Edit_BrickWidth;
        case TextField::BlockHeight:
            return f.Edit_BrickHeight;
        case TextField::BlockWeight:
            return f.Edit_BrickWeight;
        case TextField::BlockPrice:
            return f.Edit_BrickPrice;
    }
    return nullptr;
}

CountSpinEdit* CountControl(Ui::TFormCalc& f, CountField field) {
    switch (field) {
        case CountField::GableCount:
            return f.CSpinEdit_FrontCount;
        case CountField::WindowCount:
            return f.CSpinEdit_WindowCount;
        case CountField::DoorCount:
            return f.CSpinEdit_DoorCount;
    }
    return nullptr;
}

QCheckBox* SwitchControl(Ui::TFormCalc& f, SwitchField field) {
    switch (field) {
        case SwitchField::UseTotalWallArea:
            return f.CheckBox_S;
        case SwitchField::UseGableTotalArea:
            return f.CheckBox_FrontS;
        case SwitchField::UseWindowTotalArea:
            return f.CheckBox_WindowS;
        case SwitchField::UseDoorTotalArea:
            return f.CheckBox_DoorS;
    }
    return nullptr;
}

}  // namespace

QWidget* FieldControl(Ui::TFormCalc& form, const FieldRef& field) {
    struct Find {
        Ui::TFormCalc& f;
        QWidget* operator()(TextField t) const { return TextControl(f, t); }
        QWidget* operator()(CountField c) const { return CountControl(f, c); }
        QWidget* operator()(SwitchField s) const { return SwitchControl(f, s); }
        QWidget* operator()(MeshIndexField) const { return f.ComboBox_Masonrymesh; }
    };
    return std::visit(Find{form}, field);
}

std::string FormInputSource::ReadText(TextField field) {
    QWidget* control = TextControl(form_, field);
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        return list->currentText().toStdString();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text().toStdString();
    }
    return {};
}

std::int32_t FormInputSource::ReadCount(CountField field) {
    return CountControl(form_, field)->Value();
}

std::string FormInputSource::ReadCountText(CountField field) {
    return CountControl(form_, field)->text().toStdString();
}

bool FormInputSource::ReadSwitch(SwitchField field) {
    return SwitchControl(form_, field)->isChecked();
}

std::int32_t FormInputSource::ReadMeshIntervalIndex() {
    return form_.ComboBox_Masonrymesh->currentIndex();
}

}  // namespace tavrolen
