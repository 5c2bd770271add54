#pragma once

// The MPFR backend of Extended: a 64-bit MPFR number kept inside the object
// (no heap), each result rounded again with mpfr_subnormalize to the
// subnormals of the x87 format. The exponent range that makes this work is
// MPFR's global state: MpfrStateScope sets it for a run (FloatEnvironmentScope
// does that) and gives the caller's range and flags back.

#include <climits>
#include <cstdint>
// mpfr.h declares its intmax_t functions only when <stdint.h> came first.
#include <mpfr.h>
#include <stdint.h>  // NOLINT

#include <optional>

#include "calc/extended_parts.h"

namespace tavrolen {

class MpfrExtended {
  public:
    static constexpr mpfr_prec_t kPrecision = 64;

    MpfrExtended() {
        Init();
        mpfr_set_zero(v_, 1);
    }
    MpfrExtended(double v) {  // NOLINT: exact, and the point of the type
        Init();
        mpfr_set_d(v_, v, MPFR_RNDN);
    }
    MpfrExtended(int v) {  // NOLINT
        Init();
        mpfr_set_si(v_, v, MPFR_RNDN);
    }
    MpfrExtended(long v) : MpfrExtended(static_cast<long long>(v)) {}  // NOLINT
    MpfrExtended(long long v) {                                        // NOLINT
        Init();
        mpfr_set_sj(v_, static_cast<intmax_t>(v), MPFR_RNDN);
    }
    MpfrExtended(const MpfrExtended& other) {
        Init();
        mpfr_set(v_, other.v_, MPFR_RNDN);
    }
    MpfrExtended& operator=(const MpfrExtended& other) {
        mpfr_set(v_, other.v_, MPFR_RNDN);
        return *this;
    }

    friend MpfrExtended operator+(const MpfrExtended& a, const MpfrExtended& b) {
        return Apply(mpfr_add, a, b, true);
    }
    friend MpfrExtended operator-(const MpfrExtended& a, const MpfrExtended& b) {
        return Apply(mpfr_sub, a, b, true);
    }
    friend MpfrExtended operator*(const MpfrExtended& a, const MpfrExtended& b) {
        return Apply(mpfr_mul, a, b, true);
    }
    friend MpfrExtended operator/(const MpfrExtended& a, const MpfrExtended& b) {
        return Apply(mpfr_div, a, b, true);
    }
    friend MpfrExtended QuietAdd(const MpfrExtended& a, const MpfrExtended& b) {
        return Apply(mpfr_add, a, b, false);
    }
    friend MpfrExtended QuietSubtract(const MpfrExtended& a, const MpfrExtended& b) {
        return Apply(mpfr_sub, a, b, false);
    }
    friend MpfrExtended QuietMultiply(const MpfrExtended& a, const MpfrExtended& b) {
        return Apply(mpfr_mul, a, b, false);
    }
    friend MpfrExtended QuietDivide(const MpfrExtended& a, const MpfrExtended& b) {
        return Apply(mpfr_div, a, b, false);
    }

    friend bool IsGreaterEqual(const MpfrExtended& a, const MpfrExtended& b) {
        return mpfr_greaterequal_p(a.v_, b.v_) != 0;
    }
    friend bool IsGreater(const MpfrExtended& a, const MpfrExtended& b) {
        return mpfr_greater_p(a.v_, b.v_) != 0;
    }
    friend bool IsLess(const MpfrExtended& a, const MpfrExtended& b) {
        return mpfr_less_p(a.v_, b.v_) != 0;
    }

    friend double Store(const MpfrExtended& value);
    friend std::optional<std::int64_t> TruncateToInt64(const MpfrExtended& value);
    friend ExtendedParts PartsOf(const MpfrExtended& value);

  private:
    using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    static MpfrExtended Apply(Operation operation, const MpfrExtended& a, const MpfrExtended& b,
                              bool check);

    void Init() {
        mpfr_custom_init(limbs_, kPrecision);
        mpfr_custom_init_set(v_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    }

    // GMP's limbs are 64 bits on 64-bit processors, 32 on WebAssembly;
    // mini-gmp's header has no GMP_NUMB_BITS (it has no nail bits).
    static constexpr int kLimbBits = static_cast<int>(sizeof(mp_limb_t) * CHAR_BIT);
    static constexpr int kLimbs = (kPrecision + kLimbBits - 1) / kLimbBits;
    mp_limb_t limbs_[kLimbs];
    mpfr_t v_;
};

// Also for arguments that only convert to MpfrExtended.
double Store(const MpfrExtended& value);
std::optional<std::int64_t> TruncateToInt64(const MpfrExtended& value);
ExtendedParts PartsOf(const MpfrExtended& value);

// Sets the exponent range of the x87 format and clears MPFR's flags; gives
// the caller's range and flags back at the end.
class MpfrStateScope {
  public:
    MpfrStateScope();
    ~MpfrStateScope();
    MpfrStateScope(const MpfrStateScope&) = delete;
    MpfrStateScope& operator=(const MpfrStateScope&) = delete;

    // mpfr_subnormalize then rounds to the subnormals of the x87 format:
    // the smallest, 2^-16445, is 0.1 x 2^-16444 in MPFR's convention, and
    // the largest finite value is below 2^16384.
    static constexpr mpfr_exp_t kMinExponent = -16444;
    static constexpr mpfr_exp_t kMaxExponent = 16384;

  private:
    mpfr_exp_t savedMin_;
    mpfr_exp_t savedMax_;
    mpfr_flags_t savedFlags_;
};

}  // namespace tavrolen
