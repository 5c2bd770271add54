#!/usr/bin/env python3
"""Writes the C++ table of the form's controls from the form definition.

    make_form_table.py Unit_calc_block.ui form_table_data.cpp

Reads the Qt Designer file, which stays the one place where a control is
placed or captioned, and writes the constexpr table behind form/form_table.h.
Any element of the form that the table cannot describe stops the build with a
message naming it, so that a new kind of control is never left out silently.
"""

import sys
import xml.etree.ElementTree as ET

# The .ui classes and the kinds they stand for.
KINDS = {
    "QGroupBox": "Section",
    "QLabel": "Label",
    "tavrolen::FieldEdit": "Field",
    "tavrolen::CountSpinEdit": "Count",
    "tavrolen::ListBox": "List",
    "QCheckBox": "CheckBox",
    "QPushButton": "Button",
    "tavrolen::ClickLabel": "Link",
    "QFrame": "Bevel",
    "QTextEdit": "Report",
}


class FormError(Exception):
    pass


def prop(widget, name):
    """The value element of a direct property, or None."""
    for p in widget.findall("property"):
        if p.get("name") == name:
            return p[0]
    return None


def prop_text(widget, name, default=""):
    value = prop(widget, name)
    if value is None:
        return default
    return value.text or ""


def prop_int(widget, name, default):
    value = prop(widget, name)
    return default if value is None else int(value.text)


def rect(widget):
    value = prop(widget, "geometry")
    if value is None or value.tag != "rect":
        raise FormError(f"{widget.get('name')}: no geometry")
    return tuple(int(value.find(k).text) for k in ("x", "y", "width", "height"))


def fixed_height(widget):
    low = prop(widget, "minimumSize")
    high = prop(widget, "maximumSize")
    if low is None or high is None:
        raise FormError(f"{widget.get('name')}: a section needs a fixed height")
    h_low, h_high = int(low.find("height").text), int(high.find("height").text)
    if h_low != h_high:
        raise FormError(f"{widget.get('name')}: minimum and maximum heights differ")
    return h_low


def fixed_width(widget):
    low = prop(widget, "minimumSize")
    high = prop(widget, "maximumSize")
    if low is None or high is None:
        raise FormError(f"{widget.get('name')}: the input panel needs a fixed width")
    w_low, w_high = int(low.find("width").text), int(high.find("width").text)
    if w_low != w_high:
        raise FormError(f"{widget.get('name')}: minimum and maximum widths differ")
    return w_low


def margins(layout):
    return tuple(prop_int(layout, k, 0)
                 for k in ("leftMargin", "topMargin", "rightMargin", "bottomMargin"))


def one(parent, path, what):
    found = parent.findall(path)
    if len(found) != 1:
        raise FormError(f"expected one {what}, found {len(found)}")
    return found[0]


def layout_widgets(layout):
    """The widgets of a layout's items, in order; spacers are skipped."""
    widgets = []
    for item in layout.findall("item"):
        w = item.find("widget")
        if w is not None:
            widgets.append(w)
        elif item.find("spacer") is None:
            raise FormError(f"{layout.get('name')}: an item that is neither widget nor spacer")
    return widgets


def control(widget, kind, section, place):
    entries = [prop_text(item, "text") for item in widget.findall("item")]
    return {
        "name": widget.get("name"),
        "kind": kind,
        "section": section,
        "place": place,
        "text": prop_text(widget, "title") if kind == "Section"
        else str(prop_int(widget, "value", 0)) if kind == "Count"
        else prop_text(widget, "text"),
        "accessibleName": prop_text(widget, "accessibleName"),
        "toolTip": prop_text(widget, "toolTip"),
        "buddy": prop_text(widget, "buddy"),
        "entries": entries,
        "startEntry": prop_int(widget, "currentIndex", 0 if entries else -1)
        if kind == "List" else -1,  # Qt's default: the first entry, if any
        "checked": prop_text(widget, "checked", "false") == "true",
    }


