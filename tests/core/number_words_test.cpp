// The speller's pieces against the rule set, said word by word, in every style and encoding:
// every group, every count before every group word and noun, the hundreds style, the limits.
#include "core/number_words.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console_alphabet/upper_half_characters.h"
#include "core/word_pieces.h"
#include "tests/support/czech_text.h"
#include "tests/support/rule_words.h"

namespace {

std::vector<WordStyle> EveryStyle() {
  std::vector<WordStyle> styles;
  for (const Spelling spelling : {Spelling::kDos, Spelling::kToday, Spelling::kTodayWithOne}) {
    for (const bool joined : {false, true}) {
      for (const WordEncoding encoding :
           {WordEncoding::kKamenicky, WordEncoding::kUtf8, WordEncoding::kAscii,
            WordEncoding::kCp437, WordEncoding::kLatin2, WordEncoding::kWindowsCz}) {
        for (const bool capital : {false, true}) {
          styles.push_back(
              {.spelling = spelling, .joined = joined, .encoding = encoding, .capital = capital});
        }
      }
    }
  }
  return styles;
}

// Kamenický and UTF-8 are tested in full; the other 8-bit encodings, which differ from Kamenický
// in their letters alone, and the capital letter, which changes the first letter alone, at every
// `Stride`-th case of a long run.
std::uint64_t Stride(const WordStyle& style) {
  const bool main =
      style.encoding == WordEncoding::kKamenicky || style.encoding == WordEncoding::kUtf8;
  return main && !style.capital ? 1 : 11;
}

std::string StyleName(const WordStyle& style) {
  const char* spellings[] = {"DOS", "today", "today with one"};
  return std::string(spellings[static_cast<std::size_t>(style.spelling)]) +
         (style.joined ? " joined" : "") + " encoding " +
         std::to_string(static_cast<int>(style.encoding)) + (style.hundreds ? " hundreds" : "") +
         (style.capital ? " capital" : "");
}

RuleStyle RuleStyleOf(const WordStyle& style) {
  return {.spelling = style.spelling,
          .joined = style.joined,
          .hundreds = style.hundreds,
          .capital = style.capital};
}

// The alphabet of the test texts for each 8-bit encoding of the words.
TestAlphabet AlphabetOf(WordEncoding encoding) {
  switch (encoding) {
    case WordEncoding::kAscii:
      return TestAlphabet::kAscii;
    case WordEncoding::kCp437:
      return TestAlphabet::kCp437;
    case WordEncoding::kLatin2:
      return TestAlphabet::kLatin2;
    case WordEncoding::kWindowsCz:
      return TestAlphabet::kWindowsCz;
    default:
      return TestAlphabet::kKamenicky;
  }
}

std::optional<std::string> Encoded(const std::optional<std::string>& utf8, const WordStyle& style) {
  if (!utf8 || style.encoding == WordEncoding::kUtf8) return utf8;
  return CzechText(*utf8, AlphabetOf(style.encoding));
}

// The bytes a writer wrote, or nothing when it had no words. The words and the bytes copies may
// write past them stay within the room, and for `units` below 10^12 within the room of those.
template <typename Write>
std::optional<std::string> Written(std::uint64_t units, Write write) {
  std::array<std::uint8_t, kWordsRoom> room{};
  const std::size_t length = write(room.data());
  if (length == kPastTheLimit) return std::nullopt;
  EXPECT_LE(length + sizeof(WordPiece), units < kTrillion ? kWordsRoomBelowTrillion : kWordsRoom);
  return std::string(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(length));
}

void ExpectNumber(bool negative, std::uint64_t magnitude, const WordStyle& style) {
  const std::optional<std::string> words = Written(magnitude, [&](std::uint8_t* out) {
    return WriteNumberWords(out, negative, magnitude, style);
  });
  EXPECT_EQ(words, Encoded(RuleNumberWords(negative, magnitude, RuleStyleOf(style)), style))
      << (negative ? "-" : "") << magnitude << " in " << StyleName(style);
}

// The wordings of an amount: the crowns, their full name, the euro, and the hundredths as a
// fraction.
const MoneyWording kWordings[] = {
    {},
    {.fullName = true},
    {.currency = Currency::kEur},
    {.fraction = true},
    {.currency = Currency::kEur, .fullName = true, .fraction = true},
};

void ExpectMoney(bool negative, WideUnsigned hundredths, const WordStyle& style,
                 const MoneyWording& wording = {}) {
  const MoneyMagnitude magnitude{static_cast<std::uint64_t>(hundredths / kHundredthsPerUnit),
                                 static_cast<std::uint32_t>(hundredths % kHundredthsPerUnit)};
  const std::optional<std::string> words = Written(magnitude.units, [&](std::uint8_t* out) {
    return WriteMoneyWords(out, negative, magnitude, style, wording);
  });
  const std::optional<std::string> rule = RuleMoneyWords(
      negative, hundredths, RuleStyleOf(style),
      {.currency = wording.currency, .fullName = wording.fullName, .fraction = wording.fraction});
  EXPECT_EQ(words, Encoded(rule, style))
      << (negative ? "-" : "") << magnitude.units << " units " << magnitude.hundredths
      << " hundredths in " << StyleName(style);
}

TEST(NumberWordsTest, SaysEveryGroupAsTheRulesDo) {
  for (const WordStyle& style : EveryStyle()) {
    for (std::uint64_t n = 0; n < 1000; ++n) {
      ExpectNumber(false, n, style);
      ExpectNumber(true, n, style);
    }
  }
}

TEST(NumberWordsTest, AgreesEveryCountWithEveryGroupWord) {
  for (const WordStyle& style : EveryStyle()) {
    for (std::uint64_t count = 1; count < 1000; count += Stride(style)) {
      for (const std::uint64_t n :
           {count * 1000, count * 1000 + 1, count * 1'000'000, count * 1'000'000 + 1000,
            count * 1'000'000 + 2001, count * 1'000'000'000, count * 1'000'000'000 + 1000,
            count * 1'000'000'000 + 1234, count * 1'000'000'000 + 1'000'000,
            count * 1'000'000'000 + 1'001'000, count * 1'001'001'001}) {
        ExpectNumber(false, n, style);
      }
      constexpr std::uint64_t kTrillions = 1'000'000'000'000;
      constexpr std::uint64_t kQuadrillions = 1000 * kTrillions;
      for (const std::uint64_t n :
           {count * kTrillions, count * kTrillions + 1, count * kTrillions + 1'000'000'000,
            count * kTrillions + 2'000'000, count * kQuadrillions, count * kQuadrillions + 1,
            count * kQuadrillions + kTrillions, count * kQuadrillions + 2'000'000'000,
            count * 1'001'001'001'001'001}) {
        ExpectNumber(false, n, style);
        ExpectNumber(true, n, style);
      }
    }
  }
}

TEST(NumberWordsTest, SaysElevenToNineteenHundredsInTheHundredsStyle) {
  for (const bool joined : {false, true}) {
    for (const WordEncoding encoding : {WordEncoding::kKamenicky, WordEncoding::kUtf8}) {
      const WordStyle style{.joined = joined, .encoding = encoding, .hundreds = true};
      for (std::uint64_t n = 900; n < 2200; ++n) {
        ExpectNumber(false, n, style);
        ExpectNumber(true, 3'000'000 + n, style);
        ExpectNumber(false, 11'000 + n, style);
      }
    }
  }
}

TEST(NumberWordsTest, SaysRandomNumbersAsTheRulesDo) {
  std::mt19937_64 random(20261225);
  for (const WordStyle& style : EveryStyle()) {
    const std::uint64_t limit = kSpellings[static_cast<std::size_t>(style.spelling)].limit;
    std::uniform_int_distribution<std::uint64_t> below(0, limit - 1);
    for (std::uint64_t i = 0; i < 20000; i += Stride(style)) {
      ExpectNumber(i % 2 == 0, below(random), style);
    }
  }
}

TEST(NumberWordsTest, HasNoWordsFromTheSpellingsLimitOn) {
  for (const WordStyle& style : EveryStyle()) {
    const std::uint64_t limit = kSpellings[static_cast<std::size_t>(style.spelling)].limit;
    for (const std::uint64_t n : {limit - 1, limit, limit + 1, std::uint64_t{UINT64_MAX}}) {
      ExpectNumber(false, n, style);
      ExpectNumber(true, n, style);
    }
  }
  EXPECT_EQ(RuleNumberWords(false, 999'999'999, {}).has_value(), true);
  EXPECT_EQ(RuleNumberWords(false, 1'000'000'000, {}), std::nullopt);
  EXPECT_EQ(
      RuleNumberWords(false, 999'999'999'999'999'999, {.spelling = Spelling::kToday}).has_value(),
      true);
  EXPECT_EQ(RuleNumberWords(false, 1'000'000'000'000'000'000, {.spelling = Spelling::kToday}),
            std::nullopt);
}

TEST(MoneyWordsTest, SaysEveryAmountBelowAThousandAsTheRulesDo) {
  for (const WordStyle& style : EveryStyle()) {
    if (style.spelling == Spelling::kDos) continue;
    for (const MoneyWording& wording : kWordings) {
      for (std::uint64_t hundredths = 0; hundredths < 100'000; hundredths += Stride(style)) {
        ExpectMoney(hundredths % 7 == 0, hundredths, style, wording);
      }
    }
  }
}

// The largest units today's words say: 10^18 - 1.
constexpr std::uint64_t kLargestUnits = 999'999'999'999'999'999;

TEST(MoneyWordsTest, AgreesTheNounsAfterGroupWordsAndRandomAmounts) {
  std::mt19937_64 random(1225);
  std::uniform_int_distribution<std::uint64_t> below(0, 100'000'000'000'000 - 1);
  for (const WordStyle& style : EveryStyle()) {
    if (style.spelling == Spelling::kDos) continue;
    for (std::uint64_t count = 1; count < 1000; count += Stride(style)) {
      for (const std::uint64_t units :
           {count * 1000, count * 1'000'000, count * 1'000'000'000, count * 1'000'000'000 + 1,
            count * 1'001'000, count * 1'000'000'000'000, count * 1'000'000'000'000'000,
            count * 1'000'000'000'000'000 + 1}) {
        for (const MoneyWording& wording : kWordings) {
          ExpectMoney(false, WideUnsigned{units} * 100, style, wording);
          ExpectMoney(true, WideUnsigned{units} * 100 + count % 100, style, wording);
        }
      }
    }
    std::uniform_int_distribution<std::uint64_t> unitsBelowLimit(0, kLargestUnits);
    for (std::uint64_t i = 0; i < 20000; i += Stride(style)) {
      ExpectMoney(false, below(random), style);
      ExpectMoney(i % 2 == 0, WideUnsigned{unitsBelowLimit(random)} * 100 + i % 100, style,
                  kWordings[i % std::size(kWordings)]);
    }
    for (const WideUnsigned hundredths :
         {WideUnsigned{99'999'999'999'999}, WideUnsigned{100'000'000'000'000},
          WideUnsigned{UINT64_MAX}, WideUnsigned{kLargestUnits} * 100 + 99,
          WideUnsigned{kLargestUnits + 1} * 100}) {
      ExpectMoney(false, hundredths, style);
    }
  }
}

// The rule set's words in a few plain cases, written by hand, so that the reference itself is
// pinned down and not only checked against the pieces built from the same rules.
TEST(RuleWordsTest, SaysTheHandWrittenCases) {
  const RuleStyle dos{};
  const RuleStyle today{.spelling = Spelling::kToday};
  EXPECT_EQ(RuleNumberWords(false, 101'000, dos), "jedno sto jeden tisíc");
  EXPECT_EQ(RuleNumberWords(true, 2'234, dos), "mínus dva tisíce dvěstě třicet čtyři");
  EXPECT_EQ(RuleNumberWords(false, 1'234, {.hundreds = true}), "dvanáctset třicet čtyři");
  EXPECT_EQ(RuleNumberWords(false, 21'000'000, {.joined = true}), "dvacetjedenmilión");
  EXPECT_EQ(RuleNumberWords(false, 1'001'000, today), "milion jeden tisíc");
  EXPECT_EQ(RuleNumberWords(false, 1'000'001'000, today), "miliarda jeden tisíc");
  EXPECT_EQ(RuleNumberWords(false, 22'000'000'200, today), "dvacet dvě miliardy dvě stě");
  EXPECT_EQ(RuleMoneyWords(false, 2'100'050, today), "dvacet jeden tisíc korun padesát haléřů");
  EXPECT_EQ(RuleMoneyWords(false, 2'150, {.spelling = Spelling::kToday, .joined = true}),
            "dvacetjedna koruna padesát haléřů");
  EXPECT_EQ(RuleMoneyWords(true, 0, today), "nula korun");
  const RuleWording euro{.currency = Currency::kEur};
  EXPECT_EQ(RuleMoneyWords(false, 2'100, today, euro), "dvacet jedno euro");
  EXPECT_EQ(RuleMoneyWords(false, 2'221, today, euro), "dvacet dvě eura dvacet jeden cent");
  EXPECT_EQ(RuleMoneyWords(false, 200'000'000, today, euro), "dva miliony eur");
  EXPECT_EQ(RuleMoneyWords(false, 100'000, today, {.fullName = true}), "tisíc korun českých");
  EXPECT_EQ(RuleMoneyWords(false, 56, today, {.fraction = true}), "nula korun 56/100");
  EXPECT_EQ(RuleMoneyWords(true, 123'400, {.spelling = Spelling::kToday, .capital = true},
                           {.fraction = true}),
            "Minus tisíc dvě stě třicet čtyři koruny 00/100");
  EXPECT_EQ(RuleNumberWords(false, 4, {.capital = true}), "Čtyři");
  EXPECT_EQ(RuleNumberWords(false, 1'000'000'000'000, today), "bilion");
  EXPECT_EQ(RuleNumberWords(false, 2'000'000'000'000, today), "dva biliony");
  EXPECT_EQ(RuleNumberWords(false, 25'000'000'000'000, today), "dvacet pět bilionů");
  EXPECT_EQ(RuleNumberWords(false, 21'000'000'000'000'000, today), "dvacet jedna biliarda");
  EXPECT_EQ(RuleNumberWords(false, 1'001'000'000'000'000, today), "biliarda jeden bilion");
  EXPECT_EQ(RuleNumberWords(false, 5'000'000'000'000'000, today), "pět biliard");
  EXPECT_EQ(RuleMoneyWords(false, 200'000'000'000'050, today), "dva biliony korun padesát haléřů");
  EXPECT_EQ(RuleNumberWords(false, 1'000'000'000'000, dos), std::nullopt);
  const RuleStyle withOne{.spelling = Spelling::kTodayWithOne};
  EXPECT_EQ(RuleNumberWords(false, 1'300'768, withOne),
            "jeden milion tři sta tisíc sedm set šedesát osm");
  EXPECT_EQ(RuleNumberWords(false, 2'168, withOne), "dva tisíce jedno sto šedesát osm");
  EXPECT_EQ(RuleNumberWords(false, 1'000'000'000, withOne), "jedna miliarda");
  EXPECT_EQ(RuleMoneyWords(false, 100'100, withOne), "jeden tisíc jedna koruna");
}

// The longest words of all, in every style: a negative amount of six groups of the longest words
// (čtyři sta čtyřicet čtyři before a group word of two to four), the crowns' full name and the
// longest hundredths. With the bytes a copy writes past them they fit the room.
TEST(MoneyWordsTest, TheLongestWordsFitTheRoom) {
  const WideUnsigned longest = WideUnsigned{444'444'444'444'444'444} * 100 + 44;
  const WideUnsigned longestBelowTrillion = WideUnsigned{444'444'444'444} * 100 + 44;
  for (const WordStyle& style : EveryStyle()) {
    if (style.spelling == Spelling::kDos) continue;
    for (const MoneyWording& wording : kWordings) {
      ExpectMoney(true, longest, style, wording);
      ExpectMoney(true, longestBelowTrillion, style, wording);
    }
  }
  const std::optional<std::string> words =
      RuleMoneyWords(true, longest, {.spelling = Spelling::kToday}, {.fullName = true});
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(words->size(), 276u);
}

// The letters the Kamenický pieces are built with are the alphabet's own.
TEST(WordPiecesTest, TakesTheLettersFromTheAlphabets) {
  // Each 8-bit byte of a letter is the alphabet's own, or where the alphabet has none the test
  // toolkit's letter without its accent (written from the code charts by hand).
  const UpperHalf* halves[] = {&kKamenickyUpperHalf, nullptr, &kCp437UpperHalf, &kLatin2UpperHalf,
                               &kWindowsCzUpperHalf};
  const TestAlphabet alphabets[] = {TestAlphabet::kKamenicky, TestAlphabet::kAscii,
                                    TestAlphabet::kCp437, TestAlphabet::kLatin2,
                                    TestAlphabet::kWindowsCz};
  for (const EightBitLetter& known : kEightBitLetters) {
    for (std::size_t column = 0; column < known.bytes.size(); ++column) {
      const std::uint8_t byte = known.bytes[column];
      if (byte >= 0x80) {
        ASSERT_NE(halves[column], nullptr);
        EXPECT_EQ((*halves[column])[byte - 0x80], known.letter) << "column " << column;
      }
      char32_t c = known.letter;
      std::string utf8;
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
      EXPECT_EQ(CzechText(utf8, alphabets[column]), std::string(1, static_cast<char>(byte)))
          << "column " << column;
    }
  }
}

}  // namespace
