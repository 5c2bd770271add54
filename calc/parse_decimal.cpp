#include <array>
#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "calc/numbers.h"

#if defined(__SSE2_MATH__)
#include <xmmintrin.h>
#endif

namespace tavrolen {
namespace {

// Digits beyond this many significant ones only move the decimal point.
constexpr int kSignificantDigits = 19;
// The exponent and the count of dropped digits saturate here: far outside a
// double, and far beyond the length of any text in memory, so that a long
// run of digits and a large exponent of the other sign still cancel exactly.
// 64 bits on every platform: long has only 32 on Windows.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;  // 10^15

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Both marks are read as the decimal point.
bool IsPoint(char c) {
    return c == '.' || c == ',';
}

bool StartsWith(std::string_view text, std::size_t pos, std::string_view word) {
    return text.substr(pos, word.size()) == word;
}

// Whether double arithmetic rounds to nearest. On x86 that is the SSE unit's
// MXCSR, read directly: fegetround() reads the x87 control word, a slower
// instruction, and not the unit doing the arithmetic.
[[maybe_unused]] bool RoundsToNearest() {
#if defined(__SSE2_MATH__)
    constexpr unsigned kMxcsrRoundingMask = 0x6000;  // 00 = to nearest
    return (_mm_getcsr() & kMxcsrRoundingMask) == 0;
#else
    return std::fegetround() == FE_TONEAREST;
#endif
}

// The quick way for the short numbers people type: up to 15 digits and a
// power of ten up to 10^22 are both exact doubles, so one multiplication or
// division, rounded to nearest, is the nearest double. Only where double
// arithmetic is done in double precision (not on the x87 unit) and rounds to
// nearest; elsewhere, and for other numbers, nothing.
std::optional<double> ExactNearestDouble(std::string_view digits, std::int64_t exponent) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
    static constexpr std::array<double, 23> kPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits.size() > 15 || exponent < -22 || exponent > 22 || !RoundsToNearest()) {
        return std::nullopt;
    }
    std::uint64_t whole = 0;
    for (char d : digits) {
        whole = whole * 10 + static_cast<std::uint64_t>(d - '0');
    }
    const double exact = static_cast<double>(whole);
    return exponent < 0 ? exact / kPowers[static_cast<std::size_t>(-exponent)]
                        : exact * kPowers[static_cast<std::size_t>(exponent)];
#else
    (void)digits;
    (void)exponent;
    return std::nullopt;
#endif
}

// The double nearest to digits x 10^exponent, where `digits` holds at most 19
// significant digits without leading zeros. from_chars rounds correctly and
// ignores the locale.
double NearestDouble(std::string_view digits, std::int64_t exponent) {
    if (const std::optional<double> quick = ExactNearestDouble(digits, exponent)) {
        return *quick;
    }
    std::array<char, 48> buffer{};
    char* out = buffer.data();
    for (char d : digits) {
        *out++ = d;
    }
    *out++ = 'e';
    out = std::to_chars(out, buffer.data() + buffer.size(), exponent).ptr;

    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(buffer.data(), out, value);
    (void)end;
    const bool outOfRange = error == std::errc::result_out_of_range;
#else
    // The WebAssembly C++ library has no floating-point from_chars. strtod
    // rounds correctly too, and the buffer holds no decimal mark, so the
    // locale cannot change what it reads.
    *out = '\0';
    errno = 0;
    value = std::strtod(buffer.data(), nullptr);
    // ERANGE also flags a subnormal result, which stands as it is.
    const bool outOfRange = errno == ERANGE && (value == 0 || std::isinf(value));
#endif
    if (outOfRange) {
        // Beyond the range of a double: an infinity above it, zero below it.
        const std::int64_t magnitude = exponent + static_cast<std::int64_t>(digits.size());
        return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// Reads the leading number of `text`; `end` gets the length of what was read
// (0 when no digit was read and the text reads as 0).
double ParseDecimal(std::string_view text, std::size_t& end) {
    end = 0;
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) {
        ++pos;
    }

    bool negative = false;
    bool hasSign = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        hasSign = true;
        ++pos;
    }
    const double zero = negative ? -0.0 : 0.0;

    if (hasSign && StartsWith(text, pos, "INF")) {
        end = pos + 3;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    if (hasSign && StartsWith(text, pos, "NAN")) {
        end = pos + 3;
        return std::numeric_limits<double>::quiet_NaN();
    }

    // Mantissa: digits with at most one decimal point among them.
    std::array<char, kSignificantDigits> significant{};
    int kept = 0;                 // significant digits kept
    std::int64_t pointShift = 0;  // power of ten that the kept digits must be scaled by
    bool anyDigit = false;
    bool seenPoint = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsPoint(c)) {
            if (seenPoint) {
                break;
            }
            seenPoint = true;
            continue;
        }
        if (!IsDigit(c)) {
            break;
        }
        anyDigit = true;
        if (kept == 0 && c == '0') {
            // A leading zero: only moves the point when it stands after it.
            if (seenPoint) {
                --pointShift;
            }
            continue;
        }
        if (kept < kSignificantDigits) {
            significant[kept++] = c;
            if (seenPoint) {
                --pointShift;
            }
        } else if (!seenPoint) {
            // A dropped digit before the point still counts for the magnitude.
            if (pointShift < kExponentLimit) {
                ++pointShift;
            }
        }
    }
    if (!anyDigit) {
        return zero;
    }

    // Exponent: "e" or "E", an optional sign and at least one digit.
    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t p = pos + 1;
        bool negativeExponent = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            negativeExponent = text[p] == '-';
            ++p;
        }
        if (p < text.size() && IsDigit(text[p])) {
            for (; p < text.size() && IsDigit(text[p]); ++p) {
                if (exponent < kExponentLimit) {
                    exponent = exponent * 10 + (text[p] - '0');
                }
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            pos = p;
        }
    }
    end = pos;

    if (kept == 0) {
        return zero;
    }
    const double magnitude =
        NearestDouble(std::string_view(significant.data(), static_cast<std::size_t>(kept)),
                      exponent + pointShift);
    return negative ? -magnitude : magnitude;
}

}  // namespace

// Raises no invalid-operation, division or overflow flag (from_chars works in
// integers), so it can be called in the middle of a calculation run.
double ParseDecimalText(std::string_view text) {
    std::size_t end = 0;
    return ParseDecimal(text, end);
}

double ParseDecimalText(std::string_view text, std::size_t& length) {
    return ParseDecimal(text, length);
}

}  // namespace tavrolen
