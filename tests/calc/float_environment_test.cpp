#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cstdint>
#include <string>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "calc/float_environment.h"
#include "calc/input_check.h"
#include "calc/numbers.h"
#include "calc/x86_float_control.h"
#include "tests/common/core_run.h"
#include "tests/common/report_lines.h"

namespace tavrolen {
namespace {

using test::LineWithLabel;
using test::RunForm;

// The part of the caller's state that belongs to the processor or to the
// backend: unusual values to set, and a check that they are still there.
#if defined(TAVROLEN_X86_FLOAT_CONTROL)
// Double precision on the x87 unit, as some platforms start; the SSE unit
// rounds toward zero and has flags of its own, denormal included. What was
// there before comes back when the object goes, however the test ends.
class X86State {
  public:
    X86State() : saved_(ReadX87ControlWord()) {
#if defined(__SSE__)
        savedMxcsr_ = _mm_getcsr();
#endif
    }
    ~X86State() {
        WriteX87ControlWord(saved_);
#if defined(__SSE__)
        _mm_setcsr(savedMxcsr_);
#endif
    }
    X86State(const X86State&) = delete;
    X86State& operator=(const X86State&) = delete;

    void MakeUnusual() {
        WriteX87ControlWord(static_cast<std::uint16_t>((ReadX87ControlWord() & ~0x0300) | 0x0200));
        unusual_ = ReadX87ControlWord();
#if defined(__SSE__)
        _MM_SET_ROUNDING_MODE(_MM_ROUND_TOWARD_ZERO);
        _mm_setcsr(_mm_getcsr() | _MM_EXCEPT_INEXACT | _MM_EXCEPT_DENORM);
        unusualMxcsr_ = _mm_getcsr();
#endif
    }
    void ExpectUnchanged() const {
        EXPECT_EQ(ReadX87ControlWord(), unusual_);
#if defined(__SSE__)
        EXPECT_EQ(_mm_getcsr(), unusualMxcsr_)
            << std::hex << "MXCSR after the run, expected " << unusualMxcsr_;
#endif
    }

  private:
    std::uint16_t saved_ = 0;
    std::uint16_t unusual_ = 0;
    unsigned int savedMxcsr_ = 0;
    unsigned int unusualMxcsr_ = 0;
};
#else
struct X86State {
    void MakeUnusual() {}
    void ExpectUnchanged() const {}
};
#endif

#if defined(TAVROLEN_EXTENDED_MPFR)
// A narrow exponent range and raised flags, as another MPFR user may leave;
// put back as they were when the object goes.
class BackendState {
  public:
    BackendState() = default;
    ~BackendState() {
        mpfr_set_emin(savedMin_);
        mpfr_set_emax(savedMax_);
        mpfr_flags_restore(savedFlags_, MPFR_FLAGS_ALL);
    }
    BackendState(const BackendState&) = delete;
    BackendState& operator=(const BackendState&) = delete;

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

  private:
    mpfr_exp_t savedMin_ = mpfr_get_emin();
    mpfr_exp_t savedMax_ = mpfr_get_emax();
    mpfr_flags_t savedFlags_ = mpfr_flags_save();
};
#else
struct BackendState {
    void MakeUnusual() {}
    void ExpectUnchanged() const {}
};
#endif

// The C library's floating-point environment (rounding, flags), put back as
// it was when the guard goes: an assertion that ends a test early leaves
// nothing behind for the next one.
class FloatEnvironmentGuard {
  public:
    FloatEnvironmentGuard() { std::fegetenv(&saved_); }
    ~FloatEnvironmentGuard() { std::fesetenv(&saved_); }
    FloatEnvironmentGuard(const FloatEnvironmentGuard&) = delete;
    FloatEnvironmentGuard& operator=(const FloatEnvironmentGuard&) = delete;

  private:
    std::fenv_t saved_;
};

// The process's locale, put back as it was when the guard goes.
class LocaleGuard {
  public:
    LocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

  private:
    std::string saved_;  // a copy: the library may reuse the buffer it returned
};

// The five flags every C library has; some also count a denormal-operand flag
// in FE_ALL_EXCEPT, which the SSE state above raises on purpose.
constexpr int kStandardFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

// A caller with an unusual environment: rounding upward, flags already
// raised, and the processor's and the backend's own state changed too. The
// members put everything back in reverse order, the C environment last.
class CallerEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        std::fesetround(FE_UPWARD);
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
        x86_.MakeUnusual();
        backend_.MakeUnusual();
    }

