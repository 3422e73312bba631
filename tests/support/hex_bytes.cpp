#include "tests/support/hex_bytes.h"

std::string HexBytes(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (const std::uint8_t byte : bytes) {
    if (!hex.empty()) hex += ' ';
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

std::string HexBytes(std::string_view bytes) {
  return HexBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string HexBytes(Real x) {
  const Real::Bytes bytes = x.ToBytes();
  return HexBytes(std::span<const std::uint8_t>(bytes));
}
