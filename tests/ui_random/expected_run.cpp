/*
 * Builds the expected outcome of a calculation: the controls' current contents are copied into
 * form values, the core runs on them, and its result is put in terms the window can be compared
 * with. One table of control names serves both ways, to read the text inputs and to name the
 * control of a refused one. The values have to be read before the window's own run, so that both
 * start from the same inputs.
 */
#include "expected_run.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "form/form_texts.h"
#include "tests/ui/core_report.h"
#include "ui/widgets/count_spin_edit.h"
#include "ui/widgets/error_box.h"
#include "window_controls.h"

namespace tavrolen::random_test {
namespace {

// The control behind each text input of a run.
constexpr std::pair<TextField, const char*> kTextControls[] = {
    {TextField::BuildingLength, "Edit_b"},
    {TextField::BuildingWidth, "Edit_a"},
    {TextField::WallHeight, "Edit_h"},
    {TextField::TotalWallArea, "Edit_S"},
    {TextField::GableWidth, "Edit_FrontWidth"},
    {TextField::GableHeight, "Edit_FrontLong"},
    {TextField::GableTotalArea, "Edit_FrontS"},
    {TextField::WindowHeight, "Edit_WindowHeight"},
    {TextField::WindowWidth, "Edit_WindowWidth"},
    {TextField::WindowTotalArea, "Edit_WindowS"},
    {TextField::DoorHeight, "Edit_DoorHeight"},
    {TextField::DoorWidth, "Edit_DoorWidth"},
    {TextField::DoorTotalArea, "Edit_DoorS"},
    {TextField::WallThicknessBlocks, "ComboBox_WallThickness"},
    {TextField::JointThickness, "ComboBox_SolutionThickness"},
    {TextField::BlockLength, "Edit_BrickLong"},
    {TextField::BlockWidth, "Edit_BrickWidth"},
    {TextField::BlockHeight, "Edit_BrickHeight"},
    {TextField::BlockWeight, "Edit_BrickWeight"},
    {TextField::BlockPrice, "Edit_BrickPrice"},
};

constexpr std::pair<CountField, const char*> kCountControls[] = {
    {CountField::GableCount, "CSpinEdit_FrontCount"},
    {CountField::WindowCount, "CSpinEdit_WindowCount"},
    {CountField::DoorCount, "CSpinEdit_DoorCount"},
};

// The object name of the control that holds `field`.
const char* ControlName(const FieldRef& field) {
    if (const auto* text = std::get_if<TextField>(&field)) {
        for (const auto& [f, name] : kTextControls) {
            if (f == *text) {
                return name;
            }
        }
    }
    if (const auto* count = std::get_if<CountField>(&field)) {
        for (const auto& [f, name] : kCountControls) {
            if (f == *count) {
                return name;
            }
        }
    }
    if (std::holds_alternative<MeshIndexField>(field)) {
        return "ComboBox_Masonrymesh";
    }
    // Being non-empty, this makes a refused field missing from the tables surface as a focus
    // mismatch in the test instead of passing unnoticed.
    return "(a control the test does not know)";
}

}  // namespace

FormValues ReadFormValues(QWidget& form, const WindowControls& controls) {
    FormValues values;
    for (const auto& [field, name] : kTextControls) {
        QWidget* control = form.findChild<QWidget*>(QLatin1String(name));
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // The text goes over unparsed, so a malformed number reaches the core as typed.
            values.text(field) = edit->text().toStdString();
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            values.text(field) = list->currentText().toStdString();
        }
    }
    static constexpr CountField kCounts[] = {CountField::GableCount, CountField::WindowCount,
                                             CountField::DoorCount};
    static constexpr SwitchField kSwitches[] = {SwitchField::UseGableTotalArea,
                                                SwitchField::UseWindowTotalArea,
                                                SwitchField::UseDoorTotalArea};
    // One index ties together the count, the switch and the opening, so controls.openings has to
    // list gables, windows and doors in that order; index 1 fills WindowCount and
    // UseWindowTotalArea.
    for (int i = 0; i < 3; ++i) {
        values.count(kCounts[i]) = controls.openings.at(i).count->text().toStdString();
        values.flag(kSwitches[i]) = controls.openings.at(i).totalAreaBox->isChecked();
    }
    values.flag(SwitchField::UseTotalWallArea) = controls.walls.totalAreaBox->isChecked();
    // The mesh goes over as a position, which Qt gives as -1 when no entry is selected.
    values.meshIntervalIndex =
        form.findChild<QComboBox*>(QStringLiteral("ComboBox_Masonrymesh"))->currentIndex();
    return values;
}

ExpectedRun RunCore(FormValues values, const QStringList& before) {
    test::CoreReport core = test::RunCheckedCore(std::move(values), before);
    ExpectedRun expected{std::move(core.lines), std::nullopt, {}};
    if (core.error) {
        // The core's message is passed through ErrorBoxText because the test compares it with the
        // text handed to the error display.
        expected.error = QString::fromStdString(form::ErrorBoxText(core.error->toStdString()));
    }
    // Without a refusal the name stays empty, which tells the test to skip its focus and selection
    // check.
    if (core.refused) {
        expected.refusedControl = QLatin1String(ControlName(*core.refused));
    }
    return expected;
}

}  // namespace tavrolen::random_test
