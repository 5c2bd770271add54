#pragma once

// One run on the command line's values, printed as text or as one JSON object.

#include <iosfwd>

#include "calc/form_values.h"

namespace tavrolen::cli {

// Text: the report lines to `out`, one per line; on a floating-point error the
// lines before it, then the message to `err`. JSON: one object and a newline
// to `out`, the message inside it. Returns kExitOk or kExitFloatError.
int RunOnce(FormValues& values, bool json, std::ostream& out, std::ostream& err);

}  // namespace tavrolen::cli
