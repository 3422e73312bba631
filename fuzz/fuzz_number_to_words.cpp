// NumberToWords and SpellNumber on arbitrary values of the real type, in every style.
//
// Input: bytes 0 to 5 the value (missing bytes are 0); byte 6: bit 0 sets HundredsStyle; bits 1,
// 2 and 3 ask SpellNumber for the modern, money and joined styles, and bit 4 for its default
// style; without bits 1 to 4 the words come from NumberToWords.
//
// Properties: "Sorry!" alone exactly from the limit of the style on (10^9 in the DOS spelling,
// 10^12 today, 10^12 crowns for an amount after rounding); otherwise words of the fixed set,
// single blanks between them and none at either end, in the grammar that the reader of the
// spelling checks, naming the whole part of the value (or the amount rounded to whole haléře,
// half away from zero, from the exact value), with "mínus" exactly for a negative value whose
// words are not those of 0; the joined words are the same words without the blanks inside each
// numeral; the hundreds style exactly for NumberToWords with HundredsStyle set and 1100 to 1999
// after the millions; at most 98 bytes for the DOS spelling and 163 for any other.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/czech_modern_reader.h"
#include "fuzz/czech_number_reader.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/joined_words.h"
#include "fuzz/property_check.h"
#include "numwords/number_to_words.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/text_of.h"

namespace {

constexpr std::size_t kLongestDosWords = 98;
constexpr std::size_t kLongestWords = 163;
const mpz_class kBillion = 1000000000;
const mpz_class kTrillion = mpz_class(1000000) * 1000000;

struct Case {
  Real value;
  bool throughSpellNumber;
  SpellingStyle style;
  std::string words;
  std::string detail;
};

mpz_class WholeMagnitude(Real value) {
  return mpz_class(abs(ExactValue(value)));
}

// The magnitude in haléře, rounded half away from zero.
mpz_class MagnitudeInHalers(Real value) {
  const mpq_class halfUp = abs(ExactValue(value)) * 100 + mpq_class(1, 2);
  return mpz_class(halfUp);
}

std::string Readable(const Case& c) {
  return c.style.joined ? SplitJoinedWords(c.words, c.style.spelling == Spelling::kToday
                                                        ? JoinedSpelling::kModern
                                                        : JoinedSpelling::kDos)
                        : c.words;
}

void CheckSign(const Case& c, bool negativeRead, bool zero) {
  RequireProperty(negativeRead == (ExactValue(c.value) < 0 && !zero),
                  "\"mínus\" exactly for a negative value that is not said as 0", c.detail);
}

void CheckDosWords(const Case& c) {
  const mpz_class whole = WholeMagnitude(c.value);
  RequireProperty(c.words.size() <= kLongestDosWords, "at most 98 bytes", c.detail);
  RequireProperty((c.words == "Sorry!") == (whole >= kBillion), "\"Sorry!\" exactly from 10^9 on",
                  c.detail);
  if (whole >= kBillion) return;
  const CzechReading reading = ReadCzechNumber(Readable(c));
  RequireProperty(reading.fault.empty(), "well-formed Czech number words",
                  c.detail + ": " + reading.fault);
  RequireProperty(reading.number.value == whole.get_ui(), "the words name the whole part",
                  c.detail + " read as " + std::to_string(reading.number.value));
  CheckSign(c, reading.number.negative, whole == 0);
  const std::uint64_t belowMillion = whole.get_ui() % 1000000;
  const bool saidAsHundreds =
      !c.throughSpellNumber && HundredsStyle && belowMillion >= 1100 && belowMillion < 2000;
  RequireProperty(reading.number.elevenToNineteenHundreds == saidAsHundreds,
                  "eleven to nineteen hundreds exactly in the hundreds style", c.detail);
}

void CheckModernWords(const Case& c) {
  const mpz_class whole = WholeMagnitude(c.value);
  RequireProperty((c.words == "Sorry!") == (whole >= kTrillion), "\"Sorry!\" exactly from 10^12 on",
                  c.detail);
  if (whole >= kTrillion) return;
  const ModernReading reading = ReadModernNumber(Readable(c));
  RequireProperty(reading.fault.empty(), "well-formed modern number words",
                  c.detail + ": " + reading.fault);
  RequireProperty(reading.number.whole == whole.get_ui(), "the words name the whole part",
                  c.detail + " read as " + std::to_string(reading.number.whole));
  CheckSign(c, reading.number.negative, whole == 0);
}

void CheckAmount(const Case& c) {
  const mpz_class halers = MagnitudeInHalers(c.value);
  const bool beyond = halers >= kTrillion * 100;
  RequireProperty((c.words == "Sorry!") == beyond, "\"Sorry!\" exactly from 10^12 crowns on",
                  c.detail);
  if (beyond) return;
  const ModernReading reading = ReadModernAmount(Readable(c));
  RequireProperty(reading.fault.empty(), "well-formed words of an amount",
                  c.detail + ": " + reading.fault);
  const mpz_class read =
      mpz_class(std::to_string(reading.number.whole)) * 100 + reading.number.halers;
  RequireProperty(read == halers, "the words name the amount in whole haléře",
                  c.detail + " read as " + read.get_str() + " haléře");
  CheckSign(c, reading.number.negative, halers == 0);
}

// The joined words, with the blanks put back between their words, are the words apart.
void CheckJoined(const Case& c) {
  SpellingStyle apart = c.style;
  apart.joined = false;
  RequireProperty(Readable(c) == TextOf(SpellNumber(c.value, apart)),
                  "the joined words are the words apart without blanks", c.detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Real::Bytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  const std::uint8_t options = size > 6 ? data[6] : 0;
  HundredsStyle = (options & 1) != 0;
  Case c{Real::FromBytes(bytes),
         (options & 0x1E) != 0,
         {.spelling = (options & 6) != 0 ? Spelling::kToday : Spelling::kDos,
          .joined = (options & 8) != 0,
          .money = (options & 4) != 0 ? std::optional(Currency::kCzk) : std::nullopt},
         {},
         {}};
  const CountedString<255> result =
      c.throughSpellNumber ? SpellNumber(c.value, c.style) : NumberToWords(c.value);
  c.words = TextOf(result);
  c.detail = "value " + HexBytes(c.value) + ", options " + std::to_string(options) + ", words " +
             Printable(c.words);

  RequireProperty(c.words.size() <= kLongestWords, "at most 163 bytes", c.detail);
  if (c.style.money) {
    CheckAmount(c);
  } else if (c.style.spelling == Spelling::kToday) {
    CheckModernWords(c);
  } else {
    CheckDosWords(c);
  }
  if (c.style.joined) CheckJoined(c);
  return 0;
}
