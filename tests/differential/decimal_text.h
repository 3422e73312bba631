#pragma once

#include <random>
#include <string>

// A decimal number as the input syntax sees it: its mantissa digits, read as one whole number,
// times 10^scale, with a sign.
struct DecimalNumber {
  bool negative = false;
  std::string digits;  // one or more decimal digits
  int scale = 0;
};

// One of the many texts within the input syntax that spell `number`: leading blanks or none; "-"
// for a negative number, "+" or nothing otherwise; the digits split into integer and fraction
// digits, with leading zeros where the fraction needs more digits than there are; an exponent
// from -63 to +63 in decimal or in "$" hexadecimal, possibly with leading zeros, or none when
// the fraction digits alone give the scale. The scale is at most 63.
std::string SpellDecimal(const DecimalNumber& number, std::mt19937_64& random);
