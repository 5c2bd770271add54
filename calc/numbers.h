#pragma once

// The three number conventions every figure of the report passes through:
// text -> double (ParseDecimalText), rounding for display (RoundToPlaces) and
// number -> text (FormatNumber); and how a count field's text reads as a
// whole number (ParseCountText). None of them looks at the C or Qt locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace tavrolen {

// The white space a field's text may carry around its number: the C
// locale's, whatever the locale is.
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the leading number of a field's text; never fails.
// Both "," and "." are decimal marks; the first character that does not fit
// the number ends it, and text without a digit reads as 0.
//   "7" -> 7            "2,5" -> 2.5         " 2.5 м" -> 2.5
//   "1,234.5" -> 1.234  "1 000" -> 1         ".5" -> 0.5
//   "1,5e2" -> 150      "0x10" -> 0          "abc" -> 0
//   "-" -> -0           "+INF" -> +inf       "INF" -> 0
//   "1e400" -> +inf     "1e-400" -> 0
double ParseDecimalText(std::string_view text);

// The same, and `length` gets how many characters of `text` the number
// took, leading white space included; 0 when no digit was read (the text
// then reads as 0). A text is a number through and through when only white
// space follows.
//   "7" -> 1     " 2,5 " -> 4    "10 м" -> 2    "1,5,5" -> 3    "1 200" -> 1
//   "1e" -> 1    "1e5" -> 3      "+INF" -> 4    "abc" -> 0      "" -> 0
double ParseDecimalText(std::string_view text, std::size_t& length);

// A count field's text read as a whole number: optional white space around
// it (IsSpace, as for ParseDecimalText), an optional sign and decimal digits
// that fit a signed 32-bit integer. Anything else has no value (the field then
// reads as 0).
//   "12" -> 12          " 7 " -> 7           "\t7\r\n" -> 7      "-0" -> 0
//   "-3" -> -3          "1.5" -> none        "2,0" -> none      "" -> none
//   "2147483648" -> none
std::optional<std::int32_t> ParseCountText(std::string_view text);

// Rounds half away from zero, on the binary value, to `places` decimals
// (0 to 18). Throws FloatError (invalid operation) for an infinity, a NaN or
// a value whose scaled form does not fit a signed 64-bit integer.
//   (0.125, 2) -> 0.13   (2.345, 2) -> 2.35   (2.355, 2) -> 2.35
//   (1.005, 2) -> 1      (-2.5, 0) -> -3      (-0.004, 2) -> 0
Extended RoundToPlaces(const Extended& value, int places);

// The general format with 15 significant digits and "." as decimal mark;
// fixed notation from 0.0001 up to below 1E15, scientific outside.
//   30 -> "30"     -3.5 -> "-3.5"       1.0/3 -> "0.333333333333333"
//   0.00001234 -> "1.234E-5"            1e15 -> "1E15"
//   -0.0 -> "0"    +inf -> "INF"        NaN -> "NAN"
std::string FormatNumber(const Extended& value);

}  // namespace tavrolen
