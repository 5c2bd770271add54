/*
 * Moves an estimate between the form's controls and record::Estimate. Both directions walk the
 * same field table, with FieldControlName giving the control and FindControl telling whether it is
 * a list. ReadFormEstimate and StartEstimate produce estimates, and WriteFormEstimate puts one
 * into the controls. It does no checking of its own, so an estimate read from text has to go
 * through UnshowableReason first.
 */
#include "form/form_estimate.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <variant>

#include "calc/form_values.h"
#include "calc/input_fields.h"
#include "form/field_controls.h"
#include "form/form_table.h"
#include "form/presets.h"

namespace tavrolen::form {

namespace {

// The name must be in the form table, as the result of FindControl is used without a test; the
// same holds for IsList.
std::span<const std::string_view> Entries(std::string_view list) {
    return FindControl(list)->entries;
}

// The entry of a list that shows a field's text ("Толщина стен"); -1 for a
// text it does not hold.
int EntryOf(std::string_view list, std::string_view text) {
    // Compared character by character, so a text that differs from the entry by one space is not
    // found.
    const std::span<const std::string_view> entries = Entries(list);
    const auto found = std::find(entries.begin(), entries.end(), text);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

// A list of three entries accepts positions 0, 1 and 2; an empty list accepts none.
bool IsEntry(std::string_view list, std::int32_t position) {
    return position >= 0 && static_cast<std::size_t>(position) < Entries(list).size();
}

bool IsList(std::string_view control) {
    return FindControl(control)->kind == Kind::List;
}

const PresetList* PresetListWithKey(std::string_view key) {
    for (const PresetList& list : kPresetLists) {
        if (list.key == key) {
            return &list;
        }
    }
    return nullptr;
}

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

}  // namespace

record::Estimate ReadFormEstimate(FormView& view) {
    record::Estimate estimate;
    FormValues& values = estimate.values;
    for (const InputField& row : InputFields()) {
        const std::string_view control = FieldControlName(row.field);
        if (const auto* f = std::get_if<TextField>(&row.field)) {
            values.text(*f) = view.ControlText(control);
        } else if (const auto* f = std::get_if<CountField>(&row.field)) {
            // Counts are kept as typed and not by the count rule: "abc" is stored as "abc", and
            // reading the form changes nothing in it.
            values.count(*f) = view.ControlText(control);
        } else if (const auto* f = std::get_if<SwitchField>(&row.field)) {
            values.flag(*f) = view.IsChecked(control);
        } else {
            values.meshIntervalIndex = view.ListIndex(control);
        }
    }
    for (const PresetList& list : kPresetLists) {
        // Stored under the list's key and not its control name; UnshowableReason and
        // WriteFormEstimate look it up by the same key.
        estimate.lists.emplace_back(list.key, view.ListIndex(list.control));
    }
    return estimate;
}

record::Estimate StartEstimate() {
    record::Estimate estimate;
    for (const PresetList& list : kPresetLists) {
        estimate.lists.emplace_back(list.key, list.startEntry);
    }
    return estimate;
}

// Gives the first reason found, fields before preset lists. Only values shown by a list can fail,
// since an edit field can show whatever text it is given; whether that text is a valid number is
// not decided here.
std::optional<std::string> UnshowableReason(const record::Estimate& estimate) {
    const FormValues& values = estimate.values;
    for (const InputField& row : InputFields()) {
        const std::string_view control = FieldControlName(row.field);
        if (const auto* f = std::get_if<TextField>(&row.field);
            f != nullptr && IsList(control) && EntryOf(control, values.text(*f)) < 0) {
            return std::string(row.name) + ": " + Quoted(values.text(*f)) + " нет в списке";
        }
        if (std::holds_alternative<MeshIndexField>(row.field) &&
            !IsEntry(control, values.meshIntervalIndex)) {
            return std::string(row.name) + ": номера " + std::to_string(values.meshIntervalIndex) +
                   " нет в списке";
        }
    }
    for (const auto& [key, position] : estimate.lists) {
        const PresetList* list = PresetListWithKey(key);
        if (list == nullptr) {
            // A key that matches no preset list refuses the whole estimate, while a list the
            // estimate leaves out is accepted and gets position 0 on writing.
            return "нет списка \"" + key + "\"";
        }
        if (!IsEntry(list->control, position)) {
            return "в списке \"" + key + "\" нет строки " + std::to_string(position);
        }
    }
    return std::nullopt;
}

// Works in passes: preset lists, then switches and the other lists, then edits, then counts.
// Picking a preset writes sizes into edit fields, so where a window reacts to SetListIndex, the
// later text writes put the estimate's own values back. The section moves are left to the caller,
// ShowEstimate.
void WriteFormEstimate(FormView& view, const record::Estimate& estimate) {
    // A list the file does not name stays on "Свои размеры": it writes no field.
    for (const PresetList& list : kPresetLists) {
        const auto named = std::find_if(estimate.lists.begin(), estimate.lists.end(),
                                        [&](const auto& entry) { return entry.first == list.key; });
        view.SetListIndex(list.control, named == estimate.lists.end() ? 0 : named->second);
    }
    const FormValues& values = estimate.values;
    for (const InputField& row : InputFields()) {
        const std::string_view control = FieldControlName(row.field);
        if (const auto* f = std::get_if<TextField>(&row.field)) {
            if (IsList(control)) {
                // EntryOf gives -1 for a text the list does not hold; UnshowableReason rules that
                // out for estimates read from text.
                view.SetListIndex(control, EntryOf(control, values.text(*f)));
            }
        } else if (const auto* f = std::get_if<SwitchField>(&row.field)) {
            view.SetChecked(control, values.flag(*f));
        } else if (std::holds_alternative<MeshIndexField>(row.field)) {
            view.SetListIndex(control, values.meshIntervalIndex);
        }
    }
    for (const InputField& row : InputFields()) {
        const std::string_view control = FieldControlName(row.field);
        if (const auto* f = std::get_if<TextField>(&row.field); f != nullptr && !IsList(control)) {
            view.SetControlText(control, values.text(*f));
        }
    }
    for (const InputField& row : InputFields()) {
        if (const auto* f = std::get_if<CountField>(&row.field)) {
            view.SetControlText(FieldControlName(row.field), values.count(*f));
        }
    }
}

}  // namespace tavrolen::form
