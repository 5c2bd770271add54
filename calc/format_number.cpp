#include <cstring>

#include "calc/decimal_digits.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

constexpr std::uint64_t kTen14 = 100000000000000ULL;
constexpr std::uint64_t kTen15 = 1000000000000000ULL;

// The fields of an x87 extended value, read from its bytes so that no
// floating-point instruction (and no flag) is involved.
struct ExtendedBits {
    std::uint64_t significand;  // with the explicit integer bit
    int biasedExponent;
    bool negative;
};

ExtendedBits Decompose(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    ExtendedBits bits{};
    std::memcpy(&bits.significand, bytes, 8);
    const unsigned signAndExponent = bytes[8] | (unsigned{bytes[9]} << 8);
    bits.biasedExponent = static_cast<int>(signAndExponent & 0x7FFF);
    bits.negative = (signAndExponent & 0x8000) != 0;
    return bits;
}

constexpr int kMaxBiasedExponent = 0x7FFF;
constexpr int kExponentBias = 16383;
constexpr std::uint64_t kFractionMask = 0x7FFFFFFFFFFFFFFFULL;

void AppendDigits(std::string& out, const char* digits, int count) {
    out.append(digits, count);
}

}  // namespace

std::string FormatNumber(long double value) {
    const ExtendedBits bits = Decompose(value);
    if (bits.biasedExponent == kMaxBiasedExponent) {
        if ((bits.significand & kFractionMask) == 0) {
            return bits.negative ? "-INF" : "INF";
        }
        return "NAN";
    }
    if (bits.significand == 0) {
        return "0";  // zero of either sign
    }

    // |value| = significand x 2^exponent; a zero biased exponent (denormal)
    // has the same scale as the smallest normal one.
    const int exponent = (bits.biasedExponent == 0 ? 1 : bits.biasedExponent) - kExponentBias - 63;
    const Decimal18 d18 = ToDecimal18({bits.significand, exponent});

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

    // Digits d1..dn without trailing zeros.
    char digits[15];
    int count = 15;
    for (int i = 14; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + digits15 % 10);
        digits15 /= 10;
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }

    std::string out;
    out.reserve(24);
    if (bits.negative) {
        out += '-';
    }
    if (decimalExponent >= -3 && decimalExponent <= 15) {
        if (decimalExponent <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-decimalExponent), '0');
            AppendDigits(out, digits, count);
        } else if (count <= decimalExponent) {
            AppendDigits(out, digits, count);
            out.append(static_cast<std::size_t>(decimalExponent - count), '0');
        } else {
            AppendDigits(out, digits, decimalExponent);
            out += '.';
            AppendDigits(out, digits + decimalExponent, count - decimalExponent);
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += '.';
            AppendDigits(out, digits + 1, count - 1);
        }
        out += 'E';
        out += std::to_string(decimalExponent - 1);
    }
    return out;
}

}  // namespace tavrolen
