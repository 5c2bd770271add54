#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#include "calc/extended.h"
#include "calc/float_environment.h"
#include "calc/float_error.h"
#include "extended_values.h"

// What every backend of Extended must do alike: the rounding and range of the
// x87 format, its subnormals, the store to double and the error flags.

namespace tavrolen {
namespace {

using test::ExactExtended;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The error of one operation in a fresh run environment, if any.
template <typename Operation>
std::optional<FloatErrorKind> ErrorOf(Operation operation) {
    const FloatEnvironmentScope scope;
    try {
        operation();
    } catch (const FloatError& e) {
        return e.kind();
    }
    return std::nullopt;
}

void ExpectParts(const Extended& value, std::uint64_t significand, int exponent) {
    const ExtendedParts parts = PartsOf(value);
    EXPECT_EQ(parts.kind, ExtendedParts::Kind::Finite);
    EXPECT_EQ(parts.significand, significand);
    EXPECT_EQ(parts.exponent, exponent);
}

struct ErrorCase {
    const char* name;
    double a;
    char operation;
    double b;
    std::optional<FloatErrorKind> error;
};

class ExtendedErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ExtendedErrorTest, RaisesTheErrorOfTheOperation) {
    const ErrorCase& c = GetParam();
    const auto error = ErrorOf([&] {
        const Extended a(c.a);
        switch (c.operation) {
            case '+':
                return a + c.b;
            case '-':
                return a - c.b;
            case '*':
                return a * c.b;
            default:
                return a / c.b;
        }
    });
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedErrorTest,
    ::testing::Values(
        ErrorCase{"InfinityMinusInfinity", kInf, '-', kInf, FloatErrorKind::InvalidOperation},
        ErrorCase{"InfinityPlusMinusInfinity", kInf, '+', -kInf, FloatErrorKind::InvalidOperation},
        ErrorCase{"ZeroTimesInfinity", 0.0, '*', -kInf, FloatErrorKind::InvalidOperation},
        ErrorCase{"ZeroByZero", -0.0, '/', 0.0, FloatErrorKind::InvalidOperation},
        ErrorCase{"InfinityByInfinity", kInf, '/', -kInf, FloatErrorKind::InvalidOperation},
        ErrorCase{"OneByZero", 1.0, '/', 0.0, FloatErrorKind::DivisionByZero},
        ErrorCase{"SubnormalByMinusZero", 0x1p-1074, '/', -0.0, FloatErrorKind::DivisionByZero},
        ErrorCase{"InfinityByZero", kInf, '/', 0.0, std::nullopt},
        ErrorCase{"InfinityPlusInfinity", kInf, '+', kInf, std::nullopt},
        // A quiet NaN operand raises nothing, as on the x87 unit.
        ErrorCase{"NaNPlusOne", kNaN, '+', 1.0, std::nullopt},
        ErrorCase{"NaNTimesInfinity", kNaN, '*', kInf, std::nullopt},
        ErrorCase{"ZeroByNaN", 0.0, '/', kNaN, std::nullopt},
        ErrorCase{"NaNByZero", kNaN, '/', 0.0, std::nullopt},
        // Three doubles' worth of range is nothing to the extended format.
        ErrorCase{"LargestDoubleSquared", 0x1.fffffffffffffp+1023, '*', 0x1.fffffffffffffp+1023,
                  std::nullopt},
        ErrorCase{"LargestByTheSmallestSubnormal", 0x1.fffffffffffffp+1023, '/', 0x1p-1074,
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Extended, OverflowsBeyondTheExtendedRange) {
    const Extended largest = ExactExtended(0xFFFFFFFFFFFFFFFF, 16320);
    EXPECT_EQ(ErrorOf([&] { return largest * 2; }), FloatErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([&] { return largest + largest; }), FloatErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([&] { return largest * 1; }), std::nullopt);
}

TEST(Extended, RoundsToNearestEvenWithA64BitSignificand) {
    const FloatEnvironmentScope scope;
    // 1 + 2^-64 is halfway between 1 and the next value: ties to even.
    ExpectParts(Extended(1.0) + 0x1p-64, 0x8000000000000000, -63);
    ExpectParts(Extended(1.0) + 0x1.8p-64, 0x8000000000000001, -63);
    // 2^63 - 1 and 2^63 + 2 need all 64 bits.
    ExpectParts(Extended(std::int64_t{9223372036854775807}), 0xFFFFFFFFFFFFFFFE, -1);
    ExpectParts(Extended(0x1p63) + 2, 0x8000000000000002, 0);
}

TEST(Extended, SubnormalResultsRoundOnceToTheSubnormalGrid) {
    const FloatEnvironmentScope scope;
    const Extended smallest = ExactExtended(1, -16445);
    // 3/2 and 5/2 of the smallest subnormal: ties to even.
    ExpectParts(smallest * 3 / 2, 2, -16445);
    ExpectParts(smallest * 5 / 2, 2, -16445);
    // Just above the halfway point rounds up.
    ExpectParts(smallest * 3 * 0x1.0000000000001p-1, 2, -16445);
    // Half of the smallest is a tie with zero; a bit more rounds to it.
    EXPECT_EQ(PartsOf(smallest / 2).kind, ExtendedParts::Kind::Zero);
    ExpectParts(smallest * 0x1.0000000000001p-1, 1, -16445);
    // A subnormal product of two normal values.
    ExpectParts(ExactExtended(0xC000000000000000, -8300) * ExactExtended(0x8000000000000000, -8270),
                3, -16445);
}

TEST(Extended, StoreRoundsOnceToTheNearestDouble) {
    const FloatEnvironmentScope scope;
    EXPECT_EQ(Store(Extended(1.0) + 0x1p-53), 1.0);  // tie to even
    EXPECT_EQ(Store(Extended(1.0) + 0x1.8p-53), 0x1.0000000000001p+0);
    // To the subnormals of a double, in one rounding: just above half of
    // the smallest double rounds up although its first 53 bits are a tie.
    EXPECT_EQ(Store(ExactExtended(0x8000000000000001, -1075 - 63)), 0x1p-1074);
    EXPECT_EQ(Store(ExactExtended(0x8000000000000000, -1075 - 63)), 0.0);
    EXPECT_EQ(Store(ExactExtended(0xC000000000000000, -1074 - 63)), 0x1p-1073);
    EXPECT_EQ(Store(ExactExtended(0x8000000000000001, -1074 - 63 + 1)), 0x1p-1073);
    EXPECT_EQ(Store(Extended(0x1p-1074) * 0x1p-1), 0.0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Store(Extended(-0x1p-1074) * 0x1p-2)),
              std::bit_cast<std::uint64_t>(-0.0));
    // Below half an ulp above the largest double still stores it.
    EXPECT_EQ(Store(ExactExtended(0xFFFFFFFFFFFFFBFF, 1024 - 64)), 0x1.fffffffffffffp+1023);
    EXPECT_EQ(Store(kInf), kInf);
}

TEST(Extended, StoreOverflowsAboveTheLargestDouble) {
    EXPECT_EQ(ErrorOf([] { return Store(Extended(0x1.fffffffffffffp+1023) * 2); }),
              FloatErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { return Store(ExactExtended(0xFFFFFFFFFFFFFC00, 1024 - 64)); }),
              FloatErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { return Store(ExactExtended(0x8000000000000000, 1000, true)); }),
              FloatErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { return Store(kNaN); }), std::nullopt);
}

