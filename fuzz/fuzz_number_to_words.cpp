// NumberToWords and SpellNumber on arbitrary values of the real type, in every style.
//
// Input: bytes 0 to 5 the value (missing bytes are 0); byte 6: bit 0 sets HundredsStyle; bits 1,
// 2 and 3 ask SpellNumber for the modern, money and joined styles, and bit 4 for its default
// style; without bits 1 to 4 the words come from NumberToWords.
//
// Properties: the words are those the rule set gives, word by word, for the whole part of the
// exact value (or the amount rounded to whole haléře, half away from zero), with "mínus" for a
// negative value not said as 0, and "Sorry!" from the limit of the style on (10^9 in the DOS
// spelling, 10^12 today, 10^12 crowns for an amount after rounding); the hundreds style exactly
// for NumberToWords with HundredsStyle set; at most 98 bytes for the DOS spelling and 163 for any
// other.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "request/number_to_words.h"
#include "tests/support/czech_text.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/rule_words.h"
#include "tests/support/text_of.h"

namespace {

constexpr std::size_t kLongestDosWords = 98;
constexpr std::size_t kLongestWords = 163;

struct Case {
  Real value;
  bool throughSpellNumber;
  SpellingStyle style;
  std::string words;
  std::string detail;
};

// The words of the real type stop at 10^12 units in every spelling.
constexpr unsigned long kRealWordsLimit = 1'000'000'000'000;

std::string Expected(const Case& c) {
  const mpq_class exact = ExactValue(c.value);
  const bool negative = exact < 0;
  const RuleStyle style{.spelling = c.style.spelling,
                        .joined = c.style.joined,
                        .hundreds = !c.throughSpellNumber && HundredsStyle};
  const mpz_class magnitude =
      c.style.money ? mpz_class(abs(exact) * 100 + mpq_class(1, 2)) : mpz_class(abs(exact));
  const mpz_class limit = mpz_class(kRealWordsLimit) * (c.style.money ? 100 : 1);
  if (magnitude >= limit) return "Sorry!";
  const std::optional<std::string> words =
      c.style.money ? RuleMoneyWords(negative, magnitude.get_ui(), style,
                                     {.currency = c.style.money->currency,
                                      .fullName = c.style.money->fullName,
                                      .fraction = c.style.money->fraction})
                    : RuleNumberWords(negative, magnitude.get_ui(), style);
  return words ? KamenickyBytes(*words) : "Sorry!";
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
          .money = (options & 4) != 0 ? std::optional(MoneyWording{}) : std::nullopt},
         {},
         {}};
  const CountedString<255> result =
      c.throughSpellNumber ? SpellNumber(c.value, c.style) : NumberToWords(c.value);
  c.words = TextOf(result);
  c.detail = "value " + HexBytes(c.value) + ", options " + std::to_string(options) + ", words " +
             Printable(c.words);

  RequireProperty(c.words.size() <= kLongestWords, "at most 163 bytes", c.detail);
  RequireProperty(c.style.spelling == Spelling::kToday || c.words.size() <= kLongestDosWords,
                  "at most 98 bytes in the DOS spelling", c.detail);
  RequireProperty(c.words == Expected(c), "the words of the rule set", c.detail);
  return 0;
}
