/*
 * Each field read turns the field into a control name, looks that name up below ScrollBox1 and
 * casts the widget to the type the read needs. The mesh index alone is read straight from its form
 * member.
 */
#include "ui/window/form_input_source.h"

#include "form/field_controls.h"
#include "ui_Unit_calc_block.h"

namespace tavrolen {

namespace {

// The search goes through nested children, so moving a control between sections does not matter,
// but renaming it does: with no match the result is null.
QWidget* ControlOfField(Ui::TFormCalc& f, const FieldRef& field) {
    const std::string_view name = form::FieldControlName(field);
    return f.ScrollBox1->findChild<QWidget*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// An edit, or a list whose entry is the text.
QWidget* TextControl(Ui::TFormCalc& f, TextField field) {
    return ControlOfField(f, field);
}

CountSpinEdit* CountControl(Ui::TFormCalc& f, CountField field) {
    return qobject_cast<CountSpinEdit*>(ControlOfField(f, field));
}

QCheckBox* SwitchControl(Ui::TFormCalc& f, SwitchField field) {
    return qobject_cast<QCheckBox*>(ControlOfField(f, field));
}

}  // namespace

QWidget* FieldControl(Ui::TFormCalc& form, const FieldRef& field) {
    return ControlOfField(form, field);
}

// A null or any other kind of widget fails both casts and gives an empty text.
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

// The index counts from 0; Qt gives -1 when no entry is selected.
std::int32_t FormInputSource::ReadMeshIntervalIndex() {
    return form_.ComboBox_Masonrymesh->currentIndex();
}

}  // namespace tavrolen