    void ExpectCallerEnvironment() {
        EXPECT_EQ(std::fegetround(), FE_UPWARD);
        EXPECT_EQ(std::fetestexcept(kStandardFlags), FE_INEXACT | FE_UNDERFLOW);
        x86_.ExpectUnchanged();
        backend_.ExpectUnchanged();
    }

  private:
    FloatEnvironmentGuard environment_;
    X86State x86_;
    BackendState backend_;
};

TEST_F(CallerEnvironment, ASuccessfulRunComputesInItsOwnEnvironmentAndRestoresTheCallers) {
    const auto result = RunForm(FormValues{});
    ASSERT_FALSE(result.error);
    // Rounding upward, to 53 bits or in a double's exponent range would
    // change these figures.
    EXPECT_EQ(LineWithLabel(result.lines, "Общий вес блоков"), "Общий вес блоков: 10242 кг");
    EXPECT_EQ(LineWithLabel(result.lines, "Общий вес раствора"), "Общий вес раствора: 2374.528 кг");
    EXPECT_EQ(LineWithLabel(result.lines, "Нагрузка на фундамент от стен"),
              "Нагрузка на фундамент от стен: 0.221 кг/см2");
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
    const FloatEnvironmentGuard environment;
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
    EXPECT_EQ(LineWithLabel(result.lines, "Общий вес блоков"), "Общий вес блоков: 10242 кг");
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_EQ(std::fetestexcept(kStandardFlags), flagsBefore);
    EXPECT_EQ(X87Flags(), 0);
    x86.ExpectUnchanged();
    backend.ExpectUnchanged();
}

// The SSE unit's six exception flags, the denormal operand's among them.
int SseFlags() {
#if defined(__SSE__)
    return static_cast<int>(_mm_getcsr() & 0x3F);
#else
    return 0;
#endif
}

// The input check reads every text before the first figure is computed; a
// text that reads as a number below the smallest normal double, accepted or
// refused, must not raise a flag of the caller's either.
TEST(CheckedRunFlags, ATinyNumberInAnyFieldRaisesNoFlagOfTheCaller) {
    const FloatEnvironmentGuard environment;
    std::feclearexcept(FE_ALL_EXCEPT);
    [[maybe_unused]] const X86State x86;  // puts the MXCSR back, denormal flag included
#if defined(__SSE__)
    _mm_setcsr(_mm_getcsr() & ~0x3Fu);
#endif
    for (std::size_t f = 0; f < kTextFieldCount; ++f) {
        for (const char* text : {"1e-311", "-4.9e-324", "2.2e-308"}) {
            FormValues values;
            values.texts[f] = text;
            FormValueSource source(values);
            ReportBuffer report;
            try {
                CalcRun(source, report, InputCheck::On);
            } catch (const InputRefused&) {
            } catch (const FloatError&) {
            }
            EXPECT_EQ(SseFlags(), 0) << "field " << f << ", text " << text;
            EXPECT_EQ(X87Flags(), 0) << "field " << f << ", text " << text;
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "field " << f << ", text " << text;
        }
    }
}

TEST(CalcRunFlags, AFlagRaisedBeforeTheRunIsNotTakenForAnError) {
    const FloatEnvironmentGuard environment;
    [[maybe_unused]] const BackendState backend;
    std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
#if defined(TAVROLEN_EXTENDED_MPFR)
    mpfr_flags_set(MPFR_FLAGS_NAN | MPFR_FLAGS_DIVBY0 | MPFR_FLAGS_OVERFLOW);
#endif
    const auto result = RunForm(FormValues{});
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID));
#if defined(TAVROLEN_EXTENDED_MPFR)
    EXPECT_TRUE(mpfr_nanflag_p() && mpfr_divby0_p() && mpfr_overflow_p());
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
    const LocaleGuard locale;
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
    EXPECT_EQ(LineWithLabel(result.lines, "Толщина стен"), "Толщина стен: 2.5 бл.");
    EXPECT_EQ(LineWithLabel(result.lines, "Толщина раствора в кладке"),
              "Толщина раствора в кладке: 0.01 м");
    EXPECT_EQ(ParseDecimalText("2.5"), 2.5);
    EXPECT_EQ(FormatNumber(2.5), "2.5");

    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), russian);
}

}  // namespace
}  // namespace tavrolen
