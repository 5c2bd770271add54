#pragma once

// The parts of an extended value that FormatNumber reads, from either backend.

#include <cstdint>

namespace tavrolen {

// |value| = significand x 2^exponent. A finite value below the smallest
// normal one has exponent -16445 and a significand without its top bit, as
// in the x87 format; every other finite value has the top bit set.
struct ExtendedParts {
    enum class Kind { Zero, Finite, Infinity, NaN };
    Kind kind;
    bool negative;
    std::uint64_t significand;
    int exponent;
};

// The smallest exponent of ExtendedParts: that of the subnormals.
constexpr int kExtendedMinExponent = -16445;

}  // namespace tavrolen
