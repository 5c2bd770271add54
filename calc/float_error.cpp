/*
 * Maps each error kind to a fixed message, which the FloatError constructor passes to
 * std::runtime_error, so what() and kind() agree.
 */
#include "calc/float_error.h"

namespace tavrolen {

const char* FloatErrorMessage(FloatErrorKind kind) {
    switch (kind) {
        case FloatErrorKind::InvalidOperation:
            return "Invalid floating point operation";
        case FloatErrorKind::DivisionByZero:
            return "Floating point division by zero";
        case FloatErrorKind::Overflow:
            return "Floating point overflow";
    }
    // Reached only by a value outside the enumerators.
    return "Invalid floating point operation";
}

FloatError::FloatError(FloatErrorKind kind)
    : std::runtime_error(FloatErrorMessage(kind)), kind_(kind) {}

}  // namespace tavrolen
