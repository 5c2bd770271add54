#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cstdint>
#include <string>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "calc/float_environment.h"
#include "calc/numbers.h"
#include "calc/x86_float_control.h"
#include "run_helpers.h"

namespace tavrolen {
namespace {

using test::RunForm;

// The part of the caller's state that belongs to the processor or to the
// backend: unusual values to set, and a check that they are still there.
#if defined(TAVROLEN_X86_FLOAT_CONTROL)
// Double precision on the x87 unit, as some platforms start; the SSE unit
// rounds toward zero and has flags of its own, denormal included.
struct X86State {
    std::uint16_t saved = 0;
    std::uint16_t unusual = 0;
    unsigned int savedMxcsr = 0;
    unsigned int unusualMxcsr = 0;
    void MakeUnusual() {
        saved = ReadX87ControlWord();
        WriteX87ControlWord(static_cast<std::uint16_t>((saved & ~0x0300) | 0x0200));
        unusual = ReadX87ControlWord();
#if defined(__SSE__)
        savedMxcsr = _mm_getcsr();
        _MM_SET_ROUNDING_MODE(_MM_ROUND_TOWARD_ZERO);
        _mm_setcsr(_mm_getcsr() | _MM_EXCEPT_INEXACT | _MM_EXCEPT_DENORM);
        unusualMxcsr = _mm_getcsr();
#endif
    }
    void ExpectUnchanged() const {
        EXPECT_EQ(ReadX87ControlWord(), unusual);
#if defined(__SSE__)
        EXPECT_EQ(_mm_getcsr(), unusualMxcsr)
            << std::hex << "MXCSR after the run, expected " << unusualMxcsr;
#endif
    }
    void Restore() const {
        WriteX87ControlWord(saved);
#if defined(__SSE__)
        _mm_setcsr(savedMxcsr);
#endif
    }
};
#else
struct X86State {
    void MakeUnusual() {}
    void ExpectUnchanged() const {}
    void Restore() const {}
};
#endif

#if defined(TAVROLEN_EXTENDED_MPFR)
// A narrow exponent range and raised flags, as another MPFR user may leave.
struct BackendState {
    mpfr_exp_t savedMin = mpfr_get_emin();
    mpfr_exp_t savedMax = mpfr_get_emax();
    mpfr_flags_t savedFlags = mpfr_flags_save();
    void MakeUnusual() {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
        mpfr_clear_flags();
        mpfr_flags_set(MPFR_FLAGS_INEXACT | MPFR_FLAGS_UNDERFLOW);
    }
    void ExpectUnchanged() const {
        EXPECT_EQ(mpfr_get_emin(), -1073);
        EXPECT_EQ(mpfr_get_emax(), 1024);
        EXPECT_EQ(mpfr_flags_save(), MPFR_FLAGS_INEXACT | MPFR_FLAGS_UNDERFLOW);
    }
    void Restore() const {
        mpfr_set_emin(savedMin);
        mpfr_set_emax(savedMax);
        mpfr_flags_restore(savedFlags, MPFR_FLAGS_ALL);
    }
};
#else
struct BackendState {
    void MakeUnusual() {}
    void ExpectUnchanged() const {}
    void Restore() const {}
};
#endif

// The five flags every C library has; some also count a denormal-operand flag
// in FE_ALL_EXCEPT, which the SSE state above raises on purpose.
constexpr int kStandardFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

// A caller with an unusual environment: rounding upward, flags already
// raised, and the processor's and the backend's own state changed too.
class CallerEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        std::fegetenv(&original_);
        std::fesetround(FE_UPWARD);
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
        x86_.MakeUnusual();
        backend_.MakeUnusual();
    }
    void TearDown() override {
        backend_.Restore();
        x86_.Restore();
        std::fesetenv(&original_);
    }

    void ExpectCallerEnvironment() {
        EXPECT_EQ(std::fegetround(), FE_UPWARD);
        EXPECT_EQ(std::fetestexcept(kStandardFlags), FE_INEXACT | FE_UNDERFLOW);
        x86_.ExpectUnchanged();
        backend_.ExpectUnchanged();
    }

  private:
    std::fenv_t original_;
    X86State x86_;
    BackendState backend_;
};

TEST_F(CallerEnvironment, ASuccessfulRunComputesInItsOwnEnvironmentAndRestoresTheCallers) {
    const auto result = RunForm(FormValues{});
    ASSERT_FALSE(result.error);
    // Rounding upward, to 53 bits or in a double's exponent range would
    // change these figures.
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

// Inside the scope the caller's precision and exponent range do not count:
// a 64-bit significand keeps 2^-60 next to 1, and the extended range keeps
// a product far below the smallest double.
TEST_F(CallerEnvironment, AScopeComputesWithTheExtendedPrecisionAndRange) {
    double belowOne = 0;
    double tiny = 0;
    {
        const FloatEnvironmentScope scope;
        belowOne = Store(Extended(1.0) + 0x1p-60 - 1.0);
        tiny = Store(Extended(0x1p-1000) * 0x1p-1000 * 0x1p+1000);
    }
    EXPECT_EQ(belowOne, 0x1p-60);
    EXPECT_EQ(tiny, 0x1p-1000);
    ExpectCallerEnvironment();
}

// The x87 unit's own exception flags, apart from the SSE unit's.
int X87Flags() {
#if defined(TAVROLEN_X86_FLOAT_CONTROL)
    return ReadX87StatusWord() & 0x3F;
#else
    return 0;
#endif
}

// A caller with no flag raised on the x87 unit takes a shorter road through
// the scope (only the control words are kept); it must end in the same place.
TEST(CallerWithoutFlags, ARunGivesBackTheControlStateAndRaisesNoFlag) {
    std::fenv_t original;
    std::fegetenv(&original);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_UPWARD);
    X86State x86;
    x86.MakeUnusual();
    BackendState backend;
    backend.MakeUnusual();
    const int flagsBefore = std::fetestexcept(kStandardFlags);  // the SSE unit's, if any
    EXPECT_EQ(X87Flags(), 0);

    const auto result = RunForm(FormValues{});
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.lines[10], "Общий вес блоков: 10242 кг");
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_EQ(std::fetestexcept(kStandardFlags), flagsBefore);
    EXPECT_EQ(X87Flags(), 0);
    x86.ExpectUnchanged();
    backend.ExpectUnchanged();

    backend.Restore();
    x86.Restore();
    std::fesetenv(&original);
}

TEST(CalcRunFlags, AFlagRaisedBeforeTheRunIsNotTakenForAnError) {
    std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
#if defined(TAVROLEN_EXTENDED_MPFR)
    mpfr_flags_set(MPFR_FLAGS_NAN | MPFR_FLAGS_DIVBY0 | MPFR_FLAGS_OVERFLOW);
#endif
    const auto result = RunForm(FormValues{});
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(TAVROLEN_EXTENDED_MPFR)
    EXPECT_TRUE(mpfr_nanflag_p() && mpfr_divby0_p() && mpfr_overflow_p());
    mpfr_clear_flags();
#endif
}

#ifdef _WIN32
constexpr const char* kCommaLocale = "Russian_Russia.1251";
#else
constexpr const char* kCommaLocale = "ru_RU.UTF-8";
#endif

// A process whose numeric locale writes "," as the decimal mark: reading and
// writing numbers must not change, and the run must not change the locale.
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
