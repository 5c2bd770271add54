#include "calc/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tavrolen {
namespace {

__extension__ typedef unsigned __int128 uint128;

constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

constexpr std::uint64_t kPowersOfTen[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// An unsigned integer big enough for any extended value times 10^4970.
class BigUint {
  public:
    explicit BigUint(std::uint64_t v) {
        limbs_[0] = static_cast<std::uint32_t>(v);
        limbs_[1] = static_cast<std::uint32_t>(v >> 32);
        size_ = 2;
        Trim();
    }

    void MultiplySmall(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }

    void MultiplyByPowerOfTen(int power) {
        for (; power >= 9; power -= 9) {
            MultiplySmall(1000000000U);
        }
        if (power > 0) {
            MultiplySmall(static_cast<std::uint32_t>(kPowersOfTen[power]));
        }
    }

    // Divides in place; returns whether the remainder was non-zero.
    bool DivideSmall(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return remainder != 0;
    }

    bool DivideByPowerOfTen(int power) {
        bool inexact = false;
        for (; power >= 9; power -= 9) {
            inexact |= DivideSmall(1000000000U);
        }
        if (power > 0) {
            inexact |= DivideSmall(static_cast<std::uint32_t>(kPowersOfTen[power]));
        }
        return inexact;
    }

    void ShiftLeft(int bits) {
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        if (bitShift != 0) {
            limbs_[size_] = 0;
            for (int i = size_; i > 0; --i) {
                limbs_[i] = (limbs_[i] << bitShift) | (limbs_[i - 1] >> (32 - bitShift));
            }
            limbs_[0] <<= bitShift;
            ++size_;
        }
        if (limbShift != 0) {
            std::copy_backward(limbs_.begin(), limbs_.begin() + size_,
                               limbs_.begin() + size_ + limbShift);
            std::fill(limbs_.begin(), limbs_.begin() + limbShift, 0U);
            size_ += limbShift;
        }
        Trim();
    }

    // Shifts right; returns whether any bit shifted out was set.
    bool ShiftRight(int bits) {
        const int limbShift = std::min(bits / 32, size_);
        const int bitShift = bits % 32;
        bool inexact = false;
        for (int i = 0; i < limbShift; ++i) {
            inexact |= limbs_[i] != 0;
        }
        std::copy(limbs_.begin() + limbShift, limbs_.begin() + size_, limbs_.begin());
        size_ -= limbShift;
        if (bitShift != 0 && size_ > 0) {
            inexact |= (limbs_[0] & ((1U << bitShift) - 1)) != 0;
            for (int i = 0; i + 1 < size_; ++i) {
                limbs_[i] = (limbs_[i] >> bitShift) | (limbs_[i + 1] << (32 - bitShift));
            }
            limbs_[size_ - 1] >>= bitShift;
        }
        Trim();
        return inexact;
    }

    // The value, or nothing when it needs more than 128 bits.
    bool ToUint128(uint128& out) const {
        if (size_ > 4) {
            return false;
        }
        out = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            out = (out << 32) | limbs_[i];
        }
        return true;
    }

  private:
    void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) {
            --size_;
        }
    }

    std::array<std::uint32_t, 560> limbs_;  // only the first size_ are in use
    int size_ = 0;
};

// floor(2 x value x 10^scale) and whether anything was cut off, as a 128-bit
// number (or false when the result does not fit, i.e. the scale is too large).
bool TwiceScaled(BinaryValue value, int scale, uint128& twice, bool& inexact) {
    // The usual figures (from about 0.01 up to 10^18) fit in 128 bits.
    if (value.exponent <= 0 && value.exponent >= -127 && scale >= 0 && scale <= 19) {
        const uint128 x = uint128{value.significand} * kPowersOfTen[scale];
        const int shift = -value.exponent;
        if (shift == 0) {
            if ((x >> 126) != 0) {
                return false;
            }
            twice = x << 1;
            inexact = false;
        } else {
            twice = x >> (shift - 1);
            inexact = (x & ((uint128{1} << (shift - 1)) - 1)) != 0;
        }
        return true;
    }

    BigUint x(value.significand);
    if (value.exponent > 0) {
        x.ShiftLeft(value.exponent);
    }
    if (scale > 0) {
        x.MultiplyByPowerOfTen(scale);
    }
    x.ShiftLeft(1);
    inexact = false;
    if (value.exponent < 0) {
        inexact |= x.ShiftRight(-value.exponent);
    }
    if (scale < 0) {
        inexact |= x.DivideByPowerOfTen(-scale);
    }
    return x.ToUint128(twice);
}

// Rounds twice-the-value (with the cut-off bits summed up in `inexact`) to
// the nearest integer, ties to even.
std::uint64_t RoundHalf(uint128 twice, bool inexact) {
    auto digits = static_cast<std::uint64_t>(twice >> 1);
    const bool half = (twice & 1) != 0;
    if (half && (inexact || (digits & 1) != 0)) {
        ++digits;
    }
    return digits;
}

// floor(log10(2^n)) for the binary exponent n of the leading bit; may be
// one too low, never too high.
int EstimateDecimalExponent(int leadingBitExponent) {
    return static_cast<int>((static_cast<long long>(leadingBitExponent) * 78913) >> 18);
}

}  // namespace

Decimal18 ToDecimal18(BinaryValue value) {
    const int leadingBit = 63 - std::countl_zero(value.significand) + value.exponent;
    int k = EstimateDecimalExponent(leadingBit);
    for (;;) {
        const int scale = 17 - k;
        uint128 twice = 0;
        bool inexact = false;
        const bool fits = TwiceScaled(value, scale, twice, inexact);
        if (!fits || twice >= uint128{2} * kTen18) {
            ++k;  // the value has more integer digits than assumed
            continue;
        }
        if (twice < uint128{2} * kTen17) {
            --k;
            continue;
        }
        std::uint64_t digits = RoundHalf(twice, inexact);
        if (digits == kTen18) {  // rounding carried into a new digit
            digits = kTen17;
            ++k;
        }
        return {digits, k};
    }
}

}  // namespace tavrolen
