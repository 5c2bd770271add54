#include "cli/field_help.h"

#include "calc/input_check.h"

namespace tavrolen::cli {
namespace {

// The window's mesh list, which the position counts in.
constexpr const char* kMeshPositions =
    "(0 — Каждый ряд, 1 — Через 1 ряд,\n"
    "2 — Через 2 ряда, 3 — Через 3 ряда,\n"
    "4 — Через 4 ряда, 5 — Через 5 рядов)";

// The check box that a total area needs: the one in the area's section.
const InputField* SwitchOfSection(std::string_view section) {
    for (const InputField& row : InputFields()) {
        if (row.kind == FieldKind::Switch && row.section == section) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::string FieldHelp(const InputField& row) {
    std::string help(row.name);
    if (row.kind == FieldKind::Switch) {
        return help;
    }
    if (!row.unit.empty()) {
        help += ", ";
        help += row.unit;
    }
    // help2man joins the lines into one paragraph: "Длина строения, м: число ...".
    help += ":\n";
    help += AllowedValues(row);
    if (row.emptyIsZero) {
        help += ", пустое поле — 0";
    }
    if (row.kind == FieldKind::ListPosition) {
        help += '\n';
        help += kMeshPositions;
    }
    if (row.kind == FieldKind::SquareMetres) {
        if (const InputField* useTotal = SwitchOfSection(row.section)) {
            help += "\n(действует с --";
            help += useTotal->option;
            help += ')';
        }
    }
    return help;
}

}  // namespace tavrolen::cli
