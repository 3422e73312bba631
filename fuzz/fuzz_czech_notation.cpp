// ReadCzechNotation on arbitrary texts, in each 8-bit alphabet.
//
// Properties: it never crashes; a text it accepts gives the same value when its canonical text is
// read again; a refusal lies within the text, and a text cut after the character refused is
// refused at the same place when it is read the same way (as UTF-8 or not); a number too large is
// one already when cut after the digit that makes it so; a valid UTF-8 text reads the same in
// every alphabet; and a text the DOS reader reads, with a digit before its exponent, gives the
// exact value that rounds to the DOS reader's value (a point without digits is 0 to the DOS
// reader alone).
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "base/counted_string.h"
#include "core/czech_notation.h"
#include "core/exact_decimal.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "fuzz/utf8_decoding.h"
#include "request/dos_number.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"

namespace {

bool IsUtf8(std::span<const std::uint8_t> text) {
  return DecodeUtf8({reinterpret_cast<const char*>(text.data()), text.size()}).has_value();
}

constexpr NotationBytes kAlphabets[] = {kCp437NotationBytes, kKamenickyNotationBytes,
                                        kLatin2NotationBytes, kWindowsCzNotationBytes};

std::string Shown(const NotationReading& reading) {
  if (reading.tooLarge) return "too large at " + std::to_string(reading.refusedAt);
  if (!reading.value) return "refused at " + std::to_string(reading.refusedAt);
  return std::string(CanonicalText(*reading.value).View());
}

std::string Shown(const std::optional<Real>& value) {
  return value ? HexBytes(*value) : "no value";
}

void CheckReading(std::span<const std::uint8_t> text, const NotationBytes& bytes,
                  const NotationReading& reading) {
  const std::string detail = "text " + Printable(text) + "\nreading " + Shown(reading);
  if (reading.value) {
    const NotationReading again = ReadCzechNotation(CanonicalText(*reading.value).View(), bytes);
    RequireProperty(again.value == reading.value, "the canonical text reads as the same value",
                    detail + "\nread again " + Shown(again));
    return;
  }
  if (reading.tooLarge) {
    RequireProperty(reading.refusedAt < text.size(), "the digit too many lies within the text",
                    detail);
    const NotationReading cutReading = ReadCzechNotation(text.first(reading.refusedAt + 1), bytes);
    RequireProperty(cutReading.tooLarge && cutReading.refusedAt == reading.refusedAt,
                    "a number is too large from the digit that makes it so",
                    detail + "\ncut: " + Shown(cutReading));
    return;
  }
  RequireProperty(reading.refusedAt <= text.size(), "a refusal lies within the text", detail);
  if (reading.refusedAt == text.size()) return;
  // The text up to the end of the character refused.
  std::size_t cut = reading.refusedAt + 1;
  while (cut < text.size() && (text[cut] & 0xC0) == 0x80) ++cut;
  const std::span<const std::uint8_t> shorter = text.first(cut);
  if (IsUtf8(shorter) != IsUtf8(text)) return;
  const NotationReading cutReading = ReadCzechNotation(shorter, bytes);
  RequireProperty(!cutReading.value && cutReading.refusedAt == reading.refusedAt,
                  "what follows the character refused does not matter",
                  detail + "\ncut to " + std::to_string(cut) + ": " + Shown(cutReading));
}

// A digit before the first E or e, where an exponent would begin.
bool DigitBeforeExponent(std::span<const std::uint8_t> text) {
  for (const std::uint8_t byte : text) {
    if (byte == 'e' || byte == 'E') return false;
    if (byte >= '0' && byte <= '9') return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> text(data, size);
  const bool utf8 = IsUtf8(text);
  const NotationReading first = ReadCzechNotation(text, kAlphabets[0]);
  for (const NotationBytes& bytes : kAlphabets) {
    const NotationReading reading = ReadCzechNotation(text, bytes);
    CheckReading(text, bytes, reading);
    if (utf8) {
      RequireProperty(Shown(reading) == Shown(first), "UTF-8 reads the same in every alphabet",
                      "text " + Printable(text) + "\nreading " + Shown(reading) + "\nin CP 437 " +
                          Shown(first));
    }
  }

  if (size <= 255) {
    CountedString<255> line;
    line.Append(text);
    const std::optional<Real> dos = ReadNumber(line);
    if (dos && DigitBeforeExponent(text)) {
      const std::optional<Real> rounded = first.value ? RoundedToReal(*first.value) : std::nullopt;
      RequireProperty(first.value && Shown(rounded) == Shown(dos),
                      "a DOS number is read exactly as the DOS reader reads it",
                      "text " + Printable(text) + "\nreading " + Shown(first) + "\nrounded " +
                          Shown(rounded) + "\nDOS     " + Shown(dos));
    }
  }
  return 0;
}
