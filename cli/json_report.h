#pragma once

// The result of one run as a JSON object, written straight into an output
// buffer: {"lines":["...",...],"error":null} or with the error's message.

#include <string>
#include <string_view>

#include "calc/form_values.h"

namespace tavrolen::cli {

// Runs one calculation on `values` and appends its result object to `out`
// (no newline). Returns false when the run ended with a floating-point error;
// the lines appended before the error are then in the object.
bool AppendRunAsJson(FormValues& values, std::string& out);

// Appends {"lines":[],"error":"<message>"} to `out` (no newline).
void AppendErrorAsJson(std::string_view message, std::string& out);

// Appends `text` as a JSON string literal (nlohmann-json's serializer): UTF-8
// passes through unchanged, quotes, backslashes and control characters are
// escaped, and bytes that are not valid UTF-8 become U+FFFD.
void AppendJsonString(std::string_view text, std::string& out);

}  // namespace tavrolen::cli
