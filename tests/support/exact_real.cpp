#include "tests/support/exact_real.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "tests/support/real_parts.h"

namespace {

constexpr int kLowestPower = -128;  // of the smallest magnitude, 2^-128
constexpr int kRangePower = 127;    // every magnitude lies below 2^127

// The k with 2^k <= magnitude < 2^(k+1), for a magnitude above 0.
int BinaryExponent(const mpq_class& magnitude) {
  int k = static_cast<int>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
          static_cast<int>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2));
  while (magnitude < ExactPowerOfTwo(k)) --k;
  while (magnitude >= ExactPowerOfTwo(k + 1)) ++k;
  return k;
}

enum class Rounding { kNearestAway, kDown, kUp };

// A positive magnitude as 40-bit significand * 2^(power - 39), rounded as asked; a carry into a
// 41st bit moves the power up.
struct Rounded {
  mpz_class significand;
  int power;
};

Rounded RoundMagnitude(const mpq_class& magnitude, Rounding rounding) {
  Rounded rounded{0, BinaryExponent(magnitude)};
  mpq_class scaled = magnitude / ExactPowerOfTwo(rounded.power - (kSignificandBits - 1));
  if (rounding == Rounding::kNearestAway) scaled += mpq_class(1, 2);
  if (rounding == Rounding::kUp) {
    mpz_cdiv_q(rounded.significand.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  } else {
    mpz_fdiv_q(rounded.significand.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  }
  if (rounded.significand == mpz_class(1) << kSignificandBits) {
    rounded.significand >>= 1;
    ++rounded.power;
  }
  return rounded;
}

Real RealOf(bool negative, const Rounded& rounded) {
  const mpz_class fraction = rounded.significand - kHiddenBit;
  return RealFromFields(negative, rounded.power + 129, fraction.get_ui());
}

}  // namespace

mpq_class ExactValue(Real x) {
  const RealFields fields = FieldsOf(x);
  if (fields.exponent == 0) return 0;
  const mpq_class value =
      mpq_class(mpz_class(static_cast<unsigned long>(kHiddenBit | fields.fraction))) *
      ExactPowerOfTwo(fields.exponent - kUnitExponent);
  return fields.negative ? mpq_class(-value) : value;
}

mpz_class ExactWhole(WideUnsigned n) {
  mpz_class whole(static_cast<unsigned long>(n >> 64));
  whole <<= 64;
  return whole + static_cast<unsigned long>(n & ~std::uint64_t{0});
}

mpq_class ExactPowerOfTen(int power) {
  mpz_class whole;
  mpz_ui_pow_ui(whole.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
  if (power >= 0) return mpq_class(whole);
  return mpq_class(mpz_class(1), whole);
}

mpq_class ExactPowerOfTwo(int power) {
  mpq_class result = 1;
  if (power >= 0) {
    mpq_mul_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<mp_bitcnt_t>(power));
  } else {
    mpq_div_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<mp_bitcnt_t>(-power));
  }
  return result;
}

int DecimalExponent(const mpq_class& magnitude) {
  // A double holds every magnitude of the type closely enough to start one step off at most.
  int power = static_cast<int>(std::floor(std::log10(magnitude.get_d())));
  while (ExactPowerOfTen(power) > magnitude) --power;
  while (ExactPowerOfTen(power + 1) <= magnitude) ++power;
  return power;
}

mpz_class LargestWholeValue() {
  const mpz_class largest = (mpz_class(1) << kSignificandBits) - 1;
  return largest << (kLargestExponent - kUnitExponent);
}

std::optional<Real> RoundedToReal(const mpq_class& q) {
  if (q == 0) return Real();
  const Rounded rounded = RoundMagnitude(abs(q), Rounding::kNearestAway);
  if (rounded.power < kLowestPower) return Real();
  if (rounded.power >= kRangePower) return std::nullopt;
  return RealOf(q < 0, rounded);
}

std::optional<Real> RoundedToReal(const ExactDecimal& value) {
  const std::int64_t lead = value.Exponent() + static_cast<std::int64_t>(value.Digits().size()) - 1;
  if (value.IsZero() || lead < -60) return Real();
  if (lead >= 40) return std::nullopt;
  mpz_class digits = 0;
  for (const std::uint8_t digit : value.Digits()) digits = digits * 10 + digit;
  if (value.Negative()) digits = -digits;
  return RoundedToReal(mpq_class(digits) * ExactPowerOfTen(static_cast<int>(value.Exponent())));
}

Real DecimalReal(std::int64_t mantissa, int scale) {
  const std::optional<Real> value =
      RoundedToReal(mpq_class(mpz_class(static_cast<long>(mantissa))) * ExactPowerOfTen(scale));
  if (!value) throw std::invalid_argument("DecimalReal: beyond the range of the type");
  return *value;
}

Real NeighbourOf(const mpq_class& q, Side side) {
  return RealOf(false, RoundMagnitude(q, side == Side::kBelow ? Rounding::kDown : Rounding::kUp));
}
