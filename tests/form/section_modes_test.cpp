// The section moves: what a count or a total-area box writes, and the states
// a user reaches with them.

#include "form/section_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrolen::form {
namespace {

// ADD_FAILURE does not stop the test and a reference must be returned, so an unknown group marks
// the test failed and goes on with the first rule.
const SectionRule& Rule(std::string_view group) {
    for (const SectionRule& rule : SectionRules()) {
        if (rule.group == group) {
            return rule;
        }
    }
    ADD_FAILURE() << "no section " << group;
    return SectionRules().front();
}

// "Edit_S+ Edit_b- ..." in the move's order.
std::string Writes(const SectionMove& move) {
    std::string out;
    for (const EnabledWrite& w : move.Writes()) {
        // The sign is the written state: Edit_S enabled and then Edit_b disabled gives "Edit_S+
        // Edit_b-".
        out += (out.empty() ? "" : " ") + std::string(w.control) + (w.enabled ? "+" : "-");
    }
    return out;
}

struct MoveCase {
    const char* name;
    std::string_view group;
    bool byCount;  // a count change, else a total-area box change
    int value;     // the count, or the box's check (0 or 1)
    int height;    // 0: the height stays
    const char* writes;
};

// Any count but 0 opens a section, -1 included. Count moves set a height and leave the total
// area's field alone. Box moves keep the height, give the total area's field the state of the box
// and the count, list and dimensions the opposite.
const MoveCase kMoves[] = {
    {"gables 0 -> closed", "GroupBox_Front", true, 0, 42,
     "Edit_FrontWidth- Edit_FrontLong- CheckBox_FrontS-"},
    {"gables 1 -> open", "GroupBox_Front", true, 1, 125,
     "Edit_FrontWidth+ Edit_FrontLong+ CheckBox_FrontS+"},
    {"gables -1 -> open", "GroupBox_Front", true, -1, 125,
     "Edit_FrontWidth+ Edit_FrontLong+ CheckBox_FrontS+"},
    {"windows 9999 -> open", "GroupBox_Window", true, 9999, 152,
     "ComboBox_Window+ Edit_WindowHeight+ Edit_WindowWidth+ CheckBox_WindowS+"},
    {"doors 0 -> closed", "GroupBox_Door", true, 0, 42,
     "ComboBox_Door- Edit_DoorHeight- Edit_DoorWidth- CheckBox_DoorS-"},
    {"walls checked", "GroupBox1", false, 1, 0, "Edit_S+ Edit_b- Edit_a- Edit_h-"},
    {"walls cleared", "GroupBox1", false, 0, 0, "Edit_S- Edit_b+ Edit_a+ Edit_h+"},
    {"gables checked", "GroupBox_Front", false, 1, 0,
     "Edit_FrontS+ CSpinEdit_FrontCount- Edit_FrontWidth- Edit_FrontLong-"},
    {"windows cleared", "GroupBox_Window", false, 0, 0,
     "Edit_WindowS- CSpinEdit_WindowCount+ ComboBox_Window+ Edit_WindowHeight+ "
     "Edit_WindowWidth+"},
    {"doors checked", "GroupBox_Door", false, 1, 0,
     "Edit_DoorS+ CSpinEdit_DoorCount- ComboBox_Door- Edit_DoorHeight- Edit_DoorWidth-"},
};

TEST(SectionModes, MovesWriteInOrder) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.name);
        const SectionRule& rule = Rule(c.group);
        const SectionMove move =
            c.byCount ? CountMove(rule, c.value) : TotalAreaMove(rule, c.value != 0);
        EXPECT_EQ(move.height, c.height);
        // Comparing one string checks the order and also that the move writes nothing beyond the
        // listed controls.
        EXPECT_EQ(Writes(move), c.writes);
    }
}

// An opening section's state as a user sees it, by count and box.
struct StateCase {
    const char* name;
    int count;
    bool checked;
    // Here 0 stands for the rule's own open height, unlike in MoveCase, where it means that the
    // height stays.
    int height;
    bool countEnabled;
    // Covers what the count opens except the total-area box, which has its own flag because it
    // stays usable while the dimensions are switched off.
    bool listAndDimensionsEnabled;
    bool boxEnabled;
    bool totalAreaEnabled;
};

// With the total area in use the count is disabled but the box is not, so the user can clear it
// and go back to dimensions.
const StateCase kStates[] = {
    {"closed", 0, false, 42, true, false, false, false},
    {"open by dimensions", 3, false, 0, true, true, true, false},
    {"open by a negative count", -2, false, 0, true, true, true, false},
    {"open by total area", 3, true, 0, false, false, true, true},
    // Reached only when the count reads 0 behind a checked box: the count
    // closes the section and leaves the total area alone.
    {"count read as 0 behind the box", 0, true, 42, false, false, false, true},
};

TEST(SectionModes, StatesOfTheOpeningSections) {
    for (const SectionRule& rule : SectionRules()) {
        // A rule without a count is not an opening section. The walls are such a case and have
        // their own test below.
        if (rule.count.empty()) {
            continue;
        }
        for (const StateCase& c : kStates) {
            SCOPED_TRACE(std::string(rule.group) + ": " + c.name);
            EXPECT_EQ(HeightInState(rule, c.count), c.height != 0 ? c.height : rule.openHeight);
            EXPECT_EQ(EnabledInState(rule, rule.count, c.count, c.checked), c.countEnabled);
            for (std::string_view control : rule.openedByCount) {
                // The box is itself among the controls the count opens, so it is picked out here.
                // For gables with count 3 and the box checked, Edit_FrontWidth is expected
                // disabled and CheckBox_FrontS enabled.
                const bool expected =
                    control == rule.totalAreaBox ? c.boxEnabled : c.listAndDimensionsEnabled;
                EXPECT_EQ(EnabledInState(rule, control, c.count, c.checked), expected) << control;
            }
            EXPECT_EQ(EnabledInState(rule, rule.totalArea, c.count, c.checked), c.totalAreaEnabled);
        }
    }
}

TEST(SectionModes, WallsByDimensionsOrByTotalArea) {
    const SectionRule& walls = Rule("GroupBox1");
    // The walls have no count to open or close them, so the count of 1 is only a filler and the
    // height 0 means there is none to set.
    EXPECT_EQ(HeightInState(walls, 1), 0);
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "checked" : "clear");
        EXPECT_EQ(EnabledInState(walls, "Edit_S", 1, checked), checked);
        for (std::string_view side : walls.dimensions) {
            EXPECT_EQ(EnabledInState(walls, side, 1, checked), !checked) << side;
        }
        // The box stays enabled in both states, otherwise a checked box could not be cleared
        // again.
        EXPECT_TRUE(EnabledInState(walls, "CheckBox_S", 1, checked));
    }
}

}  // namespace
}  // namespace tavrolen::form
