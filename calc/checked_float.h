#pragma once

// Extended-precision arithmetic that stops at the first floating-point error.
//
// Every operation of an Ext is done in the x87 80-bit format. The status
// flags are read after each division and when a result is stored as a double
// (Store) or handed on unstored (Checked); an invalid operation, a division by
// zero or an overflow then throws FloatError.
//
// Reading the flags that rarely still reports the error that happened first:
// the operands are doubles and a formula multiplies at most a handful of them,
// so nothing overflows the extended range before the store; an invalid
// operation leaves a NaN that raises nothing further; only the infinity of a
// division by zero could be followed by a different error, and divisions are
// checked at once. Use Ext only inside a FloatEnvironmentScope, which starts
// with clear flags.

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
    // The SSE unit's rounding mode, masks and flags: not every C library's
    // fesetenv reloads them (MinGW-w64's does not).
    unsigned int savedMxcsr_;
};

// Throws the FloatError for the first of the three error flags that is raised.
void ThrowIfFloatError();

class Ext {
  public:
    constexpr Ext(long double v) : v_(v) {}  // NOLINT: widening is the point
    long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return Ext(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return Ext(a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return Ext(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b) { return Ext(CheckedResult(a.v_ / b.v_)); }

    // The result of an operation, once it is known to have raised no error.
    static long double CheckedResult(long double result) {
        // Keep the compiler from moving the operation past the flag test.
        asm volatile("" : "+m"(result) : : "memory");
        ThrowIfFloatError();
        return result;
    }

  private:
    long double v_;
};

// The value of an expression handed on without storing it.
inline long double Checked(Ext value) {
    return Ext::CheckedResult(value.value());
}

// Rounds to the double that a named figure is stored as.
inline double Store(Ext value) {
    double stored = static_cast<double>(value.value());
    asm volatile("" : "+m"(stored) : : "memory");
    ThrowIfFloatError();
    return stored;
}

}  // namespace tavrolen
