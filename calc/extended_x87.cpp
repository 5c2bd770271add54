#include <cstring>

#include "calc/extended.h"
#include "calc/float_error.h"

namespace tavrolen {

void ThrowX87Error(std::uint16_t statusWord) {
    if ((statusWord & 0x01) != 0) {
        throw FloatError(FloatErrorKind::InvalidOperation);
    }
    if ((statusWord & 0x04) != 0) {
        throw FloatError(FloatErrorKind::DivisionByZero);
    }
    throw FloatError(FloatErrorKind::Overflow);
}

// Read from the bytes of the 80-bit format, so that no floating-point
// instruction (and no flag) is involved.
ExtendedParts PartsOf(X87Extended value) {
    const long double v = value.native();
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    const unsigned signAndExponent = bytes[8] | (unsigned{bytes[9]} << 8);
    const int biasedExponent = static_cast<int>(signAndExponent & 0x7FFF);
    const bool negative = (signAndExponent & 0x8000) != 0;

    if (biasedExponent == 0x7FFF) {
        if ((significand & 0x7FFFFFFFFFFFFFFFULL) == 0) {
            return {ExtendedParts::Kind::Infinity, negative, 0, 0};
        }
        return {ExtendedParts::Kind::NaN, negative, 0, 0};
    }
    if (significand == 0) {
        return {ExtendedParts::Kind::Zero, negative, 0, 0};
    }
    // A zero biased exponent (subnormal) has the scale of the smallest normal one.
    const int exponent = (biasedExponent == 0 ? 1 : biasedExponent) - 16383 - 63;
    return {ExtendedParts::Kind::Finite, negative, significand, exponent};
}

}  // namespace tavrolen
