#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cstdint>
#include <string>

#include <xmmintrin.h>

#include "calc/numbers.h"
#include "run_helpers.h"

namespace tavrolen {
namespace {

using test::RunForm;

std::uint16_t X87ControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

void SetX87ControlWord(std::uint16_t cw) {
    asm volatile("fldcw %0" : : "m"(cw));
}

// The five flags every C library has; some also count a denormal-operand flag
// in FE_ALL_EXCEPT, which the SSE state below raises on purpose.
constexpr int kStandardFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

// A caller with an unusual environment: rounding upward, double precision on
// the x87 unit (as some platforms start) and flags already raised; the SSE
// unit rounds toward zero and has flags of its own, denormal included.
class CallerEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        std::fegetenv(&original_);
        originalControlWord_ = X87ControlWord();
        originalMxcsr_ = _mm_getcsr();
        std::fesetround(FE_UPWARD);
        SetX87ControlWord(static_cast<std::uint16_t>((X87ControlWord() & ~0x0300) | 0x0200));
        std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
        controlWord_ = X87ControlWord();
        _MM_SET_ROUNDING_MODE(_MM_ROUND_TOWARD_ZERO);
        _mm_setcsr(_mm_getcsr() | _MM_EXCEPT_INEXACT | _MM_EXCEPT_DENORM);
        mxcsr_ = _mm_getcsr();
    }
    void TearDown() override {
        std::fesetenv(&original_);
        SetX87ControlWord(originalControlWord_);
        _mm_setcsr(originalMxcsr_);
    }

    void ExpectCallerEnvironment() {
        EXPECT_EQ(std::fegetround(), FE_UPWARD);
        EXPECT_EQ(X87ControlWord(), controlWord_);
        EXPECT_EQ(std::fetestexcept(kStandardFlags), FE_INEXACT | FE_UNDERFLOW);
        EXPECT_EQ(_mm_getcsr(), mxcsr_) << std::hex << "MXCSR after the run, expected " << mxcsr_;
    }

  private:
    std::fenv_t original_;
    std::uint16_t originalControlWord_ = 0;
    std::uint16_t controlWord_ = 0;
    unsigned int originalMxcsr_ = 0;
    unsigned int mxcsr_ = 0;
};

TEST_F(CallerEnvironment, ASuccessfulRunComputesInItsOwnEnvironmentAndRestoresTheCallers) {
    const auto result = RunForm(FormValues{});
    ASSERT_FALSE(result.error);
    // Rounding upward or to 53 bits would change these figures.
    EXPECT_EQ(result.lines[10], "Общий вес блоков: 10242 кг");
    EXPECT_EQ(result.lines[17], "Общий вес раствора: 2374.528 кг");
    EXPECT_EQ(result.lines[25], "Нагрузка на фундамент от стен: 0.221 кг/см2");
    ExpectCallerEnvironment();
}

TEST_F(CallerEnvironment, AFailedRunRestoresTheCallersEnvironmentToo) {
    FormValues v;
    v.text(TextField::BlockWidth) = "0";
    const auto result = RunForm(v);
    ASSERT_TRUE(result.error);
    ExpectCallerEnvironment();
}

TEST(CalcRunFlags, AFlagRaisedBeforeTheRunIsNotTakenForAnError) {
    std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    const auto result = RunForm(FormValues{});
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
}

// A process whose numeric locale writes "," as the decimal mark: reading and
// writing numbers must not change, and the run must not change the locale.
#ifdef _WIN32
constexpr const char* kCommaLocale = "Russian_Russia.1251";
#else
constexpr const char* kCommaLocale = "ru_RU.UTF-8";
#endif

TEST(CalcRunLocale, ACommaLocaleChangesNothing) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* set = std::setlocale(LC_ALL, kCommaLocale);
    ASSERT_NE(set, nullptr) << "the " << kCommaLocale
                            << " locale is missing; scripts/install-deps generates it";
    // A copy: the library may reuse the buffer of the name it returned.
    const std::string russian = set;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    FormValues v;
    v.text(TextField::WallThicknessBlocks) = "2,5";
    v.text(TextField::BlockWeight) = "10.5";
    const auto result = RunForm(v);
    ASSERT_FALSE(result.error);
    EXPECT_EQ(result.lines[6], "Толщина стен: 2.5 бл.");
    EXPECT_EQ(result.lines[7], "Толщина раствора в кладке: 0.01 м");
    EXPECT_EQ(ParseDecimalText("2.5"), 2.5);
    EXPECT_EQ(FormatNumber(2.5), "2.5");

    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), russian);
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace tavrolen
