#pragma once

// The count fields of gables, windows and doors, in every window: a count
// keeps whatever the user types; its value is the text read as a whole
// number (ParseCountText), and a text that is not one reads as 0 and is
// replaced by "0". A number outside 0…9999 stays while the user edits and
// is limited when the focus moves on; the up and down buttons and keys step
// within the range.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/input_fields.h"

namespace tavrolen::form {

inline constexpr std::int32_t kCountMin = 0;
inline constexpr std::int32_t kCountMax = 9999;
static_assert(kCountMin == field_ranges::kCount.min && kCountMax == field_ranges::kCount.max,
              "the count fields hold what the input check accepts");

// The value limited to 0…9999.
//   -3 -> 0     12000 -> 9999     7 -> 7
std::int32_t LimitedCount(std::int64_t value);

// The text a count shows after `steps` presses of its up (positive) or down
// (negative) button: the value read by the count rule, moved and limited.
//   ("3", 1) -> "4"     ("0", -1) -> "0"     ("abc", 2) -> "2"
//   ("12000", -1) -> "9999"     ("9999", 1) -> "9999"
std::string SteppedCountText(std::string_view text, int steps);

// The text that leaving a count leaves in it: a whole number outside the
// range limited to it, and "0" for a text that is not a whole number; none
// when the text stays as it is.
//   "12000" -> "9999"     "-5" -> "0"     "abc", "" -> "0"     "7", " 7 " -> none
std::optional<std::string> RangeLimitedCountText(std::string_view text);

}  // namespace tavrolen::form
