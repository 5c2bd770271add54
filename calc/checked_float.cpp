#include "calc/checked_float.h"

#include <cstdint>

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

}  // namespace

FloatEnvironmentScope::FloatEnvironmentScope() {
    std::fegetenv(&saved_);
    savedControlWord_ = ReadControlWord();
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    WriteControlWord(static_cast<std::uint16_t>(
        (savedControlWord_ & ~kPrecisionMask & ~kRoundingMask) | kPrecision64));
}

FloatEnvironmentScope::~FloatEnvironmentScope() {
    std::fesetenv(&saved_);
    WriteControlWord(savedControlWord_);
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
