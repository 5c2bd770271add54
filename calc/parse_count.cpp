/*
 * Trims both ends, takes one sign, then accumulates digits in 64 bits, giving up at the first
 * misfit.
 */
#include <limits>

#include "calc/numbers.h"

namespace tavrolen {

std::optional<std::int32_t> ParseCountText(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Blank or sign-only text stops here; the loop would otherwise yield 0.
    if (begin == end) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that the most negative value fits.
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 - (c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing on long digit runs.
        if (value < kMin) {
            return std::nullopt;
        }
    }
    if (!negative) {
        value = -value;
        // Only 2147483648 fails here: it passed the loop as -2147483648, one beyond the positive
        // maximum.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace tavrolen
