#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "calc/numbers.h"

namespace tavrolen {
namespace {

struct FormatCase {
    long double value;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GeneralFormatWithFifteenDigits) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    ::testing::Values(
        // The documented examples.
        FormatCase{30, "30"}, FormatCase{2.34, "2.34"}, FormatCase{-3.5, "-3.5"},
        FormatCase{1234567.891, "1234567.891"}, FormatCase{1.0L / 3, "0.333333333333333"},
        FormatCase{2.0L / 3, "0.666666666666667"}, FormatCase{0.1 + 0.2, "0.3"},
        FormatCase{0.0001234, "0.0001234"}, FormatCase{0.00001234, "1.234E-5"},
        FormatCase{999999999999999.0L, "999999999999999"}, FormatCase{1e15L, "1E15"},
        FormatCase{123456789012345678.0L, "1.23456789012346E17"},
        // Zeros, infinities and NaN.
        FormatCase{0.0L, "0"}, FormatCase{-0.0L, "0"}, FormatCase{kInf, "INF"},
        FormatCase{-kInf, "-INF"}, FormatCase{std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        // Both sides of the notation boundaries.
        FormatCase{0.0001L, "0.0001"}, FormatCase{0.00009999L, "9.999E-5"},
        FormatCase{0.00049L, "0.00049"}, FormatCase{0.0005L, "0.0005"}, FormatCase{1e-4L, "0.0001"},
        FormatCase{1e-5L, "1E-5"}, FormatCase{1e16L, "1E16"},
        FormatCase{999999999999999.4L, "999999999999999"}, FormatCase{999999999999999.5L, "1E15"},
        FormatCase{100, "100"}, FormatCase{-1e-300L, "-1E-300"}, FormatCase{1e300L, "1E300"},
        // Rounding to 15 digits carries into a new digit.
        FormatCase{9.9999999999999999L, "10"}, FormatCase{0.99999999999999999L, "1"},
        // The extended range.
        FormatCase{LDBL_MAX, "1.18973149535723E4932"},
        FormatCase{LDBL_MIN, "3.36210314311209E-4932"},
        FormatCase{LDBL_TRUE_MIN, "3.64519953188247E-4951"},
        FormatCase{DBL_MAX, "1.79769313486232E308"},
        FormatCase{DBL_TRUE_MIN, "4.94065645841247E-324"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(FormatNumber, RoundsTo18DigitsBeforeRoundingTo15) {
    // 0.123456789012345499996: 18 digits give ...45500, so the 15-digit
    // result rounds up although the exact value is below the halfway point.
    const long double value = std::strtold("0.123456789012345499996", nullptr);
    EXPECT_EQ(FormatNumber(value), "0.123456789012346");
    const long double below = std::strtold("0.123456789012345499", nullptr);
    EXPECT_EQ(FormatNumber(below), "0.123456789012345");
}

// An independent check: the 18-digit rounding that printf does exactly, then
// the 15-digit rule, compared on random doubles and extended values.
std::string Reference(long double v) {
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
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 200000; ++i) {
        long double v;
        if (i % 3 == 2) {
            // Whole numbers up to and beyond fifteen digits.
            std::uniform_int_distribution<int> digits(1, 19);
            v = static_cast<long double>(
                    random() % static_cast<std::uint64_t>(std::pow(10.0L, digits(random)))) *
                (i % 2 == 0 ? 1 : -1);
            if (v == 0) {
                continue;
            }
        } else if (i % 2 == 0) {
            const std::uint64_t bits = random();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isfinite(d) || d == 0) {
                continue;
            }
            v = d;
        } else {
            // A spread of magnitudes around the ones a report shows.
            std::uniform_real_distribution<double> mantissa(-10, 10);
            std::uniform_int_distribution<int> exponent(-30, 30);
            v = static_cast<long double>(mantissa(random)) * std::pow(10.0L, exponent(random));
        }
        ASSERT_EQ(FormatNumber(v), Reference(v)) << std::hexfloat << v;
    }
}

}  // namespace
}  // namespace tavrolen
