#pragma once

// One line of --batch input: a JSON object whose keys are field names
// ("BuildingLength", "UseTotalWallArea", "MeshIntervalIndex", ...) and an
// optional "id" that the caller gets back with the result.

#include <string>
#include <string_view>

#include "calc/form_values.h"

namespace tavrolen::cli {

// Resets `values` to the window's start values and sets the fields the line
// names: texts and counts from JSON strings, switches from true/false,
// MeshIntervalIndex from an integer that fits 32 bits. Returns false and sets
// `error` to a message for the user when the line is blank, is not JSON, is
// not an object, or has an unknown key, a repeated key or a value of the
// wrong type, or holds a NUL byte. `idJson` gets the record's "id" (a string
// or an integer that fits 64 bits) as JSON text, ready to be copied into the
// result ("7", "\"a-1\""); empty when there is none or it was not reached
// before an error. Reuses the strings of `values`, `error` and `idJson`.
bool ReadBatchRecord(std::string_view line, FormValues& values, std::string& error,
                     std::string& idJson);

// The same through the JSON parser alone, without the quick road for simple
// records: what ReadBatchRecord must agree with.
bool ParseBatchRecord(std::string_view line, FormValues& values, std::string& error,
                      std::string& idJson);

}  // namespace tavrolen::cli
