// The control table generated from the form definition, checked against
// itself and against the tables that name its controls: the field table,
// the presets, the hints and the section rules.

#include "form/form_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "calc/input_fields.h"
#include "form/field_controls.h"
#include "form/hint_texts.h"
#include "form/presets.h"
#include "form/section_modes.h"

namespace tavrolen::form {
namespace {

std::string Name(std::string_view name) {
    return std::string(name);
}

const Control& Get(std::string_view name) {
    const Control* c = FindControl(name);
    if (c == nullptr) {
        ADD_FAILURE() << "no control " << name;
        static const Control kNone{};
        return kNone;
    }
    return *c;
}

TEST(FormTable, NamesAreUniqueAndFound) {
    std::set<std::string_view> names;
    for (const Control& c : Controls()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_EQ(FindControl(c.name), &c);
    }
    EXPECT_EQ(FindControl("Edit_Nothing"), nullptr);
    EXPECT_EQ(FindControl(""), nullptr);
}

TEST(FormTable, EveryControlLiesInASectionAndInsideIt) {
    const int panelInside =
        Frame().inputPanelWidth - Frame().inputMargins.left - Frame().inputMargins.right;
    for (const Control& c : Controls()) {
        if (c.kind == Kind::Section || c.kind == Kind::Report) {
            EXPECT_EQ(c.section, "") << c.name;
            continue;
        }
        const Control& section = Get(c.section);
        EXPECT_EQ(section.kind, Kind::Section) << c.name;
        // A section lists its controls right after itself.
        EXPECT_LT(&section, &c) << c.name;
        EXPECT_GE(c.place.x, 0) << c.name;
        EXPECT_GE(c.place.y, 0) << c.name;
        EXPECT_GT(c.place.width, 0) << c.name;
        EXPECT_GT(c.place.height, 0) << c.name;
        EXPECT_LE(c.place.x + c.place.width, panelInside) << c.name;
    }
}

TEST(FormTable, BuddiesAndTabStopsAreControls) {
    for (const Control& c : Controls()) {
        if (!c.buddy.empty()) {
            EXPECT_EQ(c.kind, Kind::Label) << c.name;
            EXPECT_NE(Get(c.buddy).kind, Kind::Label) << c.name;
            EXPECT_EQ(Get(c.buddy).section, c.section) << c.name;
        }
        if (c.tabOrder >= 0) {
            ASSERT_LT(static_cast<std::size_t>(c.tabOrder), TabOrder().size()) << c.name;
            EXPECT_EQ(TabOrder()[static_cast<std::size_t>(c.tabOrder)], c.name);
        }
    }
    for (std::string_view name : TabOrder()) {
        const Control& c = Get(name);
        EXPECT_NE(c.kind, Kind::Label) << name;
        EXPECT_NE(c.kind, Kind::Section) << name;
        EXPECT_NE(c.kind, Kind::Bevel) << name;
    }
    // Every input control is a tab stop.
    for (const Control& c : Controls()) {
        if (c.kind == Kind::Field || c.kind == Kind::Count || c.kind == Kind::List ||
            c.kind == Kind::CheckBox || c.kind == Kind::Button) {
            EXPECT_GE(c.tabOrder, 0) << c.name;
        }
    }
}

// Each field of the field table is a control of the form of the right kind,
// captioned, labelled with its unit and started as the field table says.
TEST(FormTable, FieldsAreTheFieldTables) {
    for (const InputField& row : InputFields()) {
        const std::string_view name = FieldControlName(row.field);
        SCOPED_TRACE(Name(name));
        const Control& c = Get(name);
        if (std::holds_alternative<TextField>(row.field)) {
            EXPECT_TRUE(c.kind == Kind::Field || c.kind == Kind::List);
        } else if (std::holds_alternative<CountField>(row.field)) {
            EXPECT_EQ(c.kind, Kind::Count);
        } else if (std::holds_alternative<SwitchField>(row.field)) {
            EXPECT_EQ(c.kind, Kind::CheckBox);
        } else {
            EXPECT_EQ(c.kind, Kind::List);
        }
        EXPECT_EQ(Get(c.section).text, row.section);

        // The caption: a check box's own text, a buddy label's, or (for a
        // total area, which has none) the designed accessible name.
        std::string_view caption = c.kind == Kind::CheckBox ? c.text : c.accessibleName;
        for (const Control& label : Controls()) {
            if (label.buddy == c.name) {
                caption = label.text;
            }
        }
        EXPECT_EQ(caption, row.caption);

        // The unit: the label to the right of the control, on its row (a
        // check box shares its row with the total area and has none).
        std::string_view unit;
        for (const Control& label : Controls()) {
            if (c.kind == Kind::CheckBox) {
                break;
            }
            const int middle = label.place.y + label.place.height / 2;
            if (label.kind == Kind::Label && label.section == c.section && label.buddy.empty() &&
                label.place.x >= c.place.x + c.place.width && middle > c.place.y &&
                middle < c.place.y + c.place.height) {
                unit = label.text;
            }
        }
        EXPECT_EQ(unit, row.unit);

        // The start: the designed text, entry or check, unless the start
        // entry of a preset list writes the field.
        std::string start(c.text);
        if (c.kind == Kind::List) {
            ASSERT_GE(c.startEntry, 0);
            ASSERT_LT(static_cast<std::size_t>(c.startEntry), c.entries.size());
            start = std::holds_alternative<MeshIndexField>(row.field)
                        ? std::to_string(c.startEntry)
                        : Name(c.entries[static_cast<std::size_t>(c.startEntry)]);
        } else if (c.kind == Kind::CheckBox) {
            start = c.checked ? "true" : "false";
        }
        for (const PresetList& list : kPresetLists) {
            for (const TextWrite& write : PresetMoveFor(list, list.startEntry).Writes()) {
                if (write.control == c.name) {
                    start = write.text;
                }
            }
        }
        EXPECT_EQ(start, row.startText);
    }
}

TEST(FormTable, PresetListsShowThePresets) {
    for (const PresetList& list : kPresetLists) {
        SCOPED_TRACE(Name(list.control));
        const Control& c = Get(list.control);
        EXPECT_EQ(c.kind, Kind::List);
        ASSERT_EQ(c.entries.size(), list.entries.size());
        EXPECT_TRUE(std::equal(c.entries.begin(), c.entries.end(), list.entries.begin()));
        EXPECT_EQ(c.entries.front(), kOwnSizesEntry);
        EXPECT_EQ(c.startEntry, list.startEntry);
    }
    EXPECT_EQ(Get("ComboBox_Brick").entries[1], BlockPresetTable[0].name);
    EXPECT_EQ(Get("ComboBox_Window").entries.back(), WindowPresets.back().entry);
    EXPECT_EQ(Get("ComboBox_Door").entries[2], DoorPresets[1].entry);
    // Every other list has designed entries and starts on one of them.
    for (const Control& c : Controls()) {
        if (c.kind == Kind::List) {
            EXPECT_FALSE(c.entries.empty()) << c.name;
            EXPECT_GE(c.startEntry, 0) << c.name;
        }
    }
}

TEST(FormTable, PresetEntriesWriteTheirSectionsFields) {
    for (const PresetList& list : kPresetLists) {
        SCOPED_TRACE(Name(list.control));
        for (std::string_view field : list.fields) {
            EXPECT_EQ(Get(field).kind, Kind::Field) << field;
            EXPECT_EQ(Get(field).section, Get(list.control).section) << field;
        }
        const int last = static_cast<int>(list.entries.size()) - 1;
        for (int entry : {-1, 0, last + 1}) {
            EXPECT_TRUE(PresetMoveFor(list, entry).Writes().empty()) << entry;
        }
        EXPECT_EQ(PresetMoveFor(list, last).Writes().size(), list.fields.size());
    }
    // Writes() looks into the move: each move is kept while its writes are read.
    const PresetMove door = PresetMoveFor(kPresetLists[2], 1);
    const auto writes = door.Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], (TextWrite{"Edit_DoorHeight", "2"}));
    EXPECT_EQ(writes[1], (TextWrite{"Edit_DoorWidth", "0.6"}));
    const PresetMove blockMove = PresetMoveFor(kPresetLists[0], 2);
    const auto block = blockMove.Writes();
    ASSERT_EQ(block.size(), 5u);
    EXPECT_EQ(block[3], (TextWrite{"Edit_BrickWeight", "10.5"}));
    const PresetMove windowMove = PresetMoveFor(kPresetLists[1], 6);
    const auto window = windowMove.Writes();
    ASSERT_EQ(window.size(), 2u);
    EXPECT_EQ(window[0], (TextWrite{"Edit_WindowWidth", "2.40"}));
}

