/*
 * Answers the calculation's questions from the window's live controls. Each read asks window_ for
 * the field's control, then takes its text, count, check state or list index; nothing is cached,
 * so two reads of a field differ if the control changed in between. Separately, a fixed table
 * pairs fields with control names for FieldControlName to search.
 */
#include "win/window_input_source.h"

#include <windows.h>

#include "win/controls.h"
#include "win/form_window.h"
#include "win/utf.h"

namespace tavrolen::win {

namespace {

struct FieldName {
    FieldRef field;
    std::string_view control;
};

using T = TextField;
using C = CountField;
using S = SwitchField;

// A field without a row here has no control name: the lookup then returns an empty view.
const FieldName kFieldNames[] = {
    {T::BuildingLength, "Edit_b"},
    {T::BuildingWidth, "Edit_a"},
    {T::WallHeight, "Edit_h"},
    {T::TotalWallArea, "Edit_S"},
    {S::UseTotalWallArea, "CheckBox_S"},
    {T::BlockLength, "Edit_BrickLong"},
    {T::BlockWidth, "Edit_BrickWidth"},
    {T::BlockHeight, "Edit_BrickHeight"},
    {T::BlockWeight, "Edit_BrickWeight"},
    {T::BlockPrice, "Edit_BrickPrice"},
    {T::WallThicknessBlocks, "ComboBox_WallThickness"},
    {T::JointThickness, "ComboBox_SolutionThickness"},
    {MeshIndexField{}, "ComboBox_Masonrymesh"},
    {C::GableCount, "CSpinEdit_FrontCount"},
    {T::GableWidth, "Edit_FrontWidth"},
    {T::GableHeight, "Edit_FrontLong"},
    {S::UseGableTotalArea, "CheckBox_FrontS"},
    {T::GableTotalArea, "Edit_FrontS"},
    {C::WindowCount, "CSpinEdit_WindowCount"},
    {T::WindowHeight, "Edit_WindowHeight"},
    {T::WindowWidth, "Edit_WindowWidth"},
    {S::UseWindowTotalArea, "CheckBox_WindowS"},
    {T::WindowTotalArea, "Edit_WindowS"},
    {C::DoorCount, "CSpinEdit_DoorCount"},
    {T::DoorHeight, "Edit_DoorHeight"},
    {T::DoorWidth, "Edit_DoorWidth"},
    {S::UseDoorTotalArea, "CheckBox_DoorS"},
    {T::DoorTotalArea, "Edit_DoorS"},
};

}  // namespace

std::string_view FieldControlName(const FieldRef& field) {
    for (const FieldName& row : kFieldNames) {
        if (row.field == field) {
            return row.control;
        }
    }
    return {};
}

std::string WindowInputSource::ReadText(TextField field) {
    const HWND control = window_.FieldControl(field);
    // Zeroed so that a failed call reads as an empty class name and takes the plain text path
    // below.
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    // Some text fields, such as WallThicknessBlocks, sit in combo boxes; their text is that of the
    // picked list entry.
    if (std::wstring_view(className) == L"ComboBox") {
        return Narrow(ListEntry(control, ListIndex(control)));
    }
    return Narrow(TextOf(control));
}

std::int32_t WindowInputSource::ReadCount(CountField field) {
    return CountValue(window_.FieldControl(field));
}

std::string WindowInputSource::ReadCountText(CountField field) {
    return Narrow(TextOf(window_.FieldControl(field)));
}

bool WindowInputSource::ReadSwitch(SwitchField field) {
    return IsChecked(window_.FieldControl(field));
}

std::int32_t WindowInputSource::ReadMeshIntervalIndex() {
    // The mesh field is read by its position in the list, not by the entry's text.
    return ListIndex(window_.FieldControl(MeshIndexField{}));
}

}  // namespace tavrolen::win
