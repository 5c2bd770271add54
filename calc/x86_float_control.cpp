#include "calc/x86_float_control.h"

#if defined(TAVROLEN_X86_FLOAT_CONTROL)

namespace tavrolen {
namespace {

// x87 control word: precision control in bits 8-9 (11 = 64-bit significand),
// rounding control in bits 10-11 (00 = to nearest).
constexpr std::uint16_t kPrecisionMask = 0x0300;
constexpr std::uint16_t kPrecision64 = 0x0300;
constexpr std::uint16_t kRoundingMask = 0x0C00;

}  // namespace

std::uint16_t ReadX87ControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

void WriteX87ControlWord(std::uint16_t cw) {
    asm volatile("fldcw %0" : : "m"(cw));
}

X86FloatControl X86FloatControl::Save() {
    return {ReadX87ControlWord()};
}

void X86FloatControl::SetForRun() {
    WriteX87ControlWord(static_cast<std::uint16_t>(
        (ReadX87ControlWord() & ~kPrecisionMask & ~kRoundingMask) | kPrecision64));
}

void X86FloatControl::Restore() const {
    WriteX87ControlWord(x87ControlWord);
}

}  // namespace tavrolen

#endif
