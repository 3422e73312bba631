#include "real/real_arithmetic.h"

#include <tuple>
#include <utility>

namespace {

// Bits kept below the larger addend's significand while adding. With 64 of them the smaller
// addend loses bits only when it lies more than 64 places lower, and then the jam bit it leaves
// sits some 60 places below the first bit the rounding looks at.
constexpr int kAdditionGuardBits = 64;

// The dividend's significand is shifted up by this much, so that the truncated quotient of two
// significands in [2^39, 2^40) is at least 2^40: 41 exact bits, the last of them the round bit.
constexpr int kQuotientShift = Real::kSignificandBits + 1;

// x shifted right by count places, any count from 0 up; when a set bit falls out, the lowest bit
// of the result is set, so a later subtraction still sees that something was there.
WideUnsigned ShiftRightJam(WideUnsigned x, int count) {
  if (count >= 128) return x != 0 ? 1 : 0;
  const WideUnsigned lost = x & ((WideUnsigned{1} << count) - 1);
  return (x >> count) | (lost != 0 ? 1 : 0);
}

}  // namespace

Real operator+(Real a, Real b) {
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  Real::Parts large = a.Decompose();
  Real::Parts small = b.Decompose();
  if (std::tie(large.exponent, large.significand) < std::tie(small.exponent, small.significand)) {
    std::swap(large, small);
  }
  const WideUnsigned largeBits = WideUnsigned{large.significand} << kAdditionGuardBits;
  const WideUnsigned smallBits = ShiftRightJam(
      WideUnsigned{small.significand} << kAdditionGuardBits, large.exponent - small.exponent);
  // The larger magnitude goes first, so a difference is never negative; it is 0 only for x - x.
  const WideUnsigned magnitude =
      large.negative == small.negative ? largeBits + smallBits : largeBits - smallBits;
  return RoundToReal(large.negative, magnitude, large.exponent - kAdditionGuardBits).value;
}

Real operator-(Real a, Real b) {
  return a + -b;
}

Real operator*(Real a, Real b) {
  if (a.IsZero() || b.IsZero()) return Real{};
  const Real::Parts x = a.Decompose();
  const Real::Parts y = b.Decompose();
  return RoundToReal(x.negative != y.negative, WideUnsigned{x.significand} * y.significand,
                     x.exponent + y.exponent)
      .value;
}

Real operator/(Real a, Real b) {
  if (b.IsZero()) return a.IsZero() ? Real{} : Real::Largest(a.IsNegative());
  if (a.IsZero()) return Real{};
  const Real::Parts x = a.Decompose();
  const Real::Parts y = b.Decompose();
  // The remainder is dropped: with ties away from zero the round bit alone decides.
  const WideUnsigned quotient = (WideUnsigned{x.significand} << kQuotientShift) / y.significand;
  return RoundToReal(x.negative != y.negative, quotient, x.exponent - y.exponent - kQuotientShift)
      .value;
}

Real RealFromInteger(WideInt n) {
  const bool negative = n < 0;
  // Negated as unsigned, so that -2^127 has a magnitude too.
  const auto bits = static_cast<WideUnsigned>(n);
  return RoundToReal(negative, negative ? WideUnsigned{0} - bits : bits, 0).value;
}
