#pragma once

// The three floating-point conditions that end a calculation run.

#include <stdexcept>

namespace tavrolen {

enum class FloatErrorKind { InvalidOperation, DivisionByZero, Overflow };

class FloatError : public std::runtime_error {
  public:
    explicit FloatError(FloatErrorKind kind);
    FloatErrorKind kind() const { return kind_; }

  private:
    FloatErrorKind kind_;
};

// "Invalid floating point operation", "Floating point division by zero",
// "Floating point overflow".
const char* FloatErrorMessage(FloatErrorKind kind);

}  // namespace tavrolen
