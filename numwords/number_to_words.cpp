#include "numwords/number_to_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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

constexpr std::int32_t kThousand = 1000;
constexpr std::int32_t kMillion = 1000000;

// In the hundreds style a remainder after the millions from 1100 up to 1999 is said as hundreds.
constexpr std::int32_t kFirstSaidAsHundreds = 1100;
constexpr std::int32_t kPastSaidAsHundreds = 2000;

constexpr std::uint8_t kSmallEWithCaron = 0x88;  // ě

constexpr bool SaidAsHundreds(bool hundredsStyle, std::int32_t belowMillion) {
  return hundredsStyle && belowMillion >= kFirstSaidAsHundreds &&
         belowMillion < kPastSaidAsHundreds;
}

constexpr void ReplaceLastByte(Text& text, std::uint8_t byte) {
  text[text.Length() - 1] = byte;
}

constexpr void TrimTrailingBlanks(Text& text) {
  while (!text.Empty() && text.Last() == ' ') text.Truncate(text.Length() - 1);
}

// Appends the hundreds, tens and units of n, from 0 to 999, or up to 1999 in the hundreds style,
// where 11 to 19 hundreds are one word (dvanáctset). A blank may follow the words.
constexpr void AppendHundredsTensUnits(Text& text, std::int32_t n) {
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

// After the words of a count of millions or thousands, 1 to 999, appends the form of the group
// word that the count takes, with its blank after it. The form follows the count's last digit
// and the last byte of its words: the words of a count ending in 1 end in "a" (jedna, which
// becomes jeden) unless the count ends in 11, and those of a count ending in 2, 3 or 4 end in "t"
// exactly when it ends in 12, 13 or 14 (dvanáct).
constexpr void AppendGroupWord(Text& text, std::int32_t count, const GroupWords& words) {
  const std::int32_t lastDigit = count % 10;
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

// Appends a count of millions or thousands, 1 to 999, and the group word in its form.
constexpr void AppendGroup(Text& text, std::int32_t count, const GroupWords& words) {
  AppendHundredsTensUnits(text, count);
  TrimTrailingBlanks(text);
  AppendGroupWord(text, count, words);
}

// The words for a whole part from 1 to 10^9 - 1, "mínus " before them for a negative value, put
// together one word at a time.
constexpr Text SpellWordByWord(bool negative, std::int32_t whole, bool hundredsStyle) {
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

// Without the hundreds style a number is three groups of digits, and each group's words depend
// only on its own digits and its place. So the words of every group in every place are built
// while compiling, by the word-by-word code above, and a number at run time costs three table
// look-ups and three copies.
//
// A piece is the words of a group, 0 to 999: as the last group alone, with no blank at either
// end; as thousands or millions followed by the group word in the form the count takes, and the
// blank after it. The pieces of a group of zeros are empty, so that it adds nothing. The longest
// piece, such as jedno sto sedmdesát čtyři milióny, has 35 bytes.
//
// A piece is always copied whole, a fixed size that compiles to a few wide moves; the bytes past
// its words are overwritten by the next piece or lie past the end of the text. 48 bytes hold the
// longest words and the length, and are three moves of 16 bytes.
constexpr std::size_t kPieceSize = 48;

struct Piece {
  std::array<std::uint8_t, kPieceSize - 1> bytes;
  std::uint8_t length;
};
static_assert(sizeof(Piece) == kPieceSize, "the pieces of a table lie kPieceSize bytes apart");

// The values of a group of three digits, 0 to 999, and so the entries of a table.
constexpr std::size_t kGroupValues = 1000;
using PieceTable = std::array<Piece, kGroupValues>;

// Words longer than the piece's bytes make the copy run past them, which stops the compilation
// of the tables.
constexpr Piece MakePiece(const Text& words) {
  Piece piece{};
  std::ranges::copy(words.Bytes(), piece.bytes.begin());
  piece.length = static_cast<std::uint8_t>(words.Length());
  return piece;
}

// One text serves for all the words of a table, emptied for each: every new text would cost the
// compiler a pass over its 255 bytes, and compilers limit the steps of one constant evaluation.
constexpr PieceTable BuildLastGroupPieces() {
  PieceTable table{};
  Text words;
  for (std::size_t n = 1; n < table.size(); ++n) {
    words.Clear();
    AppendHundredsTensUnits(words, static_cast<std::int32_t>(n));
    TrimTrailingBlanks(words);
    table[n] = MakePiece(words);
  }
  return table;
}

// A count's words are those of the same number as a last group.
constexpr PieceTable BuildCountPieces(const PieceTable& lastGroupPieces,
                                      const GroupWords& groupWords) {
  PieceTable table{};
  Text words;
  for (std::size_t n = 1; n < table.size(); ++n) {
    const Piece& count = lastGroupPieces[n];
    words.Clear();
    words.Append(std::span<const std::uint8_t>(count.bytes.data(), count.length));
    AppendGroupWord(words, static_cast<std::int32_t>(n), groupWords);
    table[n] = MakePiece(words);
  }
  return table;
}

constexpr PieceTable kLastGroupPieces = BuildLastGroupPieces();
constexpr PieceTable kThousandsPieces = BuildCountPieces(kLastGroupPieces, kThousandWords);
constexpr PieceTable kMillionsPieces = BuildCountPieces(kLastGroupPieces, kMillionWords);

// The same words as SpellWordByWord without the hundreds style, put together from the pieces.
Text SpellFromPieces(bool negative, std::int32_t whole) {
  Text text;
  if (negative) text.Append(kMinus);
  const auto place = [&text](const Piece& piece) {
    text.AppendFromBlock(piece.bytes, piece.length);
  };
  const auto n = static_cast<std::size_t>(whole);
  const std::size_t lastGroup = n % kGroupValues;
  place(kMillionsPieces[n / kGroupValues / kGroupValues]);
  place(kThousandsPieces[n / kGroupValues % kGroupValues]);
  place(kLastGroupPieces[lastGroup]);
  // Without a last group the words end in the blank after the group word.
  if (lastGroup == 0) text.Truncate(text.Length() - 1);
  return text;
}

// The words of `value`: fixed words for a magnitude of 10^9 or more and for a whole part of 0,
// and otherwise spellWhole(negative, whole) for the whole part of the magnitude.
template <typename SpellWhole>
Text Spell(Real value, SpellWhole spellWhole) {
  const Real magnitude = value.Abs();
  if (magnitude >= kBillion) return Text(kSorry);
  // Below 10^9 the whole part is an exact integer of at most 30 bits, and the words are those of
  // the whole part alone: a fraction changes nothing, and a magnitude below 1 is "nula" like 0,
  // without a sign.
  const auto whole = static_cast<std::int32_t>(WholePart(magnitude));
  if (whole == 0) return Text(UnitWords[0]);
  return spellWhole(value.IsNegative(), whole);
}

}  // namespace

CountedString<255> NumberToWords(Real value) {
  return Spell(value, [](bool negative, std::int32_t whole) {
    if (SaidAsHundreds(HundredsStyle, whole % kMillion)) {
      return SpellWordByWord(negative, whole, true);
    }
    return SpellFromPieces(negative, whole);
  });
}

CountedString<255> NumberToWordsWordByWord(Real value) {
  return Spell(value, [](bool negative, std::int32_t whole) {
    return SpellWordByWord(negative, whole, HundredsStyle);
  });
}
