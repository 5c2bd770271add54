#pragma once

// The floating-point control state of x86 processors beyond what <cfenv>
// covers: the x87 control word's precision field, and MXCSR, the SSE unit's
// rounding mode and flags, which not every C library's fesetenv reloads
// (MinGW-w64's does not). Everything here is compiled only on x86;
// FloatEnvironmentScope saves, sets and restores it.

#if defined(__i386__) || defined(__x86_64__)
#define TAVROLEN_X86_FLOAT_CONTROL 1

#include <cstdint>

namespace tavrolen {

std::uint16_t ReadX87ControlWord();
void WriteX87ControlWord(std::uint16_t controlWord);
std::uint16_t ReadX87StatusWord();
void ClearX87Flags();

// The x86 state a run changes, saved to be given back.
struct X86FloatControl {
    std::uint16_t x87ControlWord;
    std::uint32_t mxcsr;  // 0 where the processor has no SSE unit

    static X86FloatControl Save();
    // Round to nearest with a 64-bit significand on the x87 unit; round to
    // nearest and no flags raised on the SSE unit.
    static void SetForRun();
    void Restore() const;
};

}  // namespace tavrolen

#endif
