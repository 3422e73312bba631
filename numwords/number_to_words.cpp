#include "numwords/number_to_words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/real_arithmetic.h"
#include "runtime/real_decimal.h"

bool HundredsStyle = false;

namespace {

using Text = CountedString<255>;

// The fixed pieces of text. Each blank belongs to its piece: the pieces for million, thousand and
// one hundred begin with one, the hundreds endings join their word directly (dvěstě, pětset), and
// every piece that more words can follow ends with one.
constexpr std::string_view kMinus = "m\xA1nus ";  // mínus
constexpr std::string_view kSorry = "Sorry!";
constexpr std::string_view kHundredOne = " sto ";
constexpr std::string_view kHundredsTwo = "st\x88 ";  // stě
constexpr std::string_view kHundredsFew = "sta ";
constexpr std::string_view kHundredsMany = "set ";
constexpr std::string_view kWordGap = " ";

// The forms of the word for a group (million, thousand): after a count ending in 1, after one
// ending in 2, 3 or 4, and after every other count.
struct GroupWords {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

constexpr GroupWords kMillionWords = {
    " mili\xA2n ",      // milión
    " mili\xA2ny ",     // milióny
    " mili\xA2n\x96 ",  // miliónů
};
// clang-format off
constexpr GroupWords kThousandWords = {
    " tis\xA1" "c ",   // tisíc
    " tis\xA1" "ce ",  // tisíce
    " tis\xA1" "c ",   // tisíc
};
// clang-format on

// 10^9, exact in the type.
constexpr Real kBillion = *RealFromDecimal(1, 9);

constexpr std::uint8_t kSmallEWithCaron = 0x88;  // ě

constexpr void ReplaceLastByte(Text& text, std::uint8_t byte) {
  text[text.Length() - 1] = byte;
}

constexpr void TrimTrailingBlanks(Text& text) {
  while (!text.Empty() && text.Last() == ' ') text.Truncate(text.Length() - 1);
}

// Appends the hundreds, tens and units of n, from 1 to 999, or up to 1999 in the hundreds style,
// where 11 to 19 hundreds are one word (dvanáctset). A blank may follow the words.
constexpr void AppendHundredsTensUnits(Text& text, int n) {
  const int hundreds = n / 100;
  if (hundreds > 0) {
    text.Append(UnitWords[hundreds]);
    if (hundreds == 1) {
      ReplaceLastByte(text, 'o');  // jedno
      text.Append(kHundredOne);
    } else if (hundreds == 2) {
      ReplaceLastByte(text, kSmallEWithCaron);  // dvě
      text.Append(kHundredsTwo);
    } else if (hundreds <= 4) {
      text.Append(kHundredsFew);
    } else {
      text.Append(kHundredsMany);
    }
    n %= 100;
  }
  if (n >= 20) {
    text.Append(TensWords[n / 10]);
    if (n % 10 > 0) {
      text.Append(kWordGap);
      text.Append(UnitWords[n % 10]);
    }
  } else if (n > 0) {
    text.Append(UnitWords[n]);
  }
}

// The words for 0 to 999 as they stand for a count: no blank at either end, empty for 0. Built
// while compiling, so a number costs a few table look-ups. The longest words, such as jedno sto
// sedmdesát čtyři, have 25 bytes.
using CountWords = CountedString<31>;

constexpr std::array<CountWords, 1000> BuildWordsBelowThousand() {
  std::array<CountWords, 1000> table{};
  for (std::size_t n = 1; n < table.size(); ++n) {
    Text text;
    AppendHundredsTensUnits(text, static_cast<int>(n));
    TrimTrailingBlanks(text);
    table[n] = text;
  }
  return table;
}

constexpr std::array<CountWords, 1000> kWordsBelowThousand = BuildWordsBelowThousand();

// Appends a count of millions or thousands, 1 to 999, and the form of the group word it takes.
// The form follows the count's last digit and the last byte of its words: the words of a count
// ending in 1 end in "a" (jedna, which becomes jeden) unless the count ends in 11, and those of a
// count ending in 2, 3 or 4 end in "t" exactly when it ends in 12, 13 or 14 (dvanáct).
void AppendGroup(Text& text, int count, const GroupWords& words) {
  text.Append(kWordsBelowThousand[static_cast<std::size_t>(count)]);
  const int lastDigit = count % 10;
  std::string_view word = words.many;
  if (lastDigit == 1 && text.Last() == 'a') {
    text[text.Length() - 2] = 'e';
    ReplaceLastByte(text, 'n');
    word = words.one;
  } else if (lastDigit >= 2 && lastDigit <= 4 && text.Last() != 't') {
    word = words.few;
  }
  text.Append(word);
}

}  // namespace

CountedString<255> NumberToWords(Real value) {
  Text text;
  const Real magnitude = value.Abs();
  if (magnitude >= kBillion) {
    text.Append(kSorry);
    return text;
  }
  // Below 10^9 the whole part is an exact integer of at most 30 bits, and the words are those of
  // the whole part alone: a fraction changes nothing, and a magnitude below 1 is "nula" like 0,
  // without a sign.
  auto rest = static_cast<std::int32_t>(WholePart(magnitude));
  if (rest == 0) {
    text.Append(UnitWords[0]);
    return text;
  }
  if (value.IsNegative()) text.Append(kMinus);
  if (rest >= 1000000) {
    AppendGroup(text, rest / 1000000, kMillionWords);
    rest %= 1000000;
  }
  const bool saidAsHundreds = HundredsStyle && rest >= 1100 && rest < 2000;
  if (!saidAsHundreds && rest >= 1000) {
    AppendGroup(text, rest / 1000, kThousandWords);
    rest %= 1000;
  }
  if (saidAsHundreds) {
    AppendHundredsTensUnits(text, rest);
  } else {
    text.Append(kWordsBelowThousand[static_cast<std::size_t>(rest)]);
  }
  TrimTrailingBlanks(text);
  return text;
}
