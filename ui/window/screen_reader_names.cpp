#include "ui/window/screen_reader_names.h"

#include <string>

#include "form/accessible_names.h"
#include "form/form_table.h"
#include "ui_Unit_calc_block.h"

namespace tavrolen {

void NameInputControls(Ui::TFormCalc& form) {
    for (const form::Control& row : form::Controls()) {
        const std::string name = form::AccessibleName(row.name);
        if (name.empty()) {
            continue;
        }
        auto* control = form.ScrollBox1->findChild<QWidget*>(
            QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
        const QString text = QString::fromStdString(name);
        control->setAccessibleName(text);
        // Screen readers read a control's caption label, where it has one,
        // instead of its name: the label reads with the unit too.
        if (form::AccessibleNameHasUnit(row.name)) {
            for (QLabel* label : form.ScrollBox1->findChildren<QLabel*>()) {
                if (label->buddy() == control) {
                    label->setAccessibleName(text);
                }
            }
        }
    }
}

}  // namespace tavrolen
