#include "reference_parse.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace tavrolen::fuzz {
namespace {

bool IsDigitAt(const std::string& s, std::size_t i) {
    return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// The power of ten of the number's first significant digit plus one, that is
// E in 0.d1d2... x 10^E, saturated far outside any double. Only used when
// from_chars says the number is out of range, to tell huge from tiny.
long long DecimalExponent(const std::string& mantissa, const std::string& exponentDigits,
                          bool negativeExponent) {
    long long e = 0;
    for (char c : exponentDigits) {
        e = std::min(e * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    if (negativeExponent) {
        e = -e;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first < point) {
        return e + static_cast<long long>(point - first);
    }
    return e - static_cast<long long>(first - point - 1);
}

}  // namespace

double ReferenceParseDecimal(std::string_view input) {
    // 1. Both marks are a point.
    std::string text(input);
    std::replace(text.begin(), text.end(), ',', '.');

    // 2. White space, sign, INF and NAN.
    std::size_t i = 0;
    while (i < text.size() &&
           std::string_view(" \t\n\v\f\r").find(text[i]) != std::string_view::npos) {
        ++i;
    }
    bool negative = false;
    bool signed_ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        signed_ = true;
        ++i;
    }
    const double inf = std::numeric_limits<double>::infinity();
    if (signed_ && text.compare(i, 3, "INF") == 0) {
        return negative ? -inf : inf;
    }
    if (signed_ && text.compare(i, 3, "NAN") == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }

    // 3. Digits with at most one point.
    const std::size_t start = i;
    bool point = false;
    int digits = 0;
    for (; i < text.size(); ++i) {
        if (IsDigitAt(text, i)) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    const double zero = negative ? -0.0 : 0.0;
    if (digits == 0) {
        return zero;
    }
    const std::string mantissa = text.substr(start, i - start);

    // 4. The exponent counts only with at least one digit.
    std::string exponent;
    std::string exponentDigits;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (IsDigitAt(text, j)) {
            std::size_t k = j;
            while (IsDigitAt(text, k)) {
                ++k;
            }
            exponent = text.substr(i, k - i);
            exponentDigits = text.substr(j, k - j);
        }
    }

    // 5. Keep 19 significant digits: later ones before the point become
    // zeros (they still count for the magnitude), later ones after it go.
    std::string kept;
    int significant = 0;
    bool afterPoint = false;
    for (char c : mantissa) {
        if (c == '.') {
            afterPoint = true;
            kept += c;
        } else if (significant == 0 && c == '0') {
            kept += c;
        } else if (significant < 19) {
            kept += c;
            ++significant;
        } else if (!afterPoint) {
            kept += '0';
        }
    }

    // 6. The nearest double.
    const std::string number = kept + exponent;
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ptr != number.data() + number.size()) {
        std::fprintf(stderr, "reference: from_chars stopped early in '%s'\n", number.c_str());
        std::abort();
    }
    if (result.ec == std::errc::result_out_of_range) {
        value = DecimalExponent(mantissa, exponentDigits, negativeExponent) > 0 ? inf : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace tavrolen::fuzz
