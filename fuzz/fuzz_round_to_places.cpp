// RoundToPlaces with 0, 2 and 3 places on every double and extended value:
// either the invalid-operation error, for a value that is not finite or whose
// scaled form does not fit a signed 64-bit integer, or a value within half a
// unit of the last place of the input (plus the slack of extended rounding),
// on the input's side of zero, and never a negative zero.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calc/float_error.h"
#include "calc/numbers.h"
#include "fuzz_value.h"

namespace {

[[noreturn]] void Fail(const char* what, long double value, int places, long double result) {
    std::fprintf(stderr, "RoundToPlaces(%La, %d) = %La: %s\n", value, places, result, what);
    std::abort();
}

// 2^63, the first magnitude a signed 64-bit integer cannot hold.
constexpr long double kInt64Limit = 9223372036854775808.0L;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = tavrolen::fuzz::ReadFuzzValue(data, size);
    const long double x = input.reference;
    static constexpr int kPlaces[] = {0, 2, 3};
    const int places = kPlaces[(input.selector >> 1) % 3];
    const long double unit = std::pow(10.0L, -places);
    // |x| in units of the last place; the bounds leave room for the rounding
    // of the scaled value, where either outcome is right.
    const long double scaled = std::fabs(x) * std::pow(10.0L, places);
    const bool mustFit = std::isfinite(x) && scaled < kInt64Limit * (1 - 0x1p-52L);
    const bool cannotFit = !std::isfinite(x) || scaled > kInt64Limit * (1 + 0x1p-52L);

    long double result;
    try {
        result = tavrolen::fuzz::ToLongDouble(tavrolen::RoundToPlaces(input.value, places));
    } catch (const tavrolen::FloatError& error) {
        if (error.kind() != tavrolen::FloatErrorKind::InvalidOperation) {
            Fail("an error other than the invalid operation", x, places, 0);
        }
        if (mustFit) {
            Fail("an error for a value that fits", x, places, 0);
        }
        return 0;
    }
    if (cannotFit) {
        Fail("no error for a value that cannot be rounded", x, places, result);
    }

    // Half a unit, plus the extended roundings of x / f, of + 0.5 (which
    // has steps of up to half a unit just below 2^63 units) and of n x f.
    const long double halfUnit = unit / 2;
    const long double slack =
        (scaled >= 0x1p62L ? unit / 2 : scaled * 0x1p-63L * unit) + std::fabs(x) * 0x1p-61L;
    if (!(std::fabs(result - x) <= halfUnit + slack)) {
        Fail("further than half a unit from the input", x, places, result);
    }
    if (result != 0 && std::signbit(result) != std::signbit(x)) {
        Fail("on the other side of zero", x, places, result);
    }
    if (result == 0 && std::signbit(result)) {
        Fail("a negative zero", x, places, result);
    }
    // A whole number of units: n x f for an integer n.
    const long double units = std::round(result / unit);
    if (!(std::fabs(units * unit - result) <= std::fabs(result) * 0x1p-60L)) {
        Fail("not a whole number of units", x, places, result);
    }
    return 0;
}
