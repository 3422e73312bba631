#include "tests/numwords/word_by_word_speller.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numwords/number_words.h"
#include "real/real_arithmetic.h"
#include "real/real_decimal.h"

namespace {

using Text = CountedString<255>;

// The fixed pieces of text. Each blank belongs to its piece: the pieces for million, thousand and
// one hundred begin with one, the hundreds endings join their word directly (dvěstě, pětset), and
// every piece that more words can follow ends with one.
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

constexpr std::int32_t kThousand = 1000;
constexpr std::int32_t kMillion = 1000000;

constexpr std::uint8_t kSmallEWithCaron = 0x88;  // ě

bool SaidAsHundreds(bool hundredsStyle, std::int32_t belowMillion) {
  return hundredsStyle && belowMillion >= 1100 && belowMillion < 2000;
}

std::uint8_t LastByte(const Text& text) {
  return text[text.Length() - 1];
}

void ReplaceLastByte(Text& text, std::uint8_t byte) {
  text[text.Length() - 1] = byte;
}

void TrimTrailingBlanks(Text& text) {
  while (!text.Empty() && LastByte(text) == ' ') text.Truncate(text.Length() - 1);
}

// Appends the hundreds, tens and units of n, from 0 to 999, or up to 1999 in the hundreds style,
// where 11 to 19 hundreds are one word (dvanáctset). A blank may follow the words.
void AppendHundredsTensUnits(Text& text, std::int32_t n) {
  const std::int32_t hundreds = n / 100;
  if (hundreds > 0) {
    text.Append(UnitWords[static_cast<std::size_t>(hundreds)]);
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
    text.Append(TensWords[static_cast<std::size_t>(n / 10)]);
    if (n % 10 > 0) {
      text.Append(kWordGap);
      text.Append(UnitWords[static_cast<std::size_t>(n % 10)]);
    }
  } else if (n > 0) {
    text.Append(UnitWords[static_cast<std::size_t>(n)]);
  }
}

// After the words of a count of millions or thousands, 1 to 999, appends the group word in the
// form that the count's last digit and the last letter of the words choose: a count ending in 1
// whose words end in "a" (jedna) turns it into jeden; one ending in 2, 3 or 4 whose words do not
// end in "t" (dvanáct) takes the form for few.
void AppendGroupWord(Text& text, std::int32_t count, const GroupWords& words) {
  const std::int32_t lastDigit = count % 10;
  if (lastDigit == 1 && LastByte(text) == 'a') {
    text[text.Length() - 2] = 'e';
    ReplaceLastByte(text, 'n');
    text.Append(words.one);
  } else if (lastDigit >= 2 && lastDigit <= 4 && LastByte(text) != 't') {
    text.Append(words.few);
  } else {
    text.Append(words.many);
  }
}

// Appends a count of millions or thousands, 1 to 999, and the group word in its form.
void AppendGroup(Text& text, std::int32_t count, const GroupWords& words) {
  AppendHundredsTensUnits(text, count);
  TrimTrailingBlanks(text);
  AppendGroupWord(text, count, words);
}

// The words for a whole part from 1 to 10^9 - 1, "mínus " before them for a negative value.
Text SpellWordByWord(bool negative, std::int32_t whole, bool hundredsStyle) {
  Text text;
  if (negative) text.Append(kMinus);
  if (whole >= kMillion) {
    AppendGroup(text, whole / kMillion, kMillionWords);
    whole %= kMillion;
  }
  if (!SaidAsHundreds(hundredsStyle, whole) && whole >= kThousand) {
    AppendGroup(text, whole / kThousand, kThousandWords);
    whole %= kThousand;
  }
  AppendHundredsTensUnits(text, whole);
  TrimTrailingBlanks(text);
  return text;
}

}  // namespace

CountedString<255> NumberToWordsWordByWord(Real value, bool hundredsStyle) {
  const Real magnitude = value.IsNegative() ? -value : value;
  if (magnitude >= kBillion) return Text(kSorry);
  // Below 10^9 the whole part is an exact integer of at most 30 bits; a fraction changes nothing,
  // and a magnitude below 1 is "nula" like 0, without a sign.
  const auto whole = static_cast<std::int32_t>(WholePart(magnitude));
  if (whole == 0) return Text(UnitWords[0]);
  return SpellWordByWord(value.IsNegative(), whole, hundredsStyle);
}
