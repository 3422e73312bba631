#include "tests/differential/mpfr_real.h"

#include <gmpxx.h>

#include <cstdint>

#include "tests/support/real_parts.h"

namespace {

// Wide enough for any exact product or quotient of two values (within 2^-500 .. 2^500).
constexpr mpfr_exp_t kWideExponentLimit = 4000;

}  // namespace

Mpfr40::Mpfr40() {
  mpfr_set_emin(-kWideExponentLimit);
  mpfr_set_emax(kWideExponentLimit);
  mpfr_init2(value_, kSignificandBits);
}

Mpfr40::~Mpfr40() {
  mpfr_clear(value_);
}

void Mpfr40::Set(Real x) {
  const RealFields bits = FieldsOf(x);
  if (bits.exponent == 0) {
    mpfr_set_zero(value_, 1);
    return;
  }
  mpfr_set_ui_2exp(value_, static_cast<unsigned long>(kHiddenBit | bits.fraction),
                   bits.exponent - kUnitExponent, MPFR_RNDN);
  if (bits.negative) mpfr_neg(value_, value_, MPFR_RNDN);
}

TypeValue TypeValueOf(const Mpfr40& rounded) {
  if (mpfr_zero_p(rounded.get())) return {};
  const bool negative = mpfr_signbit(rounded.get()) != 0;
  // At 40 bits of precision MPFR gives the significand as a 40-bit integer, the top bit set.
  mpz_class significand;
  const mpfr_exp_t power = mpfr_get_z_2exp(significand.get_mpz_t(), rounded.get());
  significand = abs(significand);
  const mpfr_exp_t exponent = power + kUnitExponent;
  if (exponent < 1) return {};
  if (exponent > kLargestExponent) return {LargestReal(negative), true};
  const std::uint64_t fraction = significand.get_ui() & kFractionMask;
  return {RealFromFields(negative, static_cast<int>(exponent), fraction), false};
}
