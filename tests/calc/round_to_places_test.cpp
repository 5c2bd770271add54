#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/float_error.h"
#include "calc/numbers.h"

namespace tavrolen {
namespace {

struct RoundCase {
    const char* text;  // read like a field, so the double is the one a user gets
    int places;
    const char* printed;
};

class RoundToPlacesTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToPlacesTest, RoundsHalfAwayFromZeroOnTheBinaryValue) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(FormatNumber(RoundToPlaces(ParseDecimalText(c.text), c.places)), c.printed)
        << c.text << " with " << c.places << " places";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundToPlacesTest,
    ::testing::Values(
        RoundCase{"0.125", 2, "0.13"}, RoundCase{"2.345", 2, "2.35"}, RoundCase{"2.355", 2, "2.35"},
        RoundCase{"1.005", 2, "1"}, RoundCase{"2.675", 2, "2.67"}, RoundCase{"-2.345", 2, "-2.35"},
        RoundCase{"1234.5678", 2, "1234.57"}, RoundCase{"-0.004", 2, "0"},
        RoundCase{"12.5", 0, "13"}, RoundCase{"2.5", 0, "3"}, RoundCase{"-2.5", 0, "-3"},
        RoundCase{"-0.5", 0, "-1"}, RoundCase{"0.4999", 0, "0"}, RoundCase{"3.14159", 3, "3.142"},
        RoundCase{"0.0005", 3, "0.001"}, RoundCase{"0.0004", 3, "0"}, RoundCase{"90.00", 2, "90"},
        RoundCase{"2.50", 2, "2.5"}, RoundCase{"-", 2, "0"}, RoundCase{"-0.0000001", 3, "0"},
        // Just inside the int64 range after scaling.
        RoundCase{"92233720368547", 2, "92233720368547"}, RoundCase{"9.2e16", 2, "9.2E16"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RoundToPlaces, ZeroAndTinyNegativesArePositiveZero) {
    EXPECT_FALSE(std::signbit(RoundToPlaces(-0.0L, 2)));
    EXPECT_FALSE(std::signbit(RoundToPlaces(-0.004L, 2)));
    EXPECT_FALSE(std::signbit(RoundToPlaces(-0.4L, 0)));
}

TEST(RoundToPlaces, FailsWhenTheScaledValueDoesNotFitAnInt64) {
    const long double failing[][2] = {
        {1e17L, 2},
        {-1e17L, 2},
        {9.3e15L, 3},
        {9.3e18L, 0},
        {std::numeric_limits<long double>::infinity(), 2},
        {-std::numeric_limits<long double>::infinity(), 0},
        {std::numeric_limits<long double>::quiet_NaN(), 2},
        {std::numeric_limits<long double>::max(), 2},
    };
    for (const auto& row : failing) {
        try {
            RoundToPlaces(row[0], static_cast<int>(row[1]));
            ADD_FAILURE() << "no error for " << static_cast<double>(row[0]);
        } catch (const FloatError& e) {
            EXPECT_EQ(e.kind(), FloatErrorKind::InvalidOperation);
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

TEST(RoundToPlaces, TheInt64BoundaryItself) {
    // -2^63 fits; 2^63 does not.
    EXPECT_EQ(RoundToPlaces(-9223372036854775807.5L, 0), -9223372036854775808.0L);
    EXPECT_THROW(RoundToPlaces(9223372036854775807.5L, 0), FloatError);
}

TEST(RoundToPlaces, RejectsPlacesItCannotScaleExactly) {
    EXPECT_THROW(RoundToPlaces(1, -1), std::invalid_argument);
    EXPECT_THROW(RoundToPlaces(1, 19), std::invalid_argument);
}

}  // namespace
}  // namespace tavrolen
