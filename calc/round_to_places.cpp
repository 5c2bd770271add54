#include <cmath>
#include <cstdint>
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
    const auto whole = static_cast<std::int64_t>(scaled);  // truncates toward zero
    return static_cast<long double>(whole) * step;
}

}  // namespace tavrolen
