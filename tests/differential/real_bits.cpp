/*
 * Packs and unpacks the stored bytes by shifts; BitsOf reverses RealFromBits for exponents 1 to
 * 255.
 */
#include "tests/differential/real_bits.h"

#include <cstdio>

Real RealFromBits(bool negative, int exponent, std::uint64_t fraction) {
  Real::Bytes bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  }
  // Byte 5 has room for only the top seven fraction bits; bit 7 carries the sign, so -1 is "81 00
  // 00 00 00 80".
  bytes[5] = static_cast<std::uint8_t>((bytes[5] & 0x7F) | (negative ? 0x80 : 0));
  return Real::FromBytes(bytes);
}

RealBits BitsOf(Real x) {
  const Real::Bytes bytes = x.ToBytes();
  // Exponent 0 means the value 0 whatever the other bytes hold.
  if (bytes[0] == 0) return {};
  std::uint64_t fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  return {(bytes[5] & 0x80) != 0, bytes[0], fraction};
}

Real LargestReal(bool negative) {
  return RealFromBits(negative, kLargestExponent, kFractionMask);
}

std::string HexBytes(Real x) {
  std::string text;
  for (const std::uint8_t byte : x.ToBytes()) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    if (!text.empty()) text += ' ';
    text += digits;
  }
  return text;
}
