/*
 * Writes a Real as fixed-point text from its exact rational value: the magnitude is rounded once
 * to a whole number of units, whose digits are then padded and split at the point.
 */
#include "tests/support/reference_fixed_text.h"

#include <algorithm>

#include "tests/support/exact_real.h"
#include "tests/support/real_parts.h"

namespace {

constexpr int kSignificantDigits = 11;

}  // namespace

std::string ReferenceFixedText(Real x, int decimals) {
  const mpq_class magnitude = abs(ExactValue(x));
  mpz_class units;  // the rounded magnitude in units of 10^-decimals
  if (magnitude != 0) {
    const int position = std::max(-decimals, DecimalExponent(magnitude) - (kSignificantDigits - 1));
    const mpq_class scaled = magnitude / ExactPowerOfTen(position) + mpq_class(1, 2);
    // Adding 1/2 and then flooring sends halves up, which is away from zero because the sign is
    // off.
    mpz_fdiv_q(units.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    units *= ExactPowerOfTen(position + decimals).get_num();
  }
  std::string digits = units.get_str();
  const auto needed = static_cast<std::size_t>(decimals + 1);
  // 1/8 at two decimals gives units 13, padded to 013 for "0.13".
  if (digits.size() < needed) digits.insert(0, needed - digits.size(), '0');
  const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
  std::string text = FieldsOf(x).negative ? "-" : "";
  text += digits.substr(0, point);
  if (decimals > 0) {
    text += '.';
    text += digits.substr(point);
  }
  return text;
}
