#include "numwords/number_to_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "real/real_arithmetic.h"
#include "real/real_decimal.h"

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

// The forms of a group word, GroupWords' one, few and many.
enum class GroupForm : std::uint8_t { kOne, kFew, kMany };

// The form of the group word after a count of millions or thousands, 1 to 999, whose words end in
// `lastByte`. It follows the count's last digit and that byte: the words of a count ending in 1
// end in "a" (jedna, which becomes jeden) unless the count ends in 11, and those of a count
// ending in 2, 3 or 4 end in "t" exactly when it ends in 12, 13 or 14 (dvanáct).
constexpr GroupForm FormOfGroupWord(std::int32_t count, std::uint8_t lastByte) {
  const std::int32_t lastDigit = count % 10;
  if (lastDigit == 1 && lastByte == 'a') return GroupForm::kOne;
  if (lastDigit >= 2 && lastDigit <= 4 && lastByte != 't') return GroupForm::kFew;
  return GroupForm::kMany;
}

// Before the form for one, the count's last word jedna becomes jeden: its last two bytes, "na",
// give way to "en".
constexpr std::size_t kJednaEndingLength = 2;
constexpr std::string_view kJedenEnding = "en";

// After the words of a count of millions or thousands, 1 to 999, appends the group word in the
// form the count takes, with its blank after it.
constexpr void AppendGroupWord(Text& text, std::int32_t count, const GroupWords& words) {
  switch (FormOfGroupWord(count, text.Last())) {
    case GroupForm::kOne:
      text.Truncate(text.Length() - kJednaEndingLength);
      text.Append(kJedenEnding);
      text.Append(words.one);
      break;
    case GroupForm::kFew:
      text.Append(words.few);
      break;
    case GroupForm::kMany:
      text.Append(words.many);
      break;
  }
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
// only on its own digits and its place. So the words of every group, 0 to 999, are built while
// compiling, by the word-by-word code above: as a last group, and as a count of millions or
// thousands, which differs only before the form for one (jedna becomes jeden) and which records
// the form of the group word it takes. At run time a group costs a look-up and a copy of a fixed
// size, which compiles to a few wide moves, and a count one more for its group word. The bytes a
// copy brings past the words are overwritten by the next copy or lie past the end of the text.
// The tables are kept small, so that a run maps few of their pages.

// The words of a group, with no blank at either end; the longest, such as jedno sto sedmdesát
// čtyři, have 25 bytes. Words longer than the bytes of a piece make the copy into it run past
// them, which stops the compilation of the tables.
constexpr std::size_t kPieceSize = 32;

struct Piece {
  std::array<std::uint8_t, kPieceSize - 2> bytes;
  std::uint8_t length;
  GroupForm form;  // of the group word after a count
};
static_assert(sizeof(Piece) == kPieceSize, "the pieces of a table lie kPieceSize bytes apart");

// The values of a group of three digits, 0 to 999, and so the entries of a table.
constexpr std::size_t kGroupValues = 1000;
using PieceTable = std::array<Piece, kGroupValues>;

constexpr Piece MakePiece(const Text& words, GroupForm form) {
  Piece piece{};
  std::ranges::copy(words.Bytes(), piece.bytes.begin());
  piece.length = static_cast<std::uint8_t>(words.Length());
  piece.form = form;
  return piece;
}

// One text serves for all the words of a table, emptied for each: every new text would cost the
// compiler a pass over its 255 bytes, and compilers limit the steps of one constant evaluation.
constexpr PieceTable BuildGroupPieces() {
  PieceTable table{};
  Text words;
  for (std::size_t n = 1; n < table.size(); ++n) {
    words.Clear();
    AppendHundredsTensUnits(words, static_cast<std::int32_t>(n));
    TrimTrailingBlanks(words);
    table[n] = MakePiece(words, GroupForm::kMany);
  }
  return table;
}

// A count's words are those of the same number as a last group, up to the ending of jedna,
// which gives way to the group word's form for one.
constexpr PieceTable BuildCountPieces(const PieceTable& groupPieces) {
  PieceTable table{};
  Text words;
  for (std::size_t n = 1; n < table.size(); ++n) {
    const Piece& group = groupPieces[n];
    words.Clear();
    words.Append(std::span<const std::uint8_t>(group.bytes.data(), group.length));
    const GroupForm form = FormOfGroupWord(static_cast<std::int32_t>(n), words.Last());
    if (form == GroupForm::kOne) words.Truncate(words.Length() - kJednaEndingLength);
    table[n] = MakePiece(words, form);
  }
  return table;
}

constexpr PieceTable kGroupPieces = BuildGroupPieces();
constexpr PieceTable kCountPieces = BuildCountPieces(kGroupPieces);

// A form of a group word as it follows a count's words, with the blank after it.
struct GroupWordPiece {
  std::array<std::uint8_t, 16> bytes;  // one wide move
  std::uint8_t length;
};

constexpr GroupWordPiece MakeGroupWordPiece(std::string_view before, std::string_view word) {
  GroupWordPiece piece{};
  Text text(before);
  text.Append(word);
  std::ranges::copy(text.Bytes(), piece.bytes.begin());
  piece.length = static_cast<std::uint8_t>(text.Length());
  return piece;
}

// Indexed by GroupForm.
using GroupWordPieces = std::array<GroupWordPiece, 3>;

constexpr GroupWordPieces MakeGroupWordPieces(const GroupWords& words) {
  return {MakeGroupWordPiece(kJedenEnding, words.one), MakeGroupWordPiece("", words.few),
          MakeGroupWordPiece("", words.many)};
}

constexpr GroupWordPieces kMillionWordPieces = MakeGroupWordPieces(kMillionWords);
constexpr GroupWordPieces kThousandWordPieces = MakeGroupWordPieces(kThousandWords);

void PlaceCount(Text& text, std::size_t count, const GroupWordPieces& groupWords) {
  const Piece& words = kCountPieces[count];
  text.AppendFromBlock(words.bytes, words.length);
  const GroupWordPiece& word = groupWords[static_cast<std::size_t>(words.form)];
  text.AppendFromBlock(word.bytes, word.length);
}

// The same words as SpellWordByWord without the hundreds style, put together from the pieces.
Text SpellFromPieces(bool negative, std::int32_t whole) {
  Text text;
  if (negative) text.Append(kMinus);
  const auto n = static_cast<std::size_t>(whole);
  const std::size_t millions = n / kGroupValues / kGroupValues;
  const std::size_t thousands = n / kGroupValues % kGroupValues;
  const std::size_t lastGroup = n % kGroupValues;
  if (millions != 0) PlaceCount(text, millions, kMillionWordPieces);
  if (thousands != 0) PlaceCount(text, thousands, kThousandWordPieces);
  if (lastGroup != 0) {
    const Piece& words = kGroupPieces[lastGroup];
    text.AppendFromBlock(words.bytes, words.length);
  } else {
    text.Truncate(text.Length() - 1);  // the blank after the group word
  }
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
