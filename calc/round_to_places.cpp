#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "calc/float_error.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

constexpr int kMaxPlaces = 18;

// 10^places, exact in extended precision for every supported place count.
long double PowerOfTen(int places) {
    long double power = 1;
    for (int i = 0; i < places; ++i) {
        power *= 10;
    }
    return power;
}

// The bounds a truncated value must lie strictly between to fit int64_t.
constexpr long double kBelowInt64Min = -9223372036854775809.0L;  // -2^63 - 1, exact
constexpr long double kInt64Limit = 9223372036854775808.0L;      // 2^63, exact

// Truncates toward zero a value that lies strictly between -2^63 - 1 and
// 2^63. With the 80-bit format it reads the bits: the cast would switch the
// x87 rounding mode there and back on every call, the slowest step of a run.
std::int64_t TruncateToInt64(long double value) {
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384) {
        std::uint64_t mantissa;  // with its explicit integer bit
        std::uint16_t signAndExponent;
        std::memcpy(&mantissa, &value, sizeof mantissa);
        std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8,
                    sizeof signAndExponent);
        const int exponent =
            (signAndExponent & 0x7FFF) - 16383;  // value = mantissa * 2^(exponent - 63)
        if (exponent < 0)
            return 0;
        const std::uint64_t magnitude = mantissa >> (63 - exponent);
        return static_cast<std::int64_t>((signAndExponent & 0x8000) != 0 ? 0 - magnitude
                                                                         : magnitude);
    } else {
        return static_cast<std::int64_t>(value);
    }
}

}  // namespace

long double RoundToPlaces(long double value, int places) {
    if (places < 0 || places > kMaxPlaces) {
        throw std::invalid_argument("RoundToPlaces: places must be 0 to 18");
    }
    // The nearest extended to 10^-places (exactly 1 for no places).
    const long double step = 1.0L / PowerOfTen(places);

    // isgreaterequal is a quiet comparison: a NaN takes the second branch
    // without raising a flag; it fails the range check below instead.
    long double scaled;
    if (std::isgreaterequal(value, 0.0L)) {
        scaled = value / step + 0.5L;
    } else {
        scaled = value / step - 0.5L;
    }
    if (!(std::isgreater(scaled, kBelowInt64Min) && std::isless(scaled, kInt64Limit))) {
        throw FloatError(FloatErrorKind::InvalidOperation);
    }
    const std::int64_t whole = TruncateToInt64(scaled);
    return static_cast<long double>(whole) * step;
}

}  // namespace tavrolen
