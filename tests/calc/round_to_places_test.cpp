/*
 * Checks that RoundToPlaces rounds an Extended to a number of decimal places, with halves going
 * away from zero. The table reads its texts with ParseDecimalText and compares what FormatNumber
 * prints, so it covers the path from typed text to shown text. The other tests build their values
 * directly to look at the sign of zero, at values that do not fit an int64 once scaled, and at
 * refused places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/float_error.h"
#include "calc/numbers.h"
#include "extended_values.h"

namespace tavrolen {
namespace {

struct RoundCase {
    const char* name;
    const char* text;  // read like a field, so the double is the one a user gets
    int places;
    const char* printed;
};

class RoundToPlacesTest : public ::testing::TestWithParam<RoundCase> {};

// What counts is the stored binary value, not the decimal text. 0.125 is exact, so it is a true
// tie and gives 0.13, while 2.675 is stored slightly below the tie and gives 2.67.
TEST_P(RoundToPlacesTest, RoundsHalfAwayFromZeroOnTheBinaryValue) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(FormatNumber(RoundToPlaces(ParseDecimalText(c.text), c.places)), c.printed)
        << c.text << " with " << c.places << " places";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundToPlacesTest,
    ::testing::Values(
        RoundCase{"ExactTieRoundsAwayFromZero", "0.125", 2, "0.13"},
        RoundCase{"TwoPoint345StoredAboveTheTie", "2.345", 2, "2.35"},
        RoundCase{"TwoPoint355StoredBelowTheTie", "2.355", 2, "2.35"},
        RoundCase{"OnePoint005StoredBelowTheTie", "1.005", 2, "1"},
        RoundCase{"TwoPoint675StoredBelowTheTie", "2.675", 2, "2.67"},
        RoundCase{"MinusTwoPoint345RoundsAwayFromZero", "-2.345", 2, "-2.35"},
        RoundCase{"FourDecimalsToTwo", "1234.5678", 2, "1234.57"},
        RoundCase{"MinusFourThousandthsToZero", "-0.004", 2, "0"},
        RoundCase{"TwelveAndAHalfToThirteen", "12.5", 0, "13"},
        RoundCase{"TwoAndAHalfToThree", "2.5", 0, "3"},
        RoundCase{"MinusTwoAndAHalfToMinusThree", "-2.5", 0, "-3"},
        RoundCase{"MinusHalfToMinusOne", "-0.5", 0, "-1"},
        RoundCase{"JustBelowAHalfToZero", "0.4999", 0, "0"},
        RoundCase{"ThreePlaces", "3.14159", 3, "3.142"},
        RoundCase{"HalfAThousandthRoundsUp", "0.0005", 3, "0.001"},
        RoundCase{"FourTenThousandthsToZero", "0.0004", 3, "0"},
        RoundCase{"TrailingZerosOfAWholeNumberDrop", "90.00", 2, "90"},
        RoundCase{"TrailingZeroDrops", "2.50", 2, "2.5"}, RoundCase{"LoneMinusIsZero", "-", 2, "0"},
        RoundCase{"MinusTenMillionthToZero", "-0.0000001", 3, "0"},
        // Just inside the int64 range after scaling.
        RoundCase{"FourteenDigitsScaleIntoAnInt64", "92233720368547", 2, "92233720368547"},
        RoundCase{"NinePoint2TimesTenToTheSixteenthScalesIntoAnInt64", "9.2e16", 2, "9.2E16"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads the sign from the parts of the value because a negative zero compares equal to zero, so a
// test with < 0 would miss it.
bool IsNegative(const Extended& value) {
    return PartsOf(value).negative;
}

TEST(RoundToPlaces, ZeroAndTinyNegativesArePositiveZero) {
    EXPECT_FALSE(IsNegative(RoundToPlaces(-0.0, 2)));
    EXPECT_FALSE(IsNegative(RoundToPlaces(-0.004, 2)));
    EXPECT_FALSE(IsNegative(RoundToPlaces(-0.4, 0)));
}

TEST(RoundToPlaces, FailsWhenTheScaledValueDoesNotFitAnInt64) {
    struct Failing {
        Extended value;
        int places;
    };
    // The value times 10^places has to fit: 1e17 with 2 places becomes 1e19 and 9.3e15 with 3
    // places becomes 9.3e18, both above the int64 limit of about 9.22e18.
    const Failing failing[] = {
        {1e17, 2},
        {-1e17, 2},
        {9.3e15, 3},
        {9.3e18, 0},
        {std::numeric_limits<double>::infinity(), 2},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 2},
        // The largest extended value: its scaling overflows.
        {test::ExactExtended(0xFFFFFFFFFFFFFFFF, 16320), 2},
    };
    // A missing error is recorded with ADD_FAILURE, which lets the loop go on to the remaining
    // rows.
    for (const auto& row : failing) {
        try {
            RoundToPlaces(row.value, row.places);
            ADD_FAILURE() << "no error for " << FormatNumber(row.value);
        } catch (const FloatError& e) {
            EXPECT_EQ(e.kind(), FloatErrorKind::InvalidOperation);
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

TEST(RoundToPlaces, TheInt64BoundaryItself) {
    // -2^63 fits; 2^63 does not. -(2^63 - 0.5) and 2^63 - 0.5 need all 64
    // bits of the significand.
    const Extended belowMinusLimit = test::ExactExtended(0xFFFFFFFFFFFFFFFF, -1, true);
    // All 64 bits set, times 2^-1, is 2^63 - 0.5. Rounding away from zero makes it 2^63, one too
    // many for an int64, whereas the negative twin becomes -2^63 and fits.
    const Extended belowLimit = test::ExactExtended(0xFFFFFFFFFFFFFFFF, -1);
    EXPECT_EQ(FormatNumber(RoundToPlaces(belowMinusLimit, 0)), "-9.22337203685478E18");
    // The printed text has only 15 significant digits, so the parts are compared too:
    // 0x8000000000000000 times 2^0 is exactly 2^63.
    EXPECT_EQ(PartsOf(RoundToPlaces(belowMinusLimit, 0)).significand, 0x8000000000000000);
    EXPECT_EQ(PartsOf(RoundToPlaces(belowMinusLimit, 0)).exponent, 0);
    EXPECT_THROW(RoundToPlaces(belowLimit, 0), FloatError);
}

// Places outside the range are reported as std::invalid_argument, not as a FloatError, even though
// 1.0 scaled by 10^19 would not fit an int64 either.
TEST(RoundToPlaces, RejectsPlacesItCannotScaleExactly) {
    EXPECT_THROW(RoundToPlaces(1.0, -1), std::invalid_argument);
    EXPECT_THROW(RoundToPlaces(1.0, 19), std::invalid_argument);
}

}  // namespace
}  // namespace tavrolen
