/*
 * Computes with GMP integers and rationals, so results are exact; a double serves only for the
 * first guess in DecimalExponent.
 */
#include "tests/differential/exact_value.h"

#include <cmath>

#include "tests/differential/real_bits.h"

mpq_class ExactValue(Real x) {
  const RealBits bits = BitsOf(x);
  if (bits.exponent == 0) return 0;
  mpq_class value(mpz_class(static_cast<unsigned long>(kHiddenBit | bits.fraction)));
  // The weight of the significand's last bit: for 1 the exponent byte is 129, power is 129 - 168 =
  // -39, and 2^39 / 2^39 = 1.
  const int power = bits.exponent - kUnitExponent;
  if (power >= 0) {
    mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(power));
  } else {
    mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(-power));
  }
  return bits.negative ? mpq_class(-value) : value;
}

mpq_class PowerOfTen(int power) {
  mpz_class whole;
  mpz_ui_pow_ui(whole.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
  if (power >= 0) return mpq_class(whole);
  // 1 over a power of ten is already in lowest terms, so it needs no canonicalize call.
  return mpq_class(mpz_class(1), whole);
}

// The two loops correct the guess in either direction: were it 2 for 1000, the second would raise
// it to 3.
int DecimalExponent(const mpq_class& magnitude) {
  // A double holds every magnitude of the type closely enough to start one step off at most.
  int power = static_cast<int>(std::floor(std::log10(magnitude.get_d())));
  while (PowerOfTen(power) > magnitude) --power;
  while (PowerOfTen(power + 1) <= magnitude) ++power;
  return power;
}

mpz_class LargestWholeValue() {
  mpz_class largest = (mpz_class(1) << kSignificandBits) - 1;
  return largest << (kLargestExponent - kUnitExponent);
}
