#pragma once

// Every input of a run as the headless tool names it: the field name of the
// batch records ("BuildingLength"), the command-line option derived from it
// ("--building-length"), its kind and its help text. One table keeps the
// options, the batch keys and the help in step.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/calc_run.h"

namespace tavrolen::cli {

// The position in the mesh list; it has no enum of its own in the core.
struct MeshIndexField {};

using FieldRef = std::variant<TextField, CountField, SwitchField, MeshIndexField>;

struct InputField {
    FieldRef field;
    const char* group;  // help section
    const char* help;   // what the value means, with its unit
};

// Every field of the three enums, and the mesh list position.
constexpr std::size_t kInputFieldCount = kTextFieldCount + kCountFieldCount + kSwitchFieldCount + 1;

// All inputs in the order of the window's form, top to bottom.
std::span<const InputField, kInputFieldCount> InputFields();

// "BuildingLength", "GableCount", "UseTotalWallArea", "MeshIntervalIndex", ...
std::string_view InputName(const FieldRef& field);

// "BuildingLength" -> "building-length".
std::string KebabCase(std::string_view name);

// The start value as the window shows it ("7", "0,5", "5"; switches "false").
std::string StartValueText(const FieldRef& field);

}  // namespace tavrolen::cli
