#pragma once

// How the number fuzzers read a value from their input bytes.
//
// Byte 0 is the selector: its bit 0 picks a double (the next 8 bytes) or an
// x87 extended value (the next 10 bytes, little-endian); the other bits are
// left to the target. Missing bytes read as zero. An extended value is made
// canonical (the explicit integer bit set exactly when the exponent is not
// zero), so every value the hardware can compute is reachable and the
// encodings it never produces are not.

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tavrolen::fuzz {

struct FuzzValue {
    long double value;
    std::uint8_t selector;
    bool isDouble;
};

inline FuzzValue ReadFuzzValue(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[11] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    FuzzValue v{0, bytes[0], (bytes[0] & 1) == 0};
    if (v.isDouble) {
        double d;
        std::memcpy(&d, bytes + 1, sizeof d);
        v.value = d;
        return v;
    }
    std::uint64_t significand;
    std::memcpy(&significand, bytes + 1, 8);
    const unsigned exponent = (bytes[9] | (unsigned{bytes[10]} << 8)) & 0x7FFF;
    significand &= ~(std::uint64_t{1} << 63);
    if (exponent != 0) {
        significand |= std::uint64_t{1} << 63;
    }
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &significand, 8);
    raw[8] = bytes[9];
    raw[9] = bytes[10];
    std::memcpy(&v.value, raw, 10);
    return v;
}

}  // namespace tavrolen::fuzz
