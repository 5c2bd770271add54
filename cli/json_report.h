#pragma once

// The result of one run as a JSON object, written straight into an output
// buffer: {"lines":["...",...],"error":null}, with the error's message, or
// for a refused input {"lines":[],"error":"<message>","field":"<key>"}.
// A batch record's "id" goes first when there is one: {"id":7,"lines":...}.

#include <string>
#include <string_view>

#include "calc/calc_run.h"
#include "calc/form_values.h"

namespace tavrolen::cli {

enum class RunOutcome {
    kReport,      // the whole report
    kFloatError,  // the lines before a floating-point error, and its message
    kRefused,     // the input check refused a field: no lines, the message and the field's key
};

// Runs one calculation on `values`, checked or not, and appends its result
// object to `out` (no newline). `idJson` is the id as JSON text ("7", "\"a\""),
// empty for none.
RunOutcome AppendRunAsJson(FormValues& values, InputCheck check, std::string& out,
                           std::string_view idJson = {});

// Appends {"lines":[],"error":"<message>"} to `out` (no newline).
void AppendErrorAsJson(std::string_view message, std::string& out, std::string_view idJson = {});

}  // namespace tavrolen::cli