def read_form(path):
    root = ET.parse(path).getroot()
    form = one(root, "widget", "top-level widget")
    title = prop_text(form, "windowTitle")
    _, _, width, height = rect(form)
    panels = layout_widgets(one(form, "layout", "form layout"))
    if len(panels) != 2:
        raise FormError("the form needs two panels: the inputs and the report")
    inputs, report = panels
    input_panel_width = fixed_width(inputs)
    input_stack = one(inputs, "widget/layout", "layout of the input panel")
    report_layout = one(report, "widget/layout", "layout of the report panel")

    controls = []
    for section in layout_widgets(input_stack):
        cls = section.get("class")
        if cls not in ("QGroupBox", "QWidget"):
            raise FormError(f"{section.get('name')}: a section must be a group box or a panel")
        controls.append(control(section, "Section", "", (0, 0, 0, fixed_height(section))))
        for child in section.findall("widget"):
            kind = KINDS.get(child.get("class"))
            if kind is None or kind in ("Section", "Report"):
                raise FormError(f"{child.get('name')}: no kind for class {child.get('class')}")
            controls.append(control(child, kind, section.get("name"), rect(child)))
    report_widgets = layout_widgets(report_layout)
    if len(report_widgets) != 1 or KINDS.get(report_widgets[0].get("class")) != "Report":
        raise FormError("the report panel must hold the report box alone")
    controls.append(control(report_widgets[0], "Report", "", (0, 0, 0, 0)))

    names = [c["name"] for c in controls]
    if len(set(names)) != len(names):
        raise FormError("two controls share a name")
    tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    for name in tab_order:
        if name not in names:
            raise FormError(f"tab stop {name}: no such control")
    if len(set(tab_order)) != len(tab_order):
        raise FormError("a control stands twice in the Tab order")
    for c in controls:
        c["tabOrder"] = tab_order.index(c["name"]) if c["name"] in tab_order else -1
        if c["buddy"] and c["buddy"] not in names:
            raise FormError(f"{c['name']}: buddy {c['buddy']} is no control")

    frame = {
        "title": title,
        "width": width,
        "height": height,
        "inputPanelWidth": input_panel_width,
        "inputMargins": margins(input_stack),
        "reportMargins": margins(report_layout),
    }
    return controls, tab_order, frame


