#include <cstdint>
#include <stdexcept>

#include "calc/float_error.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

constexpr int kMaxPlaces = 18;

// 10^places: below 2^63, so exact as an integer and as an extended value.
std::int64_t PowerOfTen(int places) {
    std::int64_t power = 1;
    for (int i = 0; i < places; ++i) {
        power *= 10;
    }
    return power;
}

}  // namespace

// Its only error is the range check, so it computes without reading flags:
// an infinity, a NaN or an overflow of the scaling all fail that check.
Extended RoundToPlaces(const Extended& value, int places) {
    if (places < 0 || places > kMaxPlaces) {
        throw std::invalid_argument("RoundToPlaces: places must be 0 to 18");
    }
    // The nearest extended to 10^-places (exactly 1 for no places).
    const Extended step = QuietDivide(Extended(1), Extended(PowerOfTen(places)));

    // A quiet comparison: a NaN takes the second branch without raising a
    // flag; it fails the range check below instead.
    const Extended scaled = IsGreaterEqual(value, Extended(0))
                                ? QuietAdd(QuietDivide(value, step), Extended(0.5))
                                : QuietSubtract(QuietDivide(value, step), Extended(0.5));
    const std::optional<std::int64_t> whole = TruncateToInt64(scaled);
    if (!whole) {
        throw FloatError(FloatErrorKind::InvalidOperation);
    }
    return QuietMultiply(Extended(*whole), step);
}

}  // namespace tavrolen
