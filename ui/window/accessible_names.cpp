/*
 * Gives spoken names to the controls of the input field table and to three preset lists added by
 * hand. The work takes two passes: the list of controls must be complete before the first name is
 * built, because a caption gets its section only when it occurs more than once in the whole list.
 */
#include "ui/window/accessible_names.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "calc/input_fields.h"
#include "ui/window/form_input_source.h"
#include "ui_Unit_calc_block.h"

namespace tavrolen {

namespace {

// The views own no text, so captions, sections and units must outlive the naming pass.
struct NamedControl {
    QWidget* control;
    std::string_view caption;
    std::string_view section;
    std::string_view unit;
};

// The caption of the block, window and door lists.
constexpr std::string_view kPresetListCaption = "Размеры";

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void NameInputControls(Ui::TFormCalc& form) {
    std::vector<NamedControl> controls;
    for (const InputField& row : InputFields()) {
        controls.push_back({FieldControl(form, row.field), row.caption, row.section, row.unit});
    }
    // These three share one caption, so its count is at least 3 and the section always tells them
    // apart.
    controls.push_back({form.ComboBox_Brick, kPresetListCaption, sections::kBlock, ""});
    controls.push_back({form.ComboBox_Window, kPresetListCaption, sections::kWindows, ""});
    controls.push_back({form.ComboBox_Door, kPresetListCaption, sections::kDoors, ""});

    for (const NamedControl& c : controls) {
        // The count includes the control itself, so a unique caption gives 1 and stays without a
        // section.
        const auto sameCaption =
            std::count_if(controls.begin(), controls.end(),
                          [&c](const NamedControl& other) { return other.caption == c.caption; });
        QString name = Text(c.caption);
        if (sameCaption > 1) {
            name += QStringLiteral(" — ") + Text(c.section);
        }
        if (!c.unit.empty()) {
            name += QStringLiteral(", ") + Text(c.unit);
        }
        c.control->setAccessibleName(name);
        // Screen readers read a control's caption label, where it has one,
        // instead of its name: the label reads with the unit too.
        if (!c.unit.empty()) {
            for (QLabel* label : form.ScrollBox1->findChildren<QLabel*>()) {
                if (label->buddy() == c.control) {
                    label->setAccessibleName(name);
                }
            }
        }
    }
}

}  // namespace tavrolen
