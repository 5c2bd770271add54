#pragma once

// The quick road for the batch records most callers send: one flat object of
// keys and values, strings without escapes, true/false and plain integers.
// It takes only lines whose meaning is beyond doubt and gives up on anything
// else (escapes, numbers with a fraction or exponent, unknown or repeated
// keys, a wrong type, any syntax error), so the full JSON parser still
// decides every other line and writes every error message.

#include <string>
#include <string_view>

#include "calc/form_values.h"

namespace tavrolen::record {

// Sets `values` from `line` (the fields it does not name to the window's
// start values) and `idJson` to its id, and returns true; or returns false
// when the line is not of the simple form: `values` and `idJson` are then
// partly set and must be read again.
bool ReadSimpleRecord(std::string_view line, FormValues& values, std::string& idJson);

}  // namespace tavrolen::record
