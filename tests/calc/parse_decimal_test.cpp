#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

#include "calc/numbers.h"

namespace tavrolen {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ParseCase {
    const char* text;
    double expected;
};

class ParseDecimalTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalTextTest, ReadsTheLeadingNumber) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseDecimalText(c.text), c.expected) << "text: '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimalTextTest,
    ::testing::Values(
        // The documented cases.
        ParseCase{"7", 7}, ParseCase{"2,5", 2.5}, ParseCase{" 2.5", 2.5}, ParseCase{"2.5 м", 2.5},
        ParseCase{"1,234.5", 1.234}, ParseCase{"1.2.3", 1.2}, ParseCase{"1 000", 1},
        ParseCase{".5", 0.5}, ParseCase{"5.", 5}, ParseCase{"-3", -3}, ParseCase{"+4", 4},
        ParseCase{"1,5e2", 150}, ParseCase{"1E-2", 0.01}, ParseCase{"0x10", 0}, ParseCase{"", 0},
        ParseCase{"abc", 0}, ParseCase{".", 0}, ParseCase{"+INF", kInf}, ParseCase{"-INF", -kInf},
        ParseCase{"INF", 0}, ParseCase{"+inf", 0}, ParseCase{"1e400", kInf},
        ParseCase{"-1e400", -kInf}, ParseCase{"1e-400", 0},
        // Ends of the number.
        ParseCase{"12abc", 12}, ParseCase{"12 м", 12}, ParseCase{"12e", 12}, ParseCase{"12e+", 12},
        ParseCase{"e5", 0}, ParseCase{"1.5e-1x", 0.15}, ParseCase{"\t\n\v\f\r 8", 8},
        ParseCase{"\xC2\xA0"
                  "8",
                  0},  // no-break space
        ParseCase{"- 3", 0}, ParseCase{"+.5", 0.5}, ParseCase{"00012", 12}, ParseCase{"0.000", 0},
        ParseCase{"1.90", 1.9},
        // Digits beyond the nineteenth only set the magnitude.
        ParseCase{"12345678901234567890123", 1.2345678901234567e22},
        ParseCase{"0.00000000000000000000000001", 1e-26}, ParseCase{"1e99999999999999999999", kInf},
        ParseCase{"1e-99999999999999999999", 0},
        // Both sides of the double range.
        ParseCase{"1.7976931348623157e308", 1.7976931348623157e308},
        ParseCase{"1.7976931348623159e308", kInf}, ParseCase{"4.9e-324", 4.9406564584124654e-324},
        ParseCase{"2.4e-324", 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Exponents at and beyond the widths of common integer types: a reading kept
// in a 32-bit integer would wrap (1e4294967296 would read as 1), one kept in
// 64 bits without saturation would overflow.
struct WideExponentCase {
    const char* name;
    const char* text;
    double expected;
};

class ParseDecimalWideExponent : public ::testing::TestWithParam<WideExponentCase> {};

TEST_P(ParseDecimalWideExponent, SaturatesToInfinityOrZero) {
    const WideExponentCase& c = GetParam();
    EXPECT_EQ(ParseDecimalText(c.text), c.expected) << "text: '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimalWideExponent,
    ::testing::Values(
        WideExponentCase{"Int32Max", "1e2147483647", kInf},
        WideExponentCase{"Int32MaxPlusOne", "1e2147483648", kInf},
        WideExponentCase{"Uint32Wrap", "1e4294967296", kInf},
        WideExponentCase{"Uint32WrapPlusOne", "1e4294967297", kInf},
        WideExponentCase{"NegativeUint32Wrap", "1e-4294967296", 0},
        WideExponentCase{"NegativeUint32WrapPlusOne", "-1e-4294967297", -0.0},
        WideExponentCase{"FractionWithUint32Exponent", "0.000000001e4294967305", kInf},
        WideExponentCase{"ZerosCancelUint32Exponent", "0.0000000001e4294967296", kInf},
        WideExponentCase{"BelowSaturation", "1e999999999999999", kInf},
        WideExponentCase{"AtSaturation", "2,5e1000000000000000", kInf},
        WideExponentCase{"NegativeAtSaturation", "2,5e-1000000000000000", 0},
        WideExponentCase{"Int64Max", "1e9223372036854775807", kInf},
        WideExponentCase{"Int64MinNegative", "-1e-9223372036854775808", -0.0},
        WideExponentCase{"BeyondUint64", "1e18446744073709551616", kInf},
        WideExponentCase{"FortyDigitExponent", "7e1234567890123456789012345678901234567890", kInf},
        WideExponentCase{"FortyDigitNegativeExponent",
                         "7e-1234567890123456789012345678901234567890", 0},
        WideExponentCase{"ZerosInFrontOfAnExponent", "1e0000000000000000000000000002", 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseDecimalText, SignedZerosAndNan) {
    EXPECT_TRUE(std::signbit(ParseDecimalText("-")));
    EXPECT_EQ(ParseDecimalText("-"), 0.0);
    EXPECT_TRUE(std::signbit(ParseDecimalText("-abc")));
    EXPECT_FALSE(std::signbit(ParseDecimalText("")));
    EXPECT_TRUE(std::isnan(ParseDecimalText("+NAN")));
    EXPECT_TRUE(std::isnan(ParseDecimalText("-NAN")));
    EXPECT_EQ(ParseDecimalText("NAN"), 0.0);
}

TEST(ParseDecimalText, RaisesNoErrorFlagEvenOutOfRange) {
    // A calculation run reads fields between its checked operations.
    std::feclearexcept(FE_ALL_EXCEPT);
    for (const char* text : {"1e400", "-1e400", "1e-400", "1.7976931348623159e308", "2.4e-324",
                             "+INF", "+NAN", "1e99999999999999999999", "abc", "-"}) {
        ParseDecimalText(text);
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << text;
    }
}

TEST(ParseDecimalText, CommaAndPointGiveTheSameValue) {
    EXPECT_EQ(ParseDecimalText("1,5"), ParseDecimalText("1.5"));
    EXPECT_EQ(ParseDecimalText("0,1"), 0.1);
}

TEST(ParseDecimalText, NineteenDigitsAreRoundedOnceToTheNearestDouble) {
    // 2^53 + 1 lies between two doubles; the tie goes to the even one, and a
    // digit after the 19th does not tip it.
    EXPECT_EQ(ParseDecimalText("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(ParseDecimalText("9007199254740993.000001"), 9007199254740992.0);
    EXPECT_EQ(ParseDecimalText("9007199254740993.01"), 9007199254740994.0);
}

TEST(ParseDecimalText, LongDigitRunsAndLargeExponentsCancelExactly) {
    // 120000 digits times 10^-99999 is still about 1e20000; 2000000 zeros
    // after the point times 10^5000000 about 1e2999999.
    EXPECT_EQ(ParseDecimalText(std::string(120000, '1') + "e-99999"), kInf);
    EXPECT_EQ(ParseDecimalText("0." + std::string(2000000, '0') + "1e5000000"), kInf);
    // And where they leave a number in range, it is read in full.
    EXPECT_EQ(ParseDecimalText(std::string(120000, '1') + "e-119990"), 1.1111111111111111e9);
    EXPECT_EQ(ParseDecimalText("0." + std::string(200000, '0') + "25e200001"), 2.5);
}

}  // namespace
}  // namespace tavrolen
