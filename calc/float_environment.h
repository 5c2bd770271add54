#pragma once

// The floating-point environment a run computes in.

#include <cfenv>

#include "calc/extended.h"
#include "calc/x86_float_control.h"

namespace tavrolen {

// Sets the environment a run computes in (round to nearest, a 64-bit
// significand, the extended exponent range, no flags raised) and gives the
// caller's environment back, flags included, when it ends, whether the run
// failed or not.
class FloatEnvironmentScope {
  public:
    FloatEnvironmentScope();
    ~FloatEnvironmentScope();
    FloatEnvironmentScope(const FloatEnvironmentScope&) = delete;
    FloatEnvironmentScope& operator=(const FloatEnvironmentScope&) = delete;

  private:
    std::fenv_t saved_;
#if defined(TAVROLEN_X86_FLOAT_CONTROL)
    X86FloatControl savedX86_;
    bool wholeEnvironment_;  // saved_ holds the caller's x87 flags to give back
#endif
#if defined(TAVROLEN_EXTENDED_MPFR)
    MpfrStateScope mpfrState_;  // MPFR's exponent range and flags
#endif
};

}  // namespace tavrolen
