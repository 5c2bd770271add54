/*
 * Pins down how ParseDecimalText turns typed text into a double: it reads the leading number,
 * takes a comma or a point as the decimal mark and ignores what follows. Text without a number
 * gives zero instead of an error, and a value out of range gives infinity or zero. Two tables feed
 * parameterized tests that compare exactly, the second with very wide exponents. Plain tests then
 * cover what equality cannot show, namely the sign of zero, NaN and the floating-point flags, as
 * well as very long digit runs.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

#include "calc/numbers.h"

namespace tavrolen {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The name becomes part of the test's name, so it has to be unique within its table and made of
// letters, digits or underscores.
struct ParseCase {
    const char* name;
    const char* text;
    double expected;
};

class ParseDecimalTextTest : public ::testing::TestWithParam<ParseCase> {};

// The comparison has no tolerance: the result must be the same double the compiler makes of the
// expected literal. It cannot tell -0.0 from 0.0, which is why the sign of zero has a test of its
// own.
TEST_P(ParseDecimalTextTest, ReadsTheLeadingNumber) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseDecimalText(c.text), c.expected) << "text: '" << c.text << "'";
}

// In "1,234.5" the comma is already the decimal mark, so the point ends the number and the result
// is 1.234, not 1234.5. At the low end the smallest subnormal is about 4.94e-324 and half of it
// about 2.47e-324, so 4.9e-324 rounds up to it while 2.4e-324 rounds down to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimalTextTest,
    ::testing::Values(
        // The documented cases.
        ParseCase{"WholeNumber", "7", 7}, ParseCase{"CommaIsADecimalMark", "2,5", 2.5},
        ParseCase{"LeadingSpaceIsSkipped", " 2.5", 2.5},
        ParseCase{"UnitAfterTheNumberIsIgnored", "2.5 м", 2.5},
        ParseCase{"SecondMarkEndsTheNumber", "1,234.5", 1.234},
        ParseCase{"SecondPointEndsTheNumber", "1.2.3", 1.2},
        ParseCase{"SpaceEndsTheNumber", "1 000", 1}, ParseCase{"NoWholeDigits", ".5", 0.5},
        ParseCase{"NoFractionDigits", "5.", 5}, ParseCase{"Minus", "-3", -3},
        ParseCase{"Plus", "+4", 4}, ParseCase{"CommaWithExponent", "1,5e2", 150},
        ParseCase{"CapitalEWithNegativeExponent", "1E-2", 0.01},
        ParseCase{"HexadecimalReadsOnlyItsZero", "0x10", 0}, ParseCase{"Empty", "", 0},
        ParseCase{"NoDigits", "abc", 0}, ParseCase{"LonePoint", ".", 0},
        ParseCase{"PlusInfIsInfinity", "+INF", kInf},
        ParseCase{"MinusInfIsMinusInfinity", "-INF", -kInf},
        ParseCase{"InfWithoutSignIsZero", "INF", 0}, ParseCase{"LowerCaseInfIsZero", "+inf", 0},
        ParseCase{"OverflowIsInfinity", "1e400", kInf},
        ParseCase{"NegativeOverflowIsMinusInfinity", "-1e400", -kInf},
        ParseCase{"UnderflowIsZero", "1e-400", 0},
        // Ends of the number.
        ParseCase{"LettersEndTheNumber", "12abc", 12},
        ParseCase{"SpaceAndUnitEndTheNumber", "12 м", 12},
        ParseCase{"ExponentMarkWithoutDigits", "12e", 12},
        ParseCase{"ExponentSignWithoutDigits", "12e+", 12},
        ParseCase{"ExponentWithoutDigitsBeforeIt", "e5", 0},
        ParseCase{"LetterAfterTheExponent", "1.5e-1x", 0.15},
        ParseCase{"EveryAsciiSpaceIsSkipped", "\t\n\v\f\r 8", 8},
        ParseCase{"NoBreakSpaceIsNotSkipped",
                  "\xC2\xA0"
                  "8",
                  0},
        ParseCase{"SpaceAfterTheSign", "- 3", 0}, ParseCase{"PlusBeforeThePoint", "+.5", 0.5},
        ParseCase{"LeadingZeros", "00012", 12}, ParseCase{"ZeroWithDecimals", "0.000", 0},
        ParseCase{"TrailingZero", "1.90", 1.9},
        // Digits beyond the nineteenth only set the magnitude.
        ParseCase{"TwentyThreeDigits", "12345678901234567890123", 1.2345678901234567e22},
        ParseCase{"TwentySixDecimals", "0.00000000000000000000000001", 1e-26},
        ParseCase{"TwentyDigitExponent", "1e99999999999999999999", kInf},
        ParseCase{"TwentyDigitNegativeExponent", "1e-99999999999999999999", 0},
        // Both sides of the double range.
        ParseCase{"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308},
        ParseCase{"JustBeyondTheLargestDouble", "1.7976931348623159e308", kInf},
        ParseCase{"SmallestSubnormal", "4.9e-324", 4.9406564584124654e-324},
        ParseCase{"BelowHalfTheSmallestSubnormal", "2.4e-324", 0}),
    [](const auto& info) { return std::string(info.param.name); });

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

// The exponent and the digits after the point have to be combined without wrapping too.
// "0.000000001e4294967305" is 10^-9 times 10^4294967305, which is 10^4294967296, and a 32-bit sum
// would make that 10^0. The rows that expect -0.0 would also pass with 0.0, because the two
// compare equal.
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

// A lone minus, or one before letters, still leaves its sign on the zero. Only signbit shows this,
// since -0.0 == 0.0 holds. NaN is unequal even to itself, hence isnan, and like INF it is
// recognised only after a sign.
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
    // The flags are sticky and are cleared only once, before the loop, so after a failure the
    // later texts fail as well and the first one reported is the cause. Underflow and inexact are
    // left out of the mask, so a text such as "1e-400" may raise them.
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
    // The 16 whole digits and three zeros make up the 19 digits that count, so the final 1 is
    // dropped and the tie stays a tie. In the next check the 1 is the 18th digit, so it counts and
    // lifts the value to 9007199254740994.
    EXPECT_EQ(ParseDecimalText("9007199254740993.000001"), 9007199254740992.0);
    EXPECT_EQ(ParseDecimalText("9007199254740993.01"), 9007199254740994.0);
}

TEST(ParseDecimalText, LongDigitRunsAndLargeExponentsCancelExactly) {
    // 120000 digits times 10^-99999 is still about 1e20000; 2000000 zeros
    // after the point times 10^5000000 about 1e2999999.
    EXPECT_EQ(ParseDecimalText(std::string(120000, '1') + "e-99999"), kInf);
    // Zeros after the point add no digits but must still lower the exponent. Here the 1 stands at
    // place 2000001, so the value is 10^(5000000 - 2000001) = 10^2999999.
    EXPECT_EQ(ParseDecimalText("0." + std::string(2000000, '0') + "1e5000000"), kInf);
    // And where they leave a number in range, it is read in full.
    EXPECT_EQ(ParseDecimalText(std::string(120000, '1') + "e-119990"), 1.1111111111111111e9);
    // The digits 25 end at place 200002, so the value is 25 times 10^(200001 - 200002), which is
    // 2.5. Limiting either the count of zeros or the exponent too early would turn this into zero
    // or infinity.
    EXPECT_EQ(ParseDecimalText("0." + std::string(200000, '0') + "25e200001"), 2.5);
}

}  // namespace
}  // namespace tavrolen
