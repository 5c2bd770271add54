#include "calc/float_environment.h"

namespace tavrolen {

FloatEnvironmentScope::FloatEnvironmentScope() {
#if defined(TAVROLEN_X86_FLOAT_CONTROL)
    // Storing and loading the whole x87 environment are the slowest steps
    // of a short run (a batch does one run per record). When the caller has
    // no x87 flag raised, the control word and MXCSR (flags included) are
    // all there is to give back: the flags are then cleared, not reloaded.
    savedX86_ = X86FloatControl::Save();
    wholeEnvironment_ = (ReadX87StatusWord() & 0xFF) != 0;  // flags, stack fault, summary
    if (wholeEnvironment_)
        std::fegetenv(&saved_);
    X86FloatControl::SetForRun();  // round to nearest, 64-bit significand, no SSE flag
    ClearX87Flags();
#else
    std::fegetenv(&saved_);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#endif
}

FloatEnvironmentScope::~FloatEnvironmentScope() {
#if defined(TAVROLEN_X86_FLOAT_CONTROL)
    if (wholeEnvironment_)
        std::fesetenv(&saved_);
    else
        ClearX87Flags();
    savedX86_.Restore();
#else
    std::fesetenv(&saved_);
#endif
}

}  // namespace tavrolen
