/*
 * Backs the extended-precision number with GNU MPFR, imitating the x87 format's rounding,
 * subnormals and error reporting. Arithmetic goes through Apply, which depends on the exponent
 * range that MpfrStateScope sets, so a scope must be alive while computing. The remaining
 * functions turn a result into a double, an integer or its raw parts.
 */
#include <cmath>

#include "calc/extended_mpfr.h"
#include "calc/float_error.h"

namespace tavrolen {
namespace {

// Looks at flags, not at the result, so it must follow an operation that began with clear flags.
// 0/0 raises the NaN flag, 1/0 the division flag.
void ThrowIfMpfrError() {
    if (mpfr_nanflag_p()) {
        throw FloatError(FloatErrorKind::InvalidOperation);
    }
    if (mpfr_divby0_p()) {
        throw FloatError(FloatErrorKind::DivisionByZero);
    }
    if (mpfr_overflow_p()) {
        throw FloatError(FloatErrorKind::Overflow);
    }
}

}  // namespace

MpfrExtended MpfrExtended::Apply(Operation operation, const MpfrExtended& a, const MpfrExtended& b,
                                 bool check) {
    MpfrExtended result;
    if (mpfr_nan_p(a.v_) || mpfr_nan_p(b.v_)) {
        // MPFR flags every NaN result; the x87 unit passes a quiet NaN on
        // without raising the invalid-operation flag.
        mpfr_set_nan(result.v_);
        return result;
    }
    // MPFR flags are sticky; one left by an earlier unchecked operation would otherwise be blamed
    // on this one.
    mpfr_clear_flags();
    // The ternary value tells which way the result was rounded; mpfr_subnormalize needs it to
    // avoid rounding twice.
    const int ternary = operation(result.v_, a.v_, b.v_, MPFR_RNDN);
    mpfr_subnormalize(result.v_, ternary, MPFR_RNDN);
    if (check) {
        ThrowIfMpfrError();
    }
    return result;
}

double Store(const MpfrExtended& value) {
    // mpfr_get_d rounds once, to the subnormals of a double too.
    const double stored = mpfr_get_d(value.v_, MPFR_RNDN);
    // Only a finite value that becomes infinite is an overflow; an infinity or NaN operand passes
    // through unchanged.
    if (std::isinf(stored) && mpfr_number_p(value.v_)) {
        throw FloatError(FloatErrorKind::Overflow);
    }
    return stored;
}

std::optional<std::int64_t> TruncateToInt64(const MpfrExtended& value) {
    // Rounding toward zero applies to the range test as well as to the conversion: 2.9 gives 2 and
    // -2.9 gives -2.
    if (!mpfr_number_p(value.v_) || !mpfr_fits_intmax_p(value.v_, MPFR_RNDZ)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(mpfr_get_sj(value.v_, MPFR_RNDZ));
}

ExtendedParts PartsOf(const MpfrExtended& value) {
    const bool negative = mpfr_signbit(value.v_) != 0;
    if (mpfr_nan_p(value.v_)) {
        return {ExtendedParts::Kind::NaN, negative, 0, 0};
    }
    if (mpfr_inf_p(value.v_)) {
        return {ExtendedParts::Kind::Infinity, negative, 0, 0};
    }
    if (mpfr_zero_p(value.v_)) {
        return {ExtendedParts::Kind::Zero, negative, 0, 0};
    }
    static_assert(MpfrExtended::kLimbs * MpfrExtended::kLimbBits == 64,
                  "the limbs hold exactly the 64-bit significand");
    // The most significant limb is the last.
    std::uint64_t significand = 0;
    for (int i = MpfrExtended::kLimbs - 1; i >= 0; --i) {
        // With a single 64-bit limb the shift would equal the type's width, which is undefined.
        if constexpr (MpfrExtended::kLimbs > 1) {
            significand <<= MpfrExtended::kLimbBits;
        }
        significand |= value.limbs_[i];
    }
    // MPFR places the significand in [1/2, 1), hence the 64: the value 1 has MPFR exponent 1 and
    // becomes 2^63 x 2^-63.
    const long exponent = mpfr_get_exp(value.v_) - 64;
    if (exponent >= kExtendedMinExponent) {
        return {ExtendedParts::Kind::Finite, negative, significand, static_cast<int>(exponent)};
    }
    // A subnormal: its low bits are zero after mpfr_subnormalize.
    const long shift = kExtendedMinExponent - exponent;
    if (shift >= 64) {
        return {ExtendedParts::Kind::Zero, negative, 0, 0};  // outside any run's range
    }
    // An exponent 3 below the minimum shifts by 3 and is raised to the minimum, leaving the value
    // the same.
    significand >>= shift;
    return {ExtendedParts::Kind::Finite, negative, significand, kExtendedMinExponent};
}

MpfrStateScope::MpfrStateScope()
    : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax()), savedFlags_(mpfr_flags_save()) {
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
    mpfr_clear_flags();
}

MpfrStateScope::~MpfrStateScope() {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
    // The full mask also clears flags raised inside the scope that the caller did not have set.
    mpfr_flags_restore(savedFlags_, MPFR_FLAGS_ALL);
}

}  // namespace tavrolen
