#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>

#include "calc/extended.h"
#include "calc/extended_mpfr.h"
#include "calc/float_environment.h"
#include "calc/float_error.h"
#include "random_operands.h"

// The x87 unit and MPFR on the same random operations and two-step chains
// (the intermediate result kept in extended precision), compared in the bits
// of every result, of its store to double, and in the error each one ends with.

namespace tavrolen {
namespace {

using test::Operand;

struct Outcome {
    std::optional<FloatErrorKind> error;
    int failedStep = -1;  // 0, 1: the operations; 2: the store
    ExtendedParts first{};
    ExtendedParts second{};
    std::uint64_t storedBits = 0;
};

struct Case {
    Operand a, b, c;
    char op1, op2;  // op2 == 0: a single operation
};

template <typename E>
E Apply(char op, const E& a, const E& b) {
    switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        default:
            return a / b;
    }
}

// Runs the case in a fresh environment of the backend E.
template <typename E>
Outcome Evaluate(const Case& c) {
    const FloatEnvironmentScope environment;
    std::optional<MpfrStateScope> mpfrState;
    if constexpr (std::is_same_v<E, MpfrExtended>) {
        mpfrState.emplace();
    }
    const E a = test::MakeExtended<E>(c.a);
    const E b = test::MakeExtended<E>(c.b);
    const E third = test::MakeExtended<E>(c.c);
    Outcome out;
    try {
        out.failedStep = 0;
        E result = Apply(c.op1, a, b);
        out.first = PartsOf(result);
        if (c.op2 != 0) {
            out.failedStep = 1;
            result = Apply(c.op2, result, third);
            out.second = PartsOf(result);
        }
        out.failedStep = 2;
        out.storedBits = std::bit_cast<std::uint64_t>(Store(result));
        out.failedStep = -1;
    } catch (const FloatError& e) {
        out.error = e.kind();
    }
    return out;
}

bool SameParts(const ExtendedParts& x, const ExtendedParts& y) {
    if (x.kind != y.kind) {
        return false;
    }
    if (x.kind == ExtendedParts::Kind::NaN) {
        return true;  // which NaN is not part of any result
    }
    return x.negative == y.negative && x.significand == y.significand && x.exponent == y.exponent;
}

bool SameStore(std::uint64_t x, std::uint64_t y) {
    const double dx = std::bit_cast<double>(x);
    const double dy = std::bit_cast<double>(y);
    return x == y || (std::isnan(dx) && std::isnan(dy));
}

bool Same(const Outcome& x, const Outcome& y, bool chain) {
    if (x.error != y.error || x.failedStep != y.failedStep) {
        return false;
    }
    const int reached = x.error ? x.failedStep : 3;
    return (reached <= 0 || SameParts(x.first, y.first)) &&
           (!chain || reached <= 1 || SameParts(x.second, y.second)) &&
           (reached <= 2 || SameStore(x.storedBits, y.storedBits));
}

std::string Describe(const Operand& op) {
    std::ostringstream s;
    if (op.isDouble) {
        s << std::hexfloat << op.d;
    } else {
        s << (op.negative ? "-" : "") << std::hex << "0x" << op.significand << std::dec << "p"
          << op.exponent;
    }
    return s.str();
}

std::string Describe(const Case& c) {
    std::string text = "(" + Describe(c.a) + " " + c.op1 + " " + Describe(c.b) + ")";
    if (c.op2 != 0) {
        text += std::string(" ") + c.op2 + " " + Describe(c.c);
    }
    return text;
}

void CompareOnRandomCases(std::uint64_t seed, bool chains, int count) {
    std::mt19937_64 random(seed);
    static constexpr char kOps[] = {'+', '-', '*', '/'};
    int errors = 0;
    for (int i = 0; i < count; ++i) {
        Case c{test::RandomOperand(random), test::RandomOperand(random),
               test::RandomOperand(random), kOps[random() % 4], chains ? kOps[random() % 4] : '\0'};
        const Outcome x87 = Evaluate<X87Extended>(c);
        const Outcome mpfr = Evaluate<MpfrExtended>(c);
        ASSERT_TRUE(Same(x87, mpfr, chains)) << Describe(c);
        errors += x87.error ? 1 : 0;
    }
    // The random cases must reach the errors, not only the easy results.
    EXPECT_GT(errors, count / 100);
}

TEST(BackendDifferential, SingleOperationsAgreeInBitsAndErrors) {
    CompareOnRandomCases(20261217, false, 400000);
}

TEST(BackendDifferential, ChainsWithAnExtendedIntermediateAgree) {
    CompareOnRandomCases(20261218, true, 400000);
}

// Stores near the subnormals of a double, where rounding first to 53 bits
// and then to the subnormal grid would give a different double.
TEST(BackendDifferential, StoresToSubnormalDoublesAgree) {
    std::mt19937_64 random(20261219);
    for (int i = 0; i < 200000; ++i) {
        const Operand op{false, 0, random() | 0x8000000000000000ULL,
                         -1075 - 63 - static_cast<int>(random() % 56), random() % 2 == 0};
        const Case c{op, {true, 1.0, 0, 0, false}, {}, '*', '\0'};
        const Outcome x87 = Evaluate<X87Extended>(c);
        const Outcome mpfr = Evaluate<MpfrExtended>(c);
        ASSERT_TRUE(Same(x87, mpfr, false)) << Describe(c);
    }
}

}  // namespace
}  // namespace tavrolen
