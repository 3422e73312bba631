#include "tests/support/real_parts.h"

#include <stdexcept>
#include <string>

Real RealFromFields(bool negative, int exponent, std::uint64_t fraction) {
  Real::Bytes bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  }
  bytes[5] = static_cast<std::uint8_t>((bytes[5] & 0x7F) | (negative ? 0x80 : 0));
  return Real::FromBytes(bytes);
}

Real RealFromParts(bool negative, WideUnsigned significand, int power) {
  if (significand == 0) throw std::invalid_argument("RealFromParts: a significand of 0");
  while ((significand & 1) == 0) {
    significand >>= 1;
    ++power;
  }
  const int width = BitLength(significand);
  const int exponent = power + width - 1 + kUnitExponent - (kSignificandBits - 1);
  if (width > kSignificandBits || exponent < 1 || exponent > kLargestExponent) {
    throw std::invalid_argument("RealFromParts: not a value of the type, 2^" +
                                std::to_string(power) + " times an odd number of " +
                                std::to_string(width) + " bits");
  }
  const auto normalized = static_cast<std::uint64_t>(significand << (kSignificandBits - width));
  return RealFromFields(negative, exponent, normalized & kFractionMask);
}

RealFields FieldsOf(Real x) {
  const Real::Bytes bytes = x.ToBytes();
  if (bytes[0] == 0) return {};
  std::uint64_t fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  return {(bytes[5] & 0x80) != 0, bytes[0], fraction};
}

Real SmallestReal(bool negative) {
  return RealFromFields(negative, 1, 0);
}

Real LargestReal(bool negative) {
  return RealFromFields(negative, kLargestExponent, kFractionMask);
}
