#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "calc/numbers.h"
#include "extended_values.h"

namespace tavrolen {
namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GeneralFormatWithFifteenDigits) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    ::testing::Values(
        // The documented examples.
        FormatCase{"WholeNumber", 30, "30"}, FormatCase{"TwoDecimals", 2.34, "2.34"},
        FormatCase{"NegativeHalf", -3.5, "-3.5"},
        FormatCase{"SevenWholeDigitsAndThreeDecimals", 1234567.891, "1234567.891"},
        FormatCase{"SumOfTenthsShowsItsFifteenDigits", 0.1 + 0.2, "0.3"},
        FormatCase{"SmallFractionStaysPlain", 0.0001234, "0.0001234"},
        FormatCase{"SmallerFractionTurnsToExponent", 0.00001234, "1.234E-5"},
        FormatCase{"FifteenNines", 999999999999999.0, "999999999999999"},
        FormatCase{"TenToTheFifteenthTurnsToExponent", 1e15, "1E15"},
        // Zeros, infinities and NaN.
        FormatCase{"Zero", 0.0, "0"}, FormatCase{"MinusZeroLosesItsSign", -0.0, "0"},
        FormatCase{"Infinity", kInf, "INF"}, FormatCase{"MinusInfinity", -kInf, "-INF"},
        FormatCase{"NaN", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        // Both sides of the notation boundaries.
        FormatCase{"OneTenThousandthStaysPlain", 0.0001, "0.0001"},
        FormatCase{"JustBelowOneTenThousandthTurnsToExponent", 0.00009999, "9.999E-5"},
        FormatCase{"FortyNineHundredThousandths", 0.00049, "0.00049"},
        FormatCase{"FiveTenThousandths", 0.0005, "0.0005"},
        FormatCase{"TenToTheMinusFourStaysPlain", 1e-4, "0.0001"},
        FormatCase{"TenToTheMinusFiveTurnsToExponent", 1e-5, "1E-5"},
        FormatCase{"TenToTheSixteenth", 1e16, "1E16"},
        FormatCase{"FifteenNinesAndFourTenthsRoundDown", 999999999999999.4, "999999999999999"},
        FormatCase{"FifteenNinesAndAHalfCarryToExponent", 999999999999999.5, "1E15"},
        FormatCase{"Hundred", 100, "100"}, FormatCase{"TinyNegativeExponent", -1e-300, "-1E-300"},
        FormatCase{"HugeExponent", 1e300, "1E300"},
        // The ends of a double's range.
        FormatCase{"LargestDouble", 0x1.fffffffffffffp+1023, "1.79769313486232E308"},
        FormatCase{"SmallestSubnormalDouble", 0x1p-1074, "4.94065645841247E-324"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values only the extended format holds, given by their bits.
struct ExtendedFormatCase {
    const char* name;
    std::uint64_t significand;
    int exponent;
    const char* text;
};

class ExtendedFormatNumberTest : public ::testing::TestWithParam<ExtendedFormatCase> {};

TEST_P(ExtendedFormatNumberTest, GeneralFormatWithFifteenDigits) {
    const ExtendedFormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(test::ExactExtended(c.significand, c.exponent)), c.text);
    EXPECT_EQ(FormatNumber(test::ExactExtended(c.significand, c.exponent, true)),
              std::string("-") + c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedFormatNumberTest,
    ::testing::Values(
        // Eighteen digits, too many for a double.
        ExtendedFormatCase{"WholeBeyondADouble", 123456789012345678, 0, "1.23456789012346E17"},
        // Rounding to 15 digits carries into a new digit: 10 - 2^-60, 1 - 2^-64.
        ExtendedFormatCase{"CarryToTen", 0x9FFFFFFFFFFFFFFF, -60, "10"},
        ExtendedFormatCase{"CarryToOne", 0xFFFFFFFFFFFFFFFF, -64, "1"},
        // The ends of the extended range.
        ExtendedFormatCase{"Largest", 0xFFFFFFFFFFFFFFFF, 16320, "1.18973149535723E4932"},
        ExtendedFormatCase{"SmallestNormal", 0x8000000000000000, -16445, "3.36210314311209E-4932"},
        ExtendedFormatCase{"LargestSubnormal", 0x7FFFFFFFFFFFFFFF, -16445,
                           "3.36210314311209E-4932"},
        ExtendedFormatCase{"SmallestSubnormal", 1, -16445, "3.64519953188247E-4951"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatNumber, ThirdsInExtendedPrecision) {
    EXPECT_EQ(FormatNumber(test::Quotient(1, 3)), "0.333333333333333");
    EXPECT_EQ(FormatNumber(test::Quotient(2, 3)), "0.666666666666667");
}

TEST(FormatNumber, RoundsTo18DigitsBeforeRoundingTo15) {
    // The extended value nearest 0.123456789012345499996: 18 digits give
    // ...45500, so the 15-digit result rounds up although the exact value is
    // below the halfway point.
    EXPECT_EQ(FormatNumber(test::ExactExtended(0xfcd6e9ba37b291c0, -67)), "0.123456789012346");
    // The one nearest 0.123456789012345499.
    EXPECT_EQ(FormatNumber(test::ExactExtended(0xfcd6e9ba37b2912d, -67)), "0.123456789012345");
}

// An independent check: the 18-digit rounding that printf does exactly, then
// the 15-digit rule, compared on random doubles and extended values.
std::string Reference(const Extended& value) {
    // printf rounds the exact value; a long double holds every extended
    // value exactly where it has at least 64 significand bits (x87, or the
    // 128-bit format of aarch64).
    const ExtendedParts parts = PartsOf(value);
    const long double v = std::ldexp(static_cast<long double>(parts.significand), parts.exponent) *
                          (parts.negative ? -1 : 1);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(v));
    std::string digits;
    digits.push_back(buffer[0]);
    digits.append(buffer + 2, 17);
    int exponent = std::atoi(buffer + 20) + 1;
    long long d15 = std::stoll(digits.substr(0, 15));
    if (digits[15] >= '5') {
        ++d15;
    }
    std::string s = std::to_string(d15);
    if (s.size() > 15) {
        s.pop_back();
        ++exponent;
    }
    while (s.size() > 1 && s.back() == '0') {
        s.pop_back();
    }
    std::string out = v < 0 ? "-" : "";
    const int n = static_cast<int>(s.size());
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            out += "0." + std::string(-exponent, '0') + s;
        } else if (n <= exponent) {
            out += s + std::string(exponent - n, '0');
        } else {
            out += s.substr(0, exponent) + "." + s.substr(exponent);
        }
    } else {
        out += s.substr(0, 1);
        if (n > 1) {
            out += "." + s.substr(1);
        }
        out += "E" + std::to_string(exponent - 1);
    }
    return out;
}

TEST(FormatNumber, MatchesAnIndependentReferenceOnRandomValues) {
    if (LDBL_MANT_DIG < 64) {
        GTEST_SKIP() << "the reference needs a long double that holds an extended value";
    }
    const FloatEnvironmentScope scope;
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 200000; ++i) {
        Extended v;
        if (i % 3 == 2) {
            // Whole numbers up to and beyond fifteen digits.
            std::uniform_int_distribution<int> digits(1, 18);
            std::int64_t whole = 1;
            for (int d = digits(random); d > 0; --d) {
                whole *= 10;
            }
            whole = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(whole));
            if (whole == 0) {
                continue;
            }
            v = Extended(i % 2 == 0 ? whole : -whole);
        } else if (i % 2 == 0) {
            const std::uint64_t bits = random();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isfinite(d) || d == 0) {
                continue;
            }
            v = d;
        } else {
            // A spread of magnitudes around the ones a report shows, each the
            // extended product of two doubles.
            std::uniform_real_distribution<double> mantissa(-10, 10);
            std::uniform_int_distribution<int> exponent(-30, 30);
            v = Extended(mantissa(random)) * std::pow(10.0, exponent(random));
        }
        const ExtendedParts parts = PartsOf(v);
        ASSERT_EQ(FormatNumber(v), Reference(v))
            << std::hex << parts.significand << " x 2^" << std::dec << parts.exponent;
    }
}

}  // namespace
}  // namespace tavrolen
