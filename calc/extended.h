#pragma once

// The extended-precision number every formula computes in: a 64-bit
// significand and the exponent range of the x87 80-bit format, subnormals
// included, rounded to nearest after every operation. Two backends give the
// same bits: the x87 unit itself (x86) and GNU MPFR (everywhere else, or on
// request). A build uses one of them; see calc/CMakeLists.txt.
//
// Arithmetic (+ - * /) reads the error flags after every operation and throws
// FloatError for an invalid operation, a division by zero or an overflow, so
// the first failing operation of a formula is the one reported, provided the
// formula is written so that its operations run in the written order (each
// operand that can fail in a statement of its own). A quiet NaN operand
// raises nothing, as on the x87 unit. Compute only inside a
// FloatEnvironmentScope, which sets the rounding, precision, exponent range
// and clear flags.
//
// The interface of both backends:
//   Extended(double), Extended(int), Extended(std::int64_t)    exact
//   a + b, a - b, a * b, a / b                                 checked
//   QuietAdd/QuietSubtract/QuietMultiply/QuietDivide(a, b)     no check
//   IsGreaterEqual(a, b), IsGreater(a, b), IsLess(a, b)        quiet compare
//   Store(x)            the nearest double; FloatError on overflow
//   TruncateToInt64(x)  toward zero, nullopt for NaN or outside int64
//   PartsOf(x)          sign, significand and exponent for FormatNumber

#include "calc/extended_parts.h"

#if defined(TAVROLEN_EXTENDED_MPFR)
#include "calc/extended_mpfr.h"
namespace tavrolen {
using Extended = MpfrExtended;
}  // namespace tavrolen
#else
#include "calc/extended_x87.h"
namespace tavrolen {
using Extended = X87Extended;
}  // namespace tavrolen
#endif
