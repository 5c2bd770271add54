#pragma once

// One run on the command line's values, printed as text or as one JSON object.

#include <iosfwd>

#include "calc/calc_run.h"
#include "calc/form_values.h"

namespace tavrolen::cli {

// Text: the report lines to `out`, one per line. When the check refuses a
// field, nothing to `out` and "tavrolen-calc: <message>" to `err`; on a
// floating-point error the lines before it to `out`, then the message to
// `err`. JSON: one object and a newline to `out`, the message inside it.
// Returns kExitOk, kExitInputRefused or kExitFloatError.
int RunOnce(FormValues& values, bool json, InputCheck check, std::ostream& out, std::ostream& err);

}  // namespace tavrolen::cli
