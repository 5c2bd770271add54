// FormatNumber on every double and every extended value: the text holds the
// value rounded to 15 significant digits (18 digits to nearest first, then
// half up), parses back to exactly that, has no more than 15 significant
// digits, and is in fixed notation exactly when 0.d1d2... x 10^E has
// -3 <= E <= 15. Zeros, infinities and NaN give their fixed texts.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/numbers.h"
#include "fuzz_value.h"

namespace {

[[noreturn]] void Fail(const char* what, long double value, const std::string& text) {
    std::fprintf(stderr, "FormatNumber(%La) = \"%s\": %s\n", value, text.c_str(), what);
    std::abort();
}

// The significant digits d1..dn (no trailing zeros) and E of |v| rounded
// as the report does, computed with printf's exact conversion.
struct Rounded {
    std::string digits;
    int exponent;
};

Rounded RoundTo15(long double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(v));  // d.ddd...e+x, 18 digits
    std::string d18 = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
    int exponent = std::atoi(buffer + 20) + 1;
    unsigned long long d15 = std::stoull(d18.substr(0, 15));
    if (d18[15] >= '5') {
        ++d15;
    }
    std::string digits = std::to_string(d15);
    if (digits.size() > 15) {  // 999...9 carried into a new digit
        digits.pop_back();
        ++exponent;
    }
    while (digits.back() == '0') {
        digits.pop_back();
    }
    return {digits, exponent};
}

bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

void CheckFinite(long double value, const std::string& text) {
    const bool negative = std::signbit(value);
    std::string body = text;
    if (negative) {
        if (body.empty() || body[0] != '-') {
            Fail("a negative value without its minus sign", value, text);
        }
        body.erase(0, 1);
    }

    // Split "I.FEx" into its parts and check the shape of each.
    const std::size_t e = body.find('E');
    const bool scientific = e != std::string::npos;
    const std::string mantissa = body.substr(0, e);
    int exponentPart = 0;
    if (scientific) {
        std::string x = body.substr(e + 1);
        const bool minus = !x.empty() && x[0] == '-';
        if (minus) {
            x.erase(0, 1);
        }
        if (!AllDigits(x) || x[0] == '0' || x.size() > 5) {
            Fail("a malformed exponent", value, text);
        }
        exponentPart = std::stoi(x) * (minus ? -1 : 1);
    }
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    if (!AllDigits(whole) || (point != std::string::npos && !AllDigits(fraction))) {
        Fail("characters other than digits, one point and an exponent", value, text);
    }
    if (!fraction.empty() && fraction.back() == '0') {
        Fail("trailing zeros after the point", value, text);
    }
    if (whole.size() > 1 && whole[0] == '0') {
        Fail("a leading zero", value, text);
    }
    if (scientific && (whole.size() != 1 || whole == "0")) {
        Fail("scientific notation without one non-zero digit before the point", value, text);
    }

    // The digits and decimal exponent the text stands for.
    std::string digits = whole + fraction;
    int exponent = static_cast<int>(whole.size()) + exponentPart;
    while (!digits.empty() && digits[0] == '0') {
        digits.erase(0, 1);
        --exponent;
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.empty()) {
        Fail("zero for a value that is not zero", value, text);
    }
    if (digits.size() > 15) {
        Fail("more than 15 significant digits", value, text);
    }

    const Rounded expected = RoundTo15(value);
    if (digits != expected.digits || exponent != expected.exponent) {
        std::fprintf(stderr, "expected 0.%s E%d\n", expected.digits.c_str(), expected.exponent);
        Fail("not the value rounded to 15 significant digits", value, text);
    }
    const bool fixed = expected.exponent >= -3 && expected.exponent <= 15;
    if (fixed == scientific) {
        Fail("the wrong notation for its exponent", value, text);
    }

    // Read back in the C locale, the text is the 15-digit value exactly.
    const std::string decimal =
        (negative ? "-0." : "0.") + expected.digits + "e" + std::to_string(expected.exponent);
    if (std::strtold(text.c_str(), nullptr) != std::strtold(decimal.c_str(), nullptr)) {
        Fail("does not read back as the 15-digit value", value, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = tavrolen::fuzz::ReadFuzzValue(data, size);
    const long double value = input.reference;
    const std::string text = tavrolen::FormatNumber(input.value);
    if (std::isnan(value)) {
        if (text != "NAN") {
            Fail("NaN must print as NAN", value, text);
        }
    } else if (std::isinf(value)) {
        if (text != (value > 0 ? "INF" : "-INF")) {
            Fail("an infinity must print as INF or -INF", value, text);
        }
    } else if (value == 0) {
        if (text != "0") {
            Fail("zero must print as 0", value, text);
        }
    } else {
        CheckFinite(value, text);
    }
    return 0;
}
