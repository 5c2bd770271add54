#pragma once

// What the input check's messages share: how they write a number, and the
// space that keeps a number with its unit.

#include <string>
#include <string_view>

#include "calc/extended.h"

namespace tavrolen {

// Between a number and its unit ("1000 м", "90 м2") and before a dash
// ("«0» — меньше допустимого"): a message box that wraps the message then
// never starts a line with "м" or "—". U+00A0 NO-BREAK SPACE. (The report
// keeps plain spaces: its lines are laid out as they are.)
inline constexpr std::string_view kNoBreakSpace = "\u00A0";

// A number as the messages write it: FormatNumber with a decimal comma.
//   0.01 -> "0,01"    1e6 -> "1000000"    90.25 -> "90,25"    -0.5 -> "-0,5"
std::string DecimalCommaText(const Extended& value);

}  // namespace tavrolen
