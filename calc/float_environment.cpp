#include "calc/float_environment.h"

namespace tavrolen {

FloatEnvironmentScope::FloatEnvironmentScope() {
    std::fegetenv(&saved_);
#if defined(TAVROLEN_X86_FLOAT_CONTROL)
    savedX86_ = X86FloatControl::Save();
    X86FloatControl::SetForRun();
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

FloatEnvironmentScope::~FloatEnvironmentScope() {
    std::fesetenv(&saved_);
#if defined(TAVROLEN_X86_FLOAT_CONTROL)
    savedX86_.Restore();
#endif
}

}  // namespace tavrolen