TEST(Extended, TruncatesToInt64WithinItsRange) {
    EXPECT_EQ(TruncateToInt64(Extended(-2.9)), -2);
    EXPECT_EQ(TruncateToInt64(Extended(2.9)), 2);
    EXPECT_EQ(TruncateToInt64(Extended(-0x1p63)), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TruncateToInt64(ExactExtended(0xFFFFFFFFFFFFFFFF, -1)),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TruncateToInt64(ExactExtended(0x8000000000000001, 0, true)), std::nullopt);
    EXPECT_EQ(TruncateToInt64(Extended(0x1p63)), std::nullopt);
    EXPECT_EQ(TruncateToInt64(Extended(kInf)), std::nullopt);
    EXPECT_EQ(TruncateToInt64(Extended(kNaN)), std::nullopt);
}

TEST(Extended, QuietComparisons) {
    EXPECT_TRUE(IsGreaterEqual(Extended(0.0), Extended(-0.0)));
    EXPECT_TRUE(IsLess(Extended(-kInf), Extended(-0x1.fffffffffffffp+1023)));
    EXPECT_FALSE(IsGreaterEqual(Extended(kNaN), Extended(0.0)));
    EXPECT_FALSE(IsLess(Extended(kNaN), Extended(0.0)));
    EXPECT_FALSE(IsGreater(Extended(kNaN), Extended(0.0)));
}

TEST(Extended, PartsOfSpecialValues) {
    EXPECT_EQ(PartsOf(Extended(kNaN)).kind, ExtendedParts::Kind::NaN);
    EXPECT_EQ(PartsOf(Extended(-kInf)).kind, ExtendedParts::Kind::Infinity);
    EXPECT_TRUE(PartsOf(Extended(-kInf)).negative);
    EXPECT_EQ(PartsOf(Extended(-0.0)).kind, ExtendedParts::Kind::Zero);
    EXPECT_TRUE(PartsOf(Extended(-0.0)).negative);
    ExpectParts(Extended(0x1p-1074), 0x8000000000000000, -1074 - 63);
    ExpectParts(Extended(-3), 0xC000000000000000, -62);
    ExpectParts(ExactExtended(0x7FFFFFFFFFFFFFFF, -16445), 0x7FFFFFFFFFFFFFFF, -16445);
}

}  // namespace
}  // namespace tavrolen
