/*
 * Translates a field of the input table into the name of the control that holds it.
 * FieldControlName dispatches on the kind of field, and one switch per kind gives the name. The
 * names are string literals, so the returned views stay valid for the whole run. Other code also
 * looks controls up by these names, so a renamed control has to change here as well.
 */
#include "form/field_controls.h"

#include <variant>

namespace tavrolen::form {

namespace {

// Wall and joint thickness are text fields held by combo boxes: their value is the text of the
// entry, not its position. Form code that writes fields therefore has to ask the form table
// whether a control is a list.
std::string_view TextControl(TextField field) {
    switch (field) {
        case TextField::BuildingLength:
            return "Edit_b";
        case TextField::BuildingWidth:
            return "Edit_a";
        case TextField::WallHeight:
            return "Edit_h";
        case TextField::TotalWallArea:
            return "Edit_S";
        case TextField::GableWidth:
            return "Edit_FrontWidth";
        case TextField::GableHeight:
            return "Edit_FrontLong";
        case TextField::GableTotalArea:
            return "Edit_FrontS";
        case TextField::WindowHeight:
            return "Edit_WindowHeight";
        case TextField::WindowWidth:
            return "Edit_WindowWidth";
        case TextField::WindowTotalArea:
            return "Edit_WindowS";
        case TextField::DoorHeight:
            return "Edit_DoorHeight";
        case TextField::DoorWidth:
            return "Edit_DoorWidth";
        case TextField::DoorTotalArea:
            return "Edit_DoorS";
        case TextField::WallThicknessBlocks:
            return "ComboBox_WallThickness";
        case TextField::JointThickness:
            return "ComboBox_SolutionThickness";
        case TextField::BlockLength:
            return "Edit_BrickLong";
        case TextField::BlockWidth:
            return "Edit_BrickWidth";
        case TextField::BlockHeight:
            return "Edit_BrickHeight";
        case TextField::BlockWeight:
            return "Edit_BrickWeight";
        case TextField::BlockPrice:
            return "Edit_BrickPrice";
    }
    // Reached only by a value outside the cases above. Without a default case, compilers can warn
    // when a new enumerator is not handled.
    return {};
}

std::string_view CountControl(CountField field) {
    switch (field) {
        case CountField::GableCount:
            return "CSpinEdit_FrontCount";
        case CountField::WindowCount:
            return "CSpinEdit_WindowCount";
        case CountField::DoorCount:
            return "CSpinEdit_DoorCount";
    }
    return {};
}

std::string_view SwitchControl(SwitchField field) {
    switch (field) {
        case SwitchField::UseTotalWallArea:
            return "CheckBox_S";
        case SwitchField::UseGableTotalArea:
            return "CheckBox_FrontS";
        case SwitchField::UseWindowTotalArea:
            return "CheckBox_WindowS";
        case SwitchField::UseDoorTotalArea:
            return "CheckBox_DoorS";
    }
    return {};
}

}  // namespace

// std::visit needs an overload for each alternative of FieldRef, so a new kind of field does not
// compile until it has a control here. MeshIndexField stands for a single control and needs no
// switch.
std::string_view FieldControlName(const FieldRef& field) {
    struct Find {
        std::string_view operator()(TextField t) const { return TextControl(t); }
        std::string_view operator()(CountField c) const { return CountControl(c); }
        std::string_view operator()(SwitchField s) const { return SwitchControl(s); }
        std::string_view operator()(MeshIndexField) const { return "ComboBox_Masonrymesh"; }
    };
    return std::visit(Find{}, field);
}

}  // namespace tavrolen::form
