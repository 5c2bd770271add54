#pragma once

// The window's form as plain data, for every window that shows it (the Qt
// window and the Win32 window): each control with its kind, name, section,
// place and size, texts, hint, list entries and place in the Tab order, and
// the frame around the two panels.
//
// The table is generated at build time from the form definition
// resources/Unit_calc_block.ui by form/make_form_table.py, so the .ui stays
// the one place where a control is placed or captioned. The hints that the
// form definition does not hold come from form/hint_texts.h. Places are in
// pixels of the 96 dpi design; a window scales them to its screen.
//
//   FindControl("Edit_b")->place   -> {200, 18, 102, 21}   (in "GroupBox1")
//   FindControl("Label1")->buddy   -> "Edit_b"
//   TabOrder().front()             -> "Edit_b"

#include <span>
#include <string_view>

namespace tavrolen::form {

enum class Kind {
    Section,   // a group box with a title ("GroupBox1"), or the button row "Panel1"
    Label,     // a caption or unit label
    Field,     // a one-line text field
    Count,     // a whole-number field with up and down buttons
    List,      // a drop-down list
    CheckBox,  //
    Button,    //
    Link,      // the site label, opens the maker's page when clicked
    Bevel,     // a sunken horizontal line
    Report,    // the read-only multi-line report box on the right
};

// Designed 96 dpi pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Control {
    std::string_view name;  // "Edit_b"
    Kind kind;
    // The section the control lies in ("GroupBox1", "Panel1"); "" for the
    // sections themselves and for the report.
    std::string_view section;
    // The place in its section. A section has x = y = 0 and width 0 (it
    // stretches across the input panel) and its designed height: the open
    // height for the perimeter and block sections, the closed height for the
    // gable, window and door sections, which start with a count of 0 (their
    // open heights are in form/section_modes.h). The report has no designed
    // place: it fills the right panel.
    Rect place;
    // The caption (labels, check boxes, buttons), the start text (fields and
    // counts: "7", "0") or the title (sections); "" for none. The site label's text is the site
    // address, set at build time, not part of the form.
    std::string_view text;
    std::string_view accessibleName;  // the designed accessible name; "" for none
    // The hint (tool tip): the form definition's, or the one the window sets
    // when it is created; "" for none. Lines are separated by "\n".
    std::string_view hint;
    std::string_view buddy;                     // labels: the control they caption; "" otherwise
    std::span<const std::string_view> entries;  // lists: the designed entries (may be empty)
    int startEntry;                             // lists: the designed current entry; -1 otherwise
    int tabOrder;  // 0-based place in the Tab order; -1 when not a tab stop
    bool checked;  // check boxes: designed checked; false otherwise
};

// Every control, in the order of the form definition: each section followed
// by the controls it holds, then the report.
std::span<const Control> Controls();

// The control of that name; nullptr if there is none.
const Control* FindControl(std::string_view name);

// The tab stops' names in Tab order (from the first field to the report).
std::span<const std::string_view> TabOrder();

struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend constexpr bool operator==(const Margins&, const Margins&) = default;
};

// The window around the controls: the input panel on the left (a scrolling
// stack of the sections, one below the other without gaps) and the report on
// the right, filling the rest.
struct FormFrame {
    std::string_view title;  // the designed title; the window adds ". Версия x.y.z.w"
    int width;               // designed client area
    int height;
    int inputPanelWidth;    // fixed; the report panel takes the rest
    Margins inputMargins;   // around the stack of sections in the input panel
    Margins reportMargins;  // around the report box in the report panel
};

const FormFrame& Frame();

}  // namespace tavrolen::form
