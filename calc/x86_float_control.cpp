/*
 * Reads and writes the x87 words through inline assembly and MXCSR through the SSE intrinsics, and
 * builds on them the save, set and restore of both units. Save has to come before SetForRun, which
 * overwrites the fields that Restore later puts back.
 */
#include "calc/x86_float_control.h"

#if defined(TAVROLEN_X86_FLOAT_CONTROL)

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

// MXCSR: flags in bits 0-5, rounding control in bits 13-14 (00 = to nearest).
constexpr std::uint32_t kMxcsrFlags = 0x003F;
constexpr std::uint32_t kMxcsrRoundingMask = 0x6000;

std::uint32_t ReadMxcsr() {
#if defined(__SSE__)
    return _mm_getcsr();
#else
    return 0;
#endif
}

void WriteMxcsr([[maybe_unused]] std::uint32_t mxcsr) {
#if defined(__SSE__)
    _mm_setcsr(mxcsr);
#endif
}

}  // namespace

std::uint16_t ReadX87ControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

void WriteX87ControlWord(std::uint16_t cw) {
    asm volatile("fldcw %0" : : "m"(cw));
}

std::uint16_t ReadX87StatusWord() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status));
    return status;
}

void ClearX87Flags() {
    asm volatile("fnclex");
}

X86FloatControl X86FloatControl::Save() {
    return {ReadX87ControlWord(), ReadMxcsr()};
}

void X86FloatControl::SetForRun() {
    // Only the precision and rounding fields change, the exception masks stay as they were: 0x027F
    // becomes 0x037F.
    WriteX87ControlWord(static_cast<std::uint16_t>(
        (ReadX87ControlWord() & ~kPrecisionMask & ~kRoundingMask) | kPrecision64));
    // The flags are sticky, so ones raised earlier would otherwise be taken for the run's own.
    WriteMxcsr(ReadMxcsr() & ~kMxcsrFlags & ~kMxcsrRoundingMask);
}

void X86FloatControl::Restore() const {
    WriteX87ControlWord(x87ControlWord);
    WriteMxcsr(mxcsr);
}

}  // namespace tavrolen

#endif
