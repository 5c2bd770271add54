#include <gtest/gtest.h>

#include "tests/common/core_run.h"

// Formulas in which two operations can fail with different errors. The run
// must report the one that comes first in the written order of the formula,
// whatever order the compiler would pick for the operands:
//   mortar per block: (L·J·W + H·J·W) + ((2T − 1) / (2T)) · (L·J·H)
//     a division by zero of the share or an invalid operation of the sums
//     and products before or after it;
//   block count: S / (L·H + (L·J + H·J)) · 2 · T, rounded to 0 places
//     a division by zero, then the rounding of the infinity;
//   blocks per cubic metre: 1 / (L·W·H), rounded to 0 places
//     a division by zero, then the rounding of the infinity.
// In every other formula only one kind of error can happen: a NaN raises
// nothing further, and an infinity is stored without an overflow.

namespace tavrolen {
namespace {

using test::Field;
using test::RunForm;
using test::With;

constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kDivision = "Floating point division by zero";

struct TwoErrorCase {
    const char* name;
    std::vector<Field> fields;
    const char* error;
};

class CalcRunTwoErrorsTest : public ::testing::TestWithParam<TwoErrorCase> {};

TEST_P(CalcRunTwoErrorsTest, ReportsTheFirstErrorInTheWrittenOrder) {
    const TwoErrorCase& c = GetParam();
    FormValues values;
    for (const Field& f : c.fields) {
        values.text(f.field) = f.text;
    }
    const auto result = RunForm(values);
    ASSERT_TRUE(result.error) << "the run did not fail";
    EXPECT_EQ(*result.error, c.error);
    // The quantities are all computed before their first line.
    const auto envelopeOnly = RunForm(With({{TextField::BlockWidth, "0"}}));
    EXPECT_EQ(result.lines, envelopeOnly.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalcRunTwoErrorsTest,
    ::testing::Values(
        // T reads 0, L reads 0, H reads −∞: (2T − 1) / (2T) divides by zero
        // before L·J·H multiplies 0 by an infinity.
        TwoErrorCase{"MortarShareDividesByZeroBeforeZeroTimesInfinity",
                     {{TextField::WallThicknessBlocks, "e5"},
                      {TextField::BlockLength, "2e-324"},
                      {TextField::BlockHeight, "-1e400"}},
                     kDivision},
        // L·J·W + H·J·W is −∞ + ∞ before the share divides by zero.
        TwoErrorCase{"MortarInfinityMinusInfinityBeforeTheShareDividesByZero",
                     {{TextField::WallThicknessBlocks, "0"},
                      {TextField::BlockLength, "-0,5"},
                      {TextField::BlockWidth, "+INF"}},
                     kInvalid},
        // The share −∞ then multiplies L·J·H = 0.
        TwoErrorCase{"MortarShareDividesByZeroBeforeTheShareTimesZero",
                     {{TextField::WallThicknessBlocks, "0"}, {TextField::BlockLength, "0"}},
                     kDivision},
        // The infinite share is only multiplied by an infinite L·J·H, and the
        // sum ∞ − ∞ fails after the division.
        TwoErrorCase{"MortarShareDividesByZeroBeforeInfinityMinusInfinity",
                     {{TextField::WallThicknessBlocks, "0"}, {TextField::BlockHeight, "+INF"}},
                     kDivision},
        TwoErrorCase{"BlockCountDividesByZeroBeforeTheInfinityIsRounded",
                     {{TextField::BlockLength, "0"}, {TextField::BlockHeight, "0"}},
                     kDivision},
        TwoErrorCase{"BlocksPerCubicMetreDividesByZeroBeforeTheInfinityIsRounded",
                     {{TextField::BlockWidth, "1e-322"}},  // 10^-325 m: stored as 0
                     kDivision}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrolen
