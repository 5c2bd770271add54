#include <charconv>
#include <cstring>
#include <optional>

#include "calc/decimal_digits.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

constexpr std::uint64_t kTen14 = 100000000000000ULL;
constexpr std::uint64_t kTen15 = 1000000000000000ULL;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Eight decimal digits of a number below 10^8, with leading zeros.
void WriteEightDigits(std::uint32_t value, char* out) {
    for (int i = 6; i >= 0; i -= 2) {
        const std::uint32_t pair = value % 100;
        value /= 100;
        out[i] = kDigitPairs[2 * pair];
        out[i + 1] = kDigitPairs[2 * pair + 1];
    }
}

// The fifteen digits of a number below 10^15, with leading zeros.
void WriteFifteenDigits(std::uint64_t value, char* out) {
    char sixteen[16];
    WriteEightDigits(static_cast<std::uint32_t>(value / 100000000), sixteen);
    WriteEightDigits(static_cast<std::uint32_t>(value % 100000000), sixteen + 8);
    std::memcpy(out, sixteen + 1, 15);
}

char* Copy(char* out, const char* from, int count) {
    std::memcpy(out, from, static_cast<std::size_t>(count));
    return out + count;
}

char* Fill(char* out, int count, char c) {
    std::memset(out, c, static_cast<std::size_t>(count));
    return out + count;
}

// A whole number below 10^15 has at most 15 digits and prints as it is:
// the quick way for counts, masses and the other round figures of a report.
std::optional<std::uint64_t> SmallWholeNumber(std::uint64_t significand, int exponent) {
    if (exponent >= 0 || exponent <= -64) {
        return std::nullopt;  // 2^63 and more, or below 1
    }
    const int shift = -exponent;
    if ((significand & ((std::uint64_t{1} << shift) - 1)) != 0) {
        return std::nullopt;  // has a fraction
    }
    const std::uint64_t whole = significand >> shift;
    if (whole >= kTen15) {
        return std::nullopt;
    }
    return whole;
}

std::string FormatWholeNumber(std::uint64_t whole, bool negative) {
    char text[17];
    char* out = text;
    if (negative) {
        *out++ = '-';
    }
    out = std::to_chars(out, text + sizeof text, whole).ptr;  // at most 15 digits
    return std::string(text, out);
}

}  // namespace

std::string FormatNumber(const Extended& value) {
    const ExtendedParts parts = PartsOf(value);
    switch (parts.kind) {
        case ExtendedParts::Kind::NaN:
            return "NAN";
        case ExtendedParts::Kind::Infinity:
            return parts.negative ? "-INF" : "INF";
        case ExtendedParts::Kind::Zero:
            return "0";  // zero of either sign
        case ExtendedParts::Kind::Finite:
            break;
    }
    if (const auto whole = SmallWholeNumber(parts.significand, parts.exponent)) {
        return FormatWholeNumber(*whole, parts.negative);
    }
    const Decimal18 d18 = ToDecimal18({parts.significand, parts.exponent});

    // Round the 18 digits to 15: up when the 16th digit is 5 or more.
    std::uint64_t digits15 = d18.digits / 1000;
    int decimalExponent = d18.decimalExponent + 1;  // |value| = 0.d1d2... x 10^E
    if (d18.digits % 1000 >= 500) {
        ++digits15;
        if (digits15 == kTen15) {
            digits15 = kTen14;
            ++decimalExponent;
        }
    }

    // Digits d1..dn without trailing zeros, two at a time.
    char digits[16];
    WriteFifteenDigits(digits15, digits);
    int count = 15;
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }

    // Sign, 17 digits and zeros or a point, an exponent of at most five
    // digits: the text always fits here, and mostly in a short string.
    char text[48];
    char* out = text;
    if (parts.negative) {
        *out++ = '-';
    }
    if (decimalExponent >= -3 && decimalExponent <= 15) {
        if (decimalExponent <= 0) {
            *out++ = '0';
            *out++ = '.';
            out = Fill(out, -decimalExponent, '0');
            out = Copy(out, digits, count);
        } else if (count <= decimalExponent) {
            out = Copy(out, digits, count);
            out = Fill(out, decimalExponent - count, '0');
        } else {
            out = Copy(out, digits, decimalExponent);
            *out++ = '.';
            out = Copy(out, digits + decimalExponent, count - decimalExponent);
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = Copy(out, digits + 1, count - 1);
        }
        *out++ = 'E';
        int exponent = decimalExponent - 1;
        if (exponent < 0) {
            *out++ = '-';
            exponent = -exponent;
        }
        char reversed[8];
        int n = 0;
        do {
            reversed[n++] = static_cast<char>('0' + exponent % 10);
            exponent /= 10;
        } while (exponent != 0);
        while (n > 0) {
            *out++ = reversed[--n];
        }
    }
    return std::string(text, out);
}

}  // namespace tavrolen
