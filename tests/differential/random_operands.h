#pragma once

// Random operands for comparing the backends: doubles of every kind (any bit
// pattern, subnormals, the ends of the range, specials) and extended values
// near the ends of the extended range, all given by their bits so that each
// backend builds exactly the same value.

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace tavrolen::test {

struct Operand {
    bool isDouble;
    double d;                   // when isDouble
    std::uint64_t significand;  // otherwise: significand x 2^exponent
    int exponent;
    bool negative;
};

// Signalling NaNs are left out: no input of a run is one (a field's text
// reads as a quiet NaN at most), and loading one raises a flag on the x87 unit.
inline double WithoutSignallingNaN(double d) {
    return d != d ? std::numeric_limits<double>::quiet_NaN() : d;
}

inline double RandomDouble(std::mt19937_64& random) {
    static constexpr double kSpecial[] = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.5,
        2.0,
        1000.0,
        0.001,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        0x1.fffffffffffffp+1023,  // the largest double
        0x1p-1022,                // the smallest normal one
        0x1p-1074,                // the smallest subnormal one
        0x0.fffffffffffffp-1022,  // the largest subnormal one
    };
    const std::uint64_t bits = random();
    switch (random() % 8) {
        case 0:  // any bit pattern: NaNs, infinities and subnormals included
            return WithoutSignallingNaN(std::bit_cast<double>(bits));
        case 1:  // a subnormal
            return std::bit_cast<double>(bits & 0x800FFFFFFFFFFFFFULL);
        case 2:  // near the top of the range
            return std::bit_cast<double>((bits & 0x800FFFFFFFFFFFFFULL) |
                                         (std::uint64_t{0x7FC + random() % 3} << 52));
        case 3:  // near the bottom of the normal range
            return std::bit_cast<double>((bits & 0x800FFFFFFFFFFFFFULL) |
                                         (std::uint64_t{1 + random() % 3} << 52));
        case 4:
            return kSpecial[random() % std::size(kSpecial)];
        case 5:  // small whole numbers and short fractions
            return static_cast<double>(static_cast<std::int64_t>(random() % 2001) - 1000) /
                   static_cast<double>(1 + random() % 16);
        default: {  // a double of ordinary size
            const int exponent = 1023 + static_cast<int>(random() % 61) - 30;
            return std::bit_cast<double>((bits & 0x800FFFFFFFFFFFFFULL) |
                                         (std::uint64_t(exponent) << 52));
        }
    }
}

inline Operand RandomOperand(std::mt19937_64& random) {
    if (random() % 4 != 0) {
        return {true, RandomDouble(random), 0, 0, false};
    }
    // An extended value: near the top or the bottom of the extended range,
    // subnormal, or of ordinary size with all 64 bits in use.
    Operand op{false, 0, random() | 0x8000000000000000ULL, 0, random() % 2 == 0};
    switch (random() % 4) {
        case 0:
            op.exponent = 16320 - static_cast<int>(random() % 8);
            break;
        case 1:
            op.exponent = -16445 + static_cast<int>(random() % 8);
            break;
        case 2:
            op.exponent = -16445;
            op.significand >>= 1 + random() % 63;
            break;
        default:
            op.exponent = static_cast<int>(random() % 200) - 100 - 63;
            break;
    }
    return op;
}

// significand x 2^exponent in the backend E, built with exact operations.
template <typename E>
E MakeExtended(const Operand& op) {
    if (op.isDouble) {
        return E(op.d);
    }
    E value = E(static_cast<std::int64_t>(op.significand >> 1)) * 2 +
              static_cast<int>(op.significand & 1);
    int exponent = op.exponent;
    for (; exponent > 1000; exponent -= 1000) {
        value = value * 0x1p+1000;
    }
    for (; exponent < -1000; exponent += 1000) {
        value = value * 0x1p-1000;
    }
    value = value * std::ldexp(1.0, exponent);
    return op.negative ? E(0) - value : value;
}

}  // namespace tavrolen::test
