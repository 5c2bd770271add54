/*
 * Applies one rule to a count's text: parse it, take 0 for what does not parse, and clamp to the
 * range.
 */
#include "form/count_rule.h"

#include <algorithm>

#include "calc/numbers.h"

namespace tavrolen::form {

std::int32_t LimitedCount(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, kCountMin, kCountMax));
}

std::string SteppedCountText(std::string_view text, int steps) {
    // Held in 64 bits, so stepping up from 2147483647 gives 2147483648, limited to 9999, and does
    // not overflow.
    const std::int64_t value = ParseCountText(text).value_or(kCountMin);
    return std::to_string(LimitedCount(value + steps));
}

std::optional<std::string> RangeLimitedCountText(std::string_view text) {
    const std::optional<std::int32_t> value = ParseCountText(text);
    if (!value) {
        return std::to_string(kCountMin);
    }
    if (LimitedCount(*value) == *value) {
        return std::nullopt;
    }
    return std::to_string(LimitedCount(*value));
}

}  // namespace tavrolen::form
