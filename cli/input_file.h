#pragma once

// --input FILE: the field values of one run from an estimate file.

#include <iosfwd>
#include <string_view>

#include "calc/form_values.h"

namespace tavrolen::cli {

// Sets `values` from the estimate file at `path` and returns kExitOk; or
// writes "tavrolen-calc: <path>: <reason>" to `err` and returns
// kExitBadInputFile when the file cannot be read or is no estimate.
int ReadInputFile(std::string_view path, FormValues& values, std::ostream& err);

}  // namespace tavrolen::cli