def literal(text):
    """A C++ string literal of UTF-8 text; control characters as octal escapes."""
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append(f"\\{ord(ch):03o}")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def write_table(controls, tab_order, frame, source, out):
    lines = [
        f"// Generated by form/make_form_table.py from {source}; do not edit.",
        "",
        '#include "form/form_table.h"',
        "",
        "#include <array>",
        "#include <cstddef>",
        "",
        '#include "form/hint_texts.h"',
        '#include "form/presets.h"',
        "",
        "namespace tavrolen::form {",
        "",
        "namespace {",
        "",
        "// A control's hint is either designed or set by the window, never both.",
        "consteval std::string_view HintOf(std::string_view name, std::string_view designed) {",
        "    const std::string_view set = hints::ForControl(name);",
        "    if (!set.empty() && !designed.empty()) {",
        '        throw "a control has a hint in the form definition and in hint_texts.h";',
        "    }",
        "    return set.empty() ? designed : set;",
        "}",
        "",
        "// The place of a control's preset list in kPresetLists; -1 for none. An",
        "// index, not FindPresetList's pointer: GCC's undefined-behaviour",
        "// sanitizer rejects comparing a constant's address with null here.",
        "consteval int PresetListIndex(std::string_view name) {",
        "    for (std::size_t i = 0; i < kPresetLists.size(); ++i) {",
        "        if (kPresetLists[i].control == name) {",
        "            return static_cast<int>(i);",
        "        }",
        "    }",
        "    return -1;",
        "}",
        "",
        "// A list's entries are either designed or a preset list's, never both.",
        "consteval std::span<const std::string_view> EntriesOf(",
        "    std::string_view name, std::span<const std::string_view> designed) {",
        "    const int preset = PresetListIndex(name);",
        "    if (preset != -1 && !designed.empty()) {",
        '        throw "a preset list has entries in the form definition";',
        "    }",
        "    return preset != -1 ? kPresetLists[static_cast<std::size_t>(preset)].entries : designed;",
        "}",
        "",
        "consteval int StartEntryOf(std::string_view name, int designed) {",
        "    const int preset = PresetListIndex(name);",
        "    if (preset != -1 && designed != -1) {",
        '        throw "a preset list has a current entry in the form definition";',
        "    }",
        "    return preset != -1 ? kPresetLists[static_cast<std::size_t>(preset)].startEntry : designed;",
        "}",
        "",
    ]
    for c in controls:
        if c["entries"]:
            items = ", ".join(literal(e) for e in c["entries"])
            lines.append(f"constexpr std::array<std::string_view, {len(c['entries'])}> "
                         f"k{c['name']}Entries = {{{items}}};")
    lines += ["", "constexpr std::array<Control, %d> kControls = {{" % len(controls)]
    for c in controls:
        entries = f"k{c['name']}Entries" if c["entries"] else "{}"
        start = c["startEntry"]
        if c["kind"] == "List":
            entries = f"EntriesOf({literal(c['name'])}, {entries})"
            start = f"StartEntryOf({literal(c['name'])}, {start})"
        x, y, w, h = c["place"]
        lines.append(
            f"    {{{literal(c['name'])}, Kind::{c['kind']}, {literal(c['section'])}, "
            f"{{{x}, {y}, {w}, {h}}}, {literal(c['text'])}, {literal(c['accessibleName'])}, "
            f"HintOf({literal(c['name'])}, {literal(c['toolTip'])}), {literal(c['buddy'])}, "
            f"{entries}, {start}, {c['tabOrder']}, "
            f"{'true' if c['checked'] else 'false'}}},")
    lines += ["}};", ""]
    lines.append("constexpr std::array<std::string_view, %d> kTabOrder = {" % len(tab_order))
    for name in tab_order:
        lines.append(f"    {literal(name)},")
    lines += ["};", ""]
    im, rm = frame["inputMargins"], frame["reportMargins"]
    lines += [
        f"constexpr FormFrame kFrame = {{{literal(frame['title'])}, {frame['width']}, "
        f"{frame['height']}, {frame['inputPanelWidth']}, "
        f"{{{im[0]}, {im[1]}, {im[2]}, {im[3]}}}, {{{rm[0]}, {rm[1]}, {rm[2]}, {rm[3]}}}}};",
        "",
        "}  // namespace",
        "",
        "std::span<const Control> Controls() {",
        "    return kControls;",
        "}",
        "",
        "const Control* FindControl(std::string_view name) {",
        "    for (const Control& c : kControls) {",
        "        if (c.name == name) {",
        "            return &c;",
        "        }",
        "    }",
        "    return nullptr;",
        "}",
        "",
        "std::span<const std::string_view> TabOrder() {",
        "    return kTabOrder;",
        "}",
        "",
        "const FormFrame& Frame() {",
        "    return kFrame;",
        "}",
        "",
        "}  // namespace tavrolen::form",
        "",
    ]
    out.write("\n".join(lines))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make_form_table.py FORM.ui OUTPUT.cpp\n")
        return 2
    try:
        controls, tab_order, frame = read_form(argv[1])
    except (FormError, ET.ParseError, ValueError, AttributeError) as e:
        sys.stderr.write(f"{argv[1]}: {e}\n")
        return 1
    with open(argv[2], "w", encoding="utf-8", newline="\n") as out:
        write_table(controls, tab_order, frame, "resources/Unit_calc_block.ui", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
