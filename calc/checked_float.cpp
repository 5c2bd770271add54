#include "calc/checked_float.h"

#include <cstdint>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tavrolen {
namespace {

// x87 control word: precision control in bits 8-9 (11 = 64-bit significand),
// rounding control in bits 10-11 (00 = to nearest).
constexpr std::uint16_t kPrecisionMask = 0x0300;
constexpr std::uint16_t kPrecision64 = 0x0300;
constexpr std::uint16_t kRoundingMask = 0x0C00;

std::uint16_t ReadControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

void WriteControlWord(std::uint16_t cw) {
    asm volatile("fldcw %0" : : "m"(cw));
}

// MXCSR, the SSE unit's control and status register: flags in bits 0-5,
// rounding control in bits 13-14 (00 = to nearest).
constexpr unsigned int kMxcsrFlags = 0x003F;
constexpr unsigned int kMxcsrRoundingMask = 0x6000;

unsigned int ReadMxcsr() {
#if defined(__SSE__)
    return _mm_getcsr();
#else
    return 0;
#endif
}

void WriteMxcsr([[maybe_unused]] unsigned int mxcsr) {
#if defined(__SSE__)
    _mm_setcsr(mxcsr);
#endif
}

}  // namespace

FloatEnvironmentScope::FloatEnvironmentScope() {
    std::fegetenv(&saved_);
    savedControlWord_ = ReadControlWord();
    savedMxcsr_ = ReadMxcsr();
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    WriteControlWord(static_cast<std::uint16_t>(
        (savedControlWord_ & ~kPrecisionMask & ~kRoundingMask) | kPrecision64));
    WriteMxcsr(savedMxcsr_ & ~kMxcsrFlags & ~kMxcsrRoundingMask);
}

FloatEnvironmentScope::~FloatEnvironmentScope() {
    // fesetenv alone may leave MXCSR as the run left it.
    std::fesetenv(&saved_);
    WriteControlWord(savedControlWord_);
    WriteMxcsr(savedMxcsr_);
}

void ThrowIfFloatError() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0) {
        return;
    }
    if (raised & FE_INVALID) {
        throw FloatError(FloatErrorKind::InvalidOperation);
    }
    if (raised & FE_DIVBYZERO) {
        throw FloatError(FloatErrorKind::DivisionByZero);
    }
    throw FloatError(FloatErrorKind::Overflow);
}

}  // namespace tavrolen
