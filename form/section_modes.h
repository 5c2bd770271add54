#pragma once

// Opening and closing the gable, window and door sections, and the "Ввести
// общую площадь" (total area) mode of every section, as data: which control
// drives which (the fields of each section come from calc/section_fields.h;
// the form adds the groups, the preset lists and the heights), and what each
// change writes. A window holds a section's state in its controls only (the
// count, the check box, and the heights and enabled states last written); it
// maps the change of a count or a check box to the move given here and
// writes that move into its controls.
//
//   CountMove(Gables, 2)    -> height 125; Edit_FrontWidth, Edit_FrontLong,
//                              CheckBox_FrontS enabled
//   CountMove(Gables, 0)    -> height 42; the same three disabled
//   TotalAreaMove(Walls, true) -> Edit_S enabled; Edit_b, Edit_a, Edit_h disabled

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavrolen::form {

// Section heights in pixels of the 96 dpi design. A closed section shows its
// title and the count row; the rows below are cut off by its edge.
inline constexpr int kClosedSectionHeight = 42;
inline constexpr int kGablesOpenHeight = 125;
inline constexpr int kOpeningOpenHeight = 152;

// The sections that a count or a total-area box drives, by control name.
struct SectionRule {
    std::string_view group;         // "GroupBox_Front"
    std::string_view count;         // "CSpinEdit_FrontCount"; "" for the walls
    std::string_view totalAreaBox;  // "CheckBox_FrontS"
    std::string_view totalArea;     // "Edit_FrontS"
    // Enabled by a count other than 0 and disabled by 0, in this order: the
    // list, the dimensions and the total-area box (none for the walls).
    std::span<const std::string_view> openedByCount;
    // Disabled while the total-area box is checked, in this order: the count,
    // the list and the dimensions.
    std::span<const std::string_view> dimensions;
    int openHeight;  // for a count other than 0; 0 for the walls, never resized
};

// Walls, gables, windows, doors.
std::span<const SectionRule> SectionRules();

// The rule whose count or total-area box is `control`; nullptr for any other
// control.
//   DrivenBy("CSpinEdit_DoorCount")->group -> "GroupBox_Door"
//   DrivenBy("CheckBox_S")->group          -> "GroupBox1"
const SectionRule* DrivenBy(std::string_view control);

// One enabled state that a change writes.
struct EnabledWrite {
    std::string_view control;
    bool enabled;

    friend constexpr bool operator==(const EnabledWrite&, const EnabledWrite&) = default;
};

// What a change writes: first the group's height (unless it is 0: the height
// stays), then the enabled states in order.
struct SectionMove {
    int height = 0;
    std::array<EnabledWrite, 5> writes{};
    std::size_t writeCount = 0;

    // Only of a move that is kept: the span points into it.
    std::span<const EnabledWrite> Writes() const& { return {writes.data(), writeCount}; }
    void Writes() const&& = delete;
};

// A count that changed to `count`: any count other than 0, a negative one
// too, opens the section, 0 closes it. The total-area field, the count and
// the box's check are left alone.
SectionMove CountMove(const SectionRule& rule, std::int32_t count);

// A total-area box that changed to `checked`: the total-area field follows
// the box and the count, list and dimensions the other way. The height and
// the box's own enabled state are left alone.
SectionMove TotalAreaMove(const SectionRule& rule, bool checked);

// Whether `control` of a section is enabled in the state that a user reaches
// with the count `count` and the box `checked`: closed (count 0, box clear),
// open by dimensions (count not 0, box clear) or open by total area (count
// not 0, box checked). Count 0 with the box checked is reached only when the
// count reads 0 while the box is checked; the count then closes the section
// as from "by total area". The walls have no count: pass 1.
bool EnabledInState(const SectionRule& rule, std::string_view control, std::int32_t count,
                    bool checked);

// The height of a section in that state; 0 for the walls (never resized).
int HeightInState(const SectionRule& rule, std::int32_t count);

}  // namespace tavrolen::form
