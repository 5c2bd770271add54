#pragma once

// One line of --batch input: a JSON object whose keys are field names
// ("BuildingLength", "UseTotalWallArea", "MeshIntervalIndex", ...).

#include <string>
#include <string_view>

#include "calc/form_values.h"

namespace tavrolen::cli {

// Resets `values` to the window's start values and sets the fields the line
// names: texts and counts from JSON strings, switches from true/false,
// MeshIntervalIndex from an integer that fits 32 bits. Returns false and sets
// `error` to a message for the user when the line is blank, is not JSON, is
// not an object, or has an unknown key, a repeated key or a value of the
// wrong type. Reuses the strings of `values` and `error`.
bool ReadBatchRecord(std::string_view line, FormValues& values, std::string& error);

}  // namespace tavrolen::cli
