#pragma once

// Extended-precision arithmetic that stops at the first floating-point error.
//
// Every operation of an Ext is done in the x87 80-bit format and then the
// status flags are read: an invalid operation, a division by zero or an
// overflow throws FloatError at once, so the error reported is the one that
// happened first. Store() rounds to a double, which can overflow too.
// Use only inside a FloatEnvironmentScope, which starts with clear flags.

#include <cfenv>

#include "calc/float_error.h"

namespace tavrolen {

// Sets the environment a run computes in (round to nearest, 64-bit
// significand, no flags raised) and gives the caller's environment back,
// flags included, when it ends, whether the run failed or not.
class FloatEnvironmentScope {
  public:
    FloatEnvironmentScope();
    ~FloatEnvironmentScope();
    FloatEnvironmentScope(const FloatEnvironmentScope&) = delete;
    FloatEnvironmentScope& operator=(const FloatEnvironmentScope&) = delete;

  private:
    std::fenv_t saved_;
    unsigned short savedControlWord_;
};

// Throws the FloatError for the first of the three error flags that is raised.
void ThrowIfFloatError();

class Ext {
  public:
    constexpr Ext(long double v) : v_(v) {}  // NOLINT: widening is the point
    long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return Checked(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return Checked(a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return Checked(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b) { return Checked(a.v_ / b.v_); }

  private:
    static Ext Checked(long double result) {
        // Keep the compiler from moving the operation past the flag test.
        asm volatile("" : "+m"(result) : : "memory");
        ThrowIfFloatError();
        return Ext(result);
    }

    long double v_;
};

// Rounds to the double that a named figure is stored as.
inline double Store(Ext value) {
    double stored = static_cast<double>(value.value());
    asm volatile("" : "+m"(stored) : : "memory");
    ThrowIfFloatError();
    return stored;
}

}  // namespace tavrolen
