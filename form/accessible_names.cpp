/*
 * Builds the spoken name of a control from one list of captions, sections and units. NamedControls
 * makes that list anew on each call from the field table plus the three preset lists, which are no
 * input fields and so have no row there. Both public functions search it by control name; an
 * unknown control gets an empty name and no unit.
 */
#include "form/accessible_names.h"

#include <algorithm>
#include <vector>

#include "calc/input_fields.h"
#include "form/field_controls.h"

namespace tavrolen::form {

namespace {

// Holds views only, so the texts they point to must outlive the list.
struct Named {
    std::string_view control;
    std::string_view caption;
    std::string_view section;
    std::string_view unit;
};

// The caption of the block, window and door lists.
constexpr std::string_view kPresetListCaption = "Размеры";

std::vector<Named> NamedControls() {
    std::vector<Named> all;
    for (const InputField& row : InputFields()) {
        all.push_back({FieldControlName(row.field), row.caption, row.section, row.unit});
    }
    all.push_back({"ComboBox_Brick", kPresetListCaption, sections::kBlock, ""});
    all.push_back({"ComboBox_Window", kPresetListCaption, sections::kWindows, ""});
    all.push_back({"ComboBox_Door", kPresetListCaption, sections::kDoors, ""});
    return all;
}

}  // namespace

std::string AccessibleName(std::string_view control) {
    const std::vector<Named> all = NamedControls();
    const auto named = std::find_if(all.begin(), all.end(),
                                    [control](const Named& n) { return n.control == control; });
    if (named == all.end()) {
        return {};
    }
    std::string name(named->caption);
    // The count includes the control's own row, so more than 1 means that another control shares
    // the caption. The three preset lists share "Размеры", so each of them gets its section.
    if (std::count_if(all.begin(), all.end(),
                      [&named](const Named& o) { return o.caption == named->caption; }) > 1) {
        name += " — ";
        name += named->section;
    }
    if (!named->unit.empty()) {
        name += ", ";
        name += named->unit;
    }
    return name;
}

bool AccessibleNameHasUnit(std::string_view control) {
    const std::vector<Named> all = NamedControls();
    return std::any_of(all.begin(), all.end(), [control](const Named& n) {
        return n.control == control && !n.unit.empty();
    });
}

}  // namespace tavrolen::form
