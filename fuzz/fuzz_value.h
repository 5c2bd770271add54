#pragma once

// How the number fuzzers read a value from their input bytes.
//
// Byte 0 is the selector: its bit 0 picks a double (the next 8 bytes) or an
// extended value (the next 10 bytes: the 64-bit significand, then the sign and
// the 15-bit exponent, little-endian, as the x87 format lays them out); the
// other bits are left to the target. Missing bytes read as zero. An extended
// value is made canonical (the explicit integer bit set exactly when the
// exponent is not zero), so every value the type can compute is reachable and
// encodings it never produces are not. The value is built with Extended's own
// exact operations, so the same bytes give the same value on every backend.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/extended.h"
#include "calc/float_environment.h"
#include "tests/calc/extended_values.h"

namespace tavrolen::fuzz {

struct FuzzValue {
    Extended value;
    // The same value as a long double, for the targets' own checks: exact
    // wherever long double has at least the extended range and precision
    // (x87, or the 128-bit format), which is where the fuzzers run.
    long double reference;
    std::uint8_t selector;
    bool isDouble;
};

// significand x 2^exponent with Extended's exact operations.
using test::ExactExtended;

// The exact value of an Extended as a long double (see FuzzValue::reference).
inline long double ToLongDouble(const Extended& value) {
    const ExtendedParts parts = PartsOf(value);
    long double magnitude = 0;
    switch (parts.kind) {
        case ExtendedParts::Kind::NaN:
            return std::numeric_limits<long double>::quiet_NaN();
        case ExtendedParts::Kind::Infinity:
            magnitude = std::numeric_limits<long double>::infinity();
            break;
        case ExtendedParts::Kind::Zero:
            break;
        case ExtendedParts::Kind::Finite:
            magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
            break;
    }
    return parts.negative ? -magnitude : magnitude;
}

inline FuzzValue ReadFuzzValue(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[11] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    FuzzValue v{0, 0, bytes[0], (bytes[0] & 1) == 0};
    if (v.isDouble) {
        double d;
        std::memcpy(&d, bytes + 1, sizeof d);
        if (d != d) {
            d = std::numeric_limits<double>::quiet_NaN();  // no input is a signalling NaN
        }
        v.value = d;
        v.reference = d;
        return v;
    }
    std::uint64_t significand;
    std::memcpy(&significand, bytes + 1, 8);
    const unsigned signAndExponent = bytes[9] | (unsigned{bytes[10]} << 8);
    const int biasedExponent = static_cast<int>(signAndExponent & 0x7FFF);
    const bool negative = (signAndExponent & 0x8000) != 0;
    significand &= ~(std::uint64_t{1} << 63);
    if (biasedExponent == 0x7FFF) {
        const double special = significand == 0 ? std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::quiet_NaN();
        v.value = negative ? -special : special;
    } else if (significand == 0 && biasedExponent == 0) {
        v.value = negative ? -0.0 : 0.0;
    } else {
        if (biasedExponent != 0) {
            significand |= std::uint64_t{1} << 63;
        }
        v.value = ExactExtended(significand,
                                (biasedExponent == 0 ? 1 : biasedExponent) - 16383 - 63, negative);
    }
    v.reference = ToLongDouble(v.value);
    return v;
}

}  // namespace tavrolen::fuzz
