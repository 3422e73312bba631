#include "fuzz/utf8_decoding.h"

#include <array>
#include <cstddef>

namespace {

struct Lead {
  std::size_t length;  // 0 for a byte that starts no character
  char32_t bits;       // the bits of the code point the lead byte carries
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, byte};
  if ((byte & 0xE0) == 0xC0) return {2, static_cast<char32_t>(byte & 0x1F)};
  if ((byte & 0xF0) == 0xE0) return {3, static_cast<char32_t>(byte & 0x0F)};
  if ((byte & 0xF8) == 0xF0) return {4, static_cast<char32_t>(byte & 0x07)};
  return {0, 0};
}

// The smallest code point that needs each length, below which the form is overlong.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t value) {
  return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  std::size_t position = 0;
  while (position < text.size()) {
    const Lead lead = LeadOf(static_cast<unsigned char>(text[position]));
    if (lead.length == 0 || text.size() - position < lead.length) return std::nullopt;
    char32_t value = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
      const auto next = static_cast<unsigned char>(text[position + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      value = value << 6 | (next & 0x3F);
    }
    if (value < kSmallestOfLength[lead.length] || !IsScalarValue(value)) return std::nullopt;
    codePoints += value;
    position += lead.length;
  }
  return codePoints;
}