TEST(FormTable, HintsSetAtCreationAreInTheTable) {
    for (const hints::ControlHint& hint : hints::kSetAtCreation) {
        EXPECT_EQ(Get(hint.control).hint, hint.text) << hint.control;
    }
    // The designed hints stay: the check boxes of the opening sections.
    EXPECT_NE(Get("CheckBox_WindowS").hint, "");
    EXPECT_EQ(Get("CheckBox_S").hint, "");
    EXPECT_EQ(Get("Edit_b").hint, hints::kBuildingLength);
}

TEST(FormTable, SectionRulesNameTheirControls) {
    for (const SectionRule& rule : SectionRules()) {
        SCOPED_TRACE(Name(rule.group));
        EXPECT_EQ(Get(rule.group).kind, Kind::Section);
        if (!rule.count.empty()) {
            EXPECT_EQ(Get(rule.count).kind, Kind::Count);
            EXPECT_EQ(Get(rule.count).section, rule.group);
            // An opening section starts closed, as designed.
            EXPECT_EQ(Get(rule.group).place.height, kClosedSectionHeight);
            EXPECT_EQ(DrivenBy(rule.count), &rule);
        }
        EXPECT_EQ(Get(rule.totalAreaBox).kind, Kind::CheckBox);
        EXPECT_EQ(Get(rule.totalArea).kind, Kind::Field);
        EXPECT_EQ(DrivenBy(rule.totalAreaBox), &rule);
        for (const auto& names : {rule.openedByCount, rule.dimensions}) {
            for (std::string_view name : names) {
                EXPECT_EQ(Get(name).section, rule.group) << name;
            }
        }
    }
    EXPECT_EQ(DrivenBy("Edit_b"), nullptr);
    EXPECT_EQ(DrivenBy(""), nullptr);
}

}  // namespace
}  // namespace tavrolen::form
