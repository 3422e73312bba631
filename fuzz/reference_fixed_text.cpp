/*
 * Builds the fixed-point text with exact rational arithmetic: it finds the leading digit, picks
 * the one position to round at, and places the point in the resulting whole number of last-decimal
 * units.
 */
#include "fuzz/reference_fixed_text.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr long kSignificantDigits = 11;

mpq_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  return exponent < 0 ? mpq_class(mpz_class(1), power) : mpq_class(power);
}

// The position of the leading decimal digit: the L with 10^L <= magnitude < 10^(L+1).
long DecimalLeadingPosition(const mpq_class& magnitude) {
  // Climbs for magnitudes of 10 and more, descends for those below 1: 0.05 gives -2. Zero would
  // descend forever, so the caller must exclude it.
  long position = 0;
  while (magnitude >= PowerOfTen(position + 1)) ++position;
  while (magnitude < PowerOfTen(position)) --position;
  return position;
}

}  // namespace

std::string ReferenceFixedText(const RealBytes& x, int decimals) {
  const mpq_class magnitude = abs(ExactValueOf(x));
  // The value in units of the last decimal, rounded at the position chosen.
  mpz_class units = 0;
  if (magnitude != 0) {
    // With 2 decimals, 1234567890.126 leads at position 9, so rounding is at max(-2, 9 - 10) = -1
    // and the text is 1234567890.10.
    const long rounding =
        std::max<long>(-decimals, DecimalLeadingPosition(magnitude) - (kSignificantDigits - 1));
    // Adding a half and then truncating takes halfway cases up; the sign is added to the text
    // later.
    const mpq_class scaled = magnitude / PowerOfTen(rounding) + mpq_class(mpz_class(1), 2);
    const mpz_class rounded = scaled.get_num() / scaled.get_den();
    // The exponent is never negative, as rounding >= -decimals, so the numerator is the whole
    // power.
    units = rounded * PowerOfTen(rounding + decimals).get_num();
  }
  std::string digits = units.get_str();
  // Pads to at least one integer digit: 5 units with 2 decimals become "005" and then "0.05".
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
  std::string text = IsNegativeReal(x) ? "-" : "";
  text += digits.substr(0, integerLength);
  if (decimals > 0) {
    text += '.';
    text += digits.substr(integerLength);
  }
  return text;
}
