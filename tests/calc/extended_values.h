#pragma once

// Extended values for tests, built exactly from their parts with the type's
// own arithmetic, so a test says which value it means on every backend.

#include <cmath>
#include <cstdint>

#include "calc/extended.h"
#include "calc/float_environment.h"

namespace tavrolen::test {

// significand x 2^exponent, negated if asked; must be representable.
inline Extended ExactExtended(std::uint64_t significand, int exponent, bool negative = false) {
    const FloatEnvironmentScope scope;
    Extended value = Extended(static_cast<std::int64_t>(significand >> 1)) * 2 +
                     static_cast<int>(significand & 1);
    // Scaling by powers of two toward the target is exact at every step.
    for (; exponent > 1000; exponent -= 1000) {
        value = value * 0x1p+1000;
    }
    for (; exponent < -1000; exponent += 1000) {
        value = value * 0x1p-1000;
    }
    value = value * std::ldexp(1.0, exponent);
    return negative ? Extended(0) - value : value;
}

// a / b, computed in extended precision.
inline Extended Quotient(double a, double b) {
    const FloatEnvironmentScope scope;
    return Extended(a) / b;
}

}  // namespace tavrolen::test
