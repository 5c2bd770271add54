#pragma once

// The exact decimal digits of an extended value, the first step of
// FormatNumber: no floating-point arithmetic, so no flag is ever raised.

#include <cstdint>

namespace tavrolen {

// A finite, non-zero magnitude as significand x 2^exponent.
struct BinaryValue {
    std::uint64_t significand;
    int exponent;
};

// The value rounded to 18 significant digits, to nearest with ties to even:
// value ~ digits x 10^(decimalExponent - 17), 10^17 <= digits < 10^18.
struct Decimal18 {
    std::uint64_t digits;
    int decimalExponent;
};

Decimal18 ToDecimal18(BinaryValue value);

}  // namespace tavrolen
