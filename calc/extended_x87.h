#pragma once

// The x87 backend of Extended: GCC's long double on x86, each operation an
// x87 instruction of its own followed by a read of the status word.
//
// Every operation and every read of the status word is a volatile asm
// statement, and the compiler keeps volatile asm statements in program
// order: no operation can be moved before the check of the one written
// ahead of it, so the flags seen after an operation are its own.

#include <cstdint>
#include <cstring>
#include <optional>

#include "calc/extended_parts.h"

#if !defined(__i386__) && !defined(__x86_64__)
#error "the x87 backend needs an x86 processor; configure with TAVROLEN_EXTENDED_BACKEND=mpfr"
#endif

namespace tavrolen {

// Throws the FloatError for an x87 status word with an error flag raised.
[[noreturn]] void ThrowX87Error(std::uint16_t statusWord);

class X87Extended {
  public:
    X87Extended() = default;
    X87Extended(double v) : v_(v) {}  // NOLINT: exact, and the point of the type
    X87Extended(int v) : v_(v) {}     // NOLINT
    X87Extended(long v) : v_(static_cast<long double>(v)) {}       // NOLINT
    X87Extended(long long v) : v_(static_cast<long double>(v)) {}  // NOLINT

    friend X87Extended operator+(X87Extended a, X87Extended b) {
        long double r;
        asm volatile("faddp" : "=t"(r) : "0"(a.v_), "u"(b.v_) : "st(1)");
        return Checked(r);
    }
    friend X87Extended operator-(X87Extended a, X87Extended b) {
        long double r;
        // AT&T "fsubrp" is Intel FSUBP: st(1) = st(1) - st(0), with b in st(0).
        asm volatile("fsubrp" : "=t"(r) : "0"(b.v_), "u"(a.v_) : "st(1)");
        return Checked(r);
    }
    friend X87Extended operator*(X87Extended a, X87Extended b) {
        long double r;
        asm volatile("fmulp" : "=t"(r) : "0"(a.v_), "u"(b.v_) : "st(1)");
        return Checked(r);
    }
    friend X87Extended operator/(X87Extended a, X87Extended b) {
        long double r;
        // AT&T "fdivrp" is Intel FDIVP: st(1) = st(1) / st(0), with b in st(0).
        asm volatile("fdivrp" : "=t"(r) : "0"(b.v_), "u"(a.v_) : "st(1)");
        return Checked(r);
    }

    friend X87Extended QuietAdd(X87Extended a, X87Extended b) {
        return X87Extended(a.v_ + b.v_, 0);
    }
    friend X87Extended QuietSubtract(X87Extended a, X87Extended b) {
        return X87Extended(a.v_ - b.v_, 0);
    }
    friend X87Extended QuietMultiply(X87Extended a, X87Extended b) {
        return X87Extended(a.v_ * b.v_, 0);
    }
    friend X87Extended QuietDivide(X87Extended a, X87Extended b) {
        return X87Extended(a.v_ / b.v_, 0);
    }

    friend bool IsGreaterEqual(X87Extended a, X87Extended b) {
        return __builtin_isgreaterequal(a.v_, b.v_);
    }
    friend bool IsGreater(X87Extended a, X87Extended b) { return __builtin_isgreater(a.v_, b.v_); }
    friend bool IsLess(X87Extended a, X87Extended b) { return __builtin_isless(a.v_, b.v_); }

    friend double Store(X87Extended value) {
        double stored;
        asm volatile("fstpl %0" : "=m"(stored) : "t"(value.v_) : "st");
        CheckStatus();
        return stored;
    }

    friend std::optional<std::int64_t> TruncateToInt64(X87Extended value) {
        // The truncated value fits exactly when the value lies strictly
        // between -2^63 - 1 and 2^63 (both exact in this format).
        if (!(__builtin_isgreater(value.v_, -9223372036854775809.0L) &&
              __builtin_isless(value.v_, 9223372036854775808.0L))) {
            return std::nullopt;
        }
        // Read from the bits: the cast would switch the x87 rounding mode
        // there and back on every call, the slowest step of a run.
        std::uint64_t significand;  // with its explicit integer bit
        std::uint16_t signAndExponent;
        std::memcpy(&significand, &value.v_, sizeof significand);
        std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value.v_) + 8,
                    sizeof signAndExponent);
        const int exponent = (signAndExponent & 0x7FFF) - 16383;  // value = m * 2^(exponent - 63)
        if (exponent < 0)
            return 0;
        const std::uint64_t magnitude = significand >> (63 - exponent);
        return static_cast<std::int64_t>((signAndExponent & 0x8000) != 0 ? 0 - magnitude
                                                                         : magnitude);
    }

    friend ExtendedParts PartsOf(X87Extended value);

    // The value itself, for code that only runs on x86 (tests, fuzzers).
    long double native() const { return v_; }
    static X87Extended FromNative(long double v) {
        X87Extended e;
        e.v_ = v;
        return e;
    }

  private:
    X87Extended(long double v, int) : v_(v) {}

    static void CheckStatus() {
        std::uint16_t status;
        asm volatile("fnstsw %0" : "=a"(status));
        // IE (0x01), ZE (0x04), OE (0x08)
        if ((status & 0x0D) != 0) [[unlikely]] {
            ThrowX87Error(status);
        }
    }
    static X87Extended Checked(long double result) {
        CheckStatus();
        return X87Extended(result, 0);
    }
    long double v_ = 0;
};

// Also for arguments that only convert to X87Extended.
double Store(X87Extended value);
std::optional<std::int64_t> TruncateToInt64(X87Extended value);
ExtendedParts PartsOf(X87Extended value);

}  // namespace tavrolen
