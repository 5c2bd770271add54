#pragma once

// What the input check's messages share.

#include <string>

#include "calc/extended.h"

namespace tavrolen {

// A number as the messages write it: FormatNumber with a decimal comma.
//   0.01 -> "0,01"    1e6 -> "1000000"    90.25 -> "90,25"    -0.5 -> "-0,5"
std::string DecimalCommaText(const Extended& value);

}  // namespace tavrolen
