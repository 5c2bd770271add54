/*
 * Finds the window's controls by object name and type when constructed, and keeps plain pointers
 * to them, so the form must outlive this struct. The sections are filled first, and the flat lists
 * of counts and check boxes are then drawn from them. The same widget can therefore be reached
 * both through its section and through a flat list.
 */
#include "window_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <utility>

#include "form/section_modes.h"
#include "ui/widgets/count_spin_edit.h"

namespace tavrolen::random_test {
namespace {

template <typename T>
T* Find(QWidget& form, const char* name) {
    // Searches the whole tree below the form. A control with the right name but another type is
    // not found either, so a changed widget class stops the test here and no null pointer gets
    // into the struct.
    auto* control = form.findChild<T*>(QLatin1String(name));
    if (control == nullptr) {
        qFatal("the window has no control %s of the expected kind", name);
    }
    return control;
}

}  // namespace

WindowControls::WindowControls(QWidget& form)
    : inputPanel(Find<QScrollArea>(form, "ScrollBox1")),
      calculate(Find<QPushButton>(form, "ButtonCalc")),
      print(Find<QPushButton>(form, "ButtonPrint")),
      report(Find<QTextEdit>(form, "RichEdit")) {
    // Values follow the order of the struct's fields. The dimensions share one type, so the
    // compiler would not notice a wrong name among them.
    walls = {Find<QCheckBox>(form, "CheckBox_S"),
             Find<QLineEdit>(form, "Edit_S"),
             {Find<QLineEdit>(form, "Edit_b"), Find<QLineEdit>(form, "Edit_a"),
              Find<QLineEdit>(form, "Edit_h")}};
    // The order is gables, windows, doors, and the lists of counts and check boxes inherit it.
    // Gables have no size list, only two dimensions, and an open height of their own.
    openings = {
        {Find<QGroupBox>(form, "GroupBox_Front"),
         Find<CountSpinEdit>(form, "CSpinEdit_FrontCount"),
         Find<QCheckBox>(form, "CheckBox_FrontS"),
         Find<QLineEdit>(form, "Edit_FrontS"),
         {Find<QLineEdit>(form, "Edit_FrontWidth"), Find<QLineEdit>(form, "Edit_FrontLong")},
         form::kGablesOpenHeight},
        {Find<QGroupBox>(form, "GroupBox_Window"),
         Find<CountSpinEdit>(form, "CSpinEdit_WindowCount"),
         Find<QCheckBox>(form, "CheckBox_WindowS"),
         Find<QLineEdit>(form, "Edit_WindowS"),
         {Find<QComboBox>(form, "ComboBox_Window"), Find<QLineEdit>(form, "Edit_WindowHeight"),
          Find<QLineEdit>(form, "Edit_WindowWidth")},
         form::kOpeningOpenHeight},
        {Find<QGroupBox>(form, "GroupBox_Door"),
         Find<CountSpinEdit>(form, "CSpinEdit_DoorCount"),
         Find<QCheckBox>(form, "CheckBox_DoorS"),
         Find<QLineEdit>(form, "Edit_DoorS"),
         {Find<QComboBox>(form, "ComboBox_Door"), Find<QLineEdit>(form, "Edit_DoorHeight"),
          Find<QLineEdit>(form, "Edit_DoorWidth")},
         form::kOpeningOpenHeight},
    };
    // Ties each edit to the row of the input check that holds its range. A wrong pairing would
    // still compile, but the edit would get another field's range.
    const std::pair<const char*, TextField> kEdits[] = {
        {"Edit_b", TextField::BuildingLength},
        {"Edit_a", TextField::BuildingWidth},
        {"Edit_h", TextField::WallHeight},
        {"Edit_S", TextField::TotalWallArea},
        {"Edit_BrickLong", TextField::BlockLength},
        {"Edit_BrickWidth", TextField::BlockWidth},
        {"Edit_BrickHeight", TextField::BlockHeight},
        {"Edit_BrickWeight", TextField::BlockWeight},
        {"Edit_BrickPrice", TextField::BlockPrice},
        {"Edit_FrontWidth", TextField::GableWidth},
        {"Edit_FrontLong", TextField::GableHeight},
        {"Edit_FrontS", TextField::GableTotalArea},
        {"Edit_WindowHeight", TextField::WindowHeight},
        {"Edit_WindowWidth", TextField::WindowWidth},
        {"Edit_WindowS", TextField::WindowTotalArea},
        {"Edit_DoorHeight", TextField::DoorHeight},
        {"Edit_DoorWidth", TextField::DoorWidth},
        {"Edit_DoorS", TextField::DoorTotalArea},
    };
    // Both lists grow in the same pass, so an index means the same field in each: 0 is Edit_b with
    // the range of BuildingLength. Sorting or filtering one alone would break that.
    for (const auto& [name, field] : kEdits) {
        edits << Find<QLineEdit>(form, name);
        editRanges << FieldRow(field).range;
    }
    for (const OpeningSection& s : openings) {
        counts << s.count;
        checkBoxes << s.totalAreaBox;
    }
    // Added last, so the first three boxes line up with the three counts; index 3, the walls, has
    // no count.
    checkBoxes << walls.totalAreaBox;
    // The window and door lists are also in their sections' listAndDimensions, so they can be
    // disabled with the section.
    for (const char* name :
         {"ComboBox_Brick", "ComboBox_WallThickness", "ComboBox_SolutionThickness",
          "ComboBox_Masonrymesh", "ComboBox_Window", "ComboBox_Door"}) {
        lists << Find<QComboBox>(form, name);
    }
}

}  // namespace tavrolen::random_test
