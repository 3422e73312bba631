#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numwords/number_words.h"

// The pieces the speller copies, built from the words while compiling. A number is groups of
// three digits, and the words of a group depend only on its digits, on the spelling and on the
// noun after it. So the words of every group, 1 to 999, are one piece, as they end a number
// (jedna, dva), and what follows a count is a small ending piece: the noun in the form the count
// takes (tisíc, tisíce), with the blank after it, and before it the end of the count's last word
// where the noun changes it (jeden, dvě), written over the end of the count's piece. At run time
// a group costs a look-up and one or two copies of a fixed size, which compile to a few wide
// moves. The bytes a copy brings past its words are overwritten by the next copy or lie past the
// end of the text.

// How a count from 1 to 999 ends, which decides its noun's form and its last word's ending.
enum class CountEnding : std::uint8_t {
  kJedna,  // in 1 but not 11: jedna, jeden
  kDva,    // in 2 but not 12: dva, dvě
  kFew,    // in 3 or 4 but not 13 or 14
  kMany,   // in 0, in 5 to 9, and in 11 to 19
};

constexpr CountEnding EndingOfCount(std::uint32_t count) {
  const std::uint32_t lastTwo = count % 100;
  if (lastTwo >= 10 && lastTwo < 20) return CountEnding::kMany;
  switch (count % 10) {
    case 1:
      return CountEnding::kJedna;
    case 2:
      return CountEnding::kDva;
    case 3:
    case 4:
      return CountEnding::kFew;
    default:
      return CountEnding::kMany;
  }
}

// The words of a group: a copy of 32 bytes. The longest words, such as jedno sto sedmdesát
// čtyři, have 25 bytes; longer words would run past the array and stop the compilation.
struct GroupPiece {
  std::array<std::uint8_t, 30> bytes;
  std::uint8_t length;
  CountEnding ending;
};
static_assert(sizeof(GroupPiece) == 32, "a group piece is one copy of 32 bytes");

// What follows a count: a copy of 16 bytes, written `stepBack` bytes before the end of the text,
// over the letters of the count's last word that it replaces.
struct EndingPiece {
  std::array<std::uint8_t, 14> bytes;
  std::uint8_t length;
  std::uint8_t stepBack;
};
static_assert(sizeof(EndingPiece) == 16, "an ending piece is one copy of 16 bytes");

// Indexed by CountEnding.
using EndingPieces = std::array<EndingPiece, 4>;

// The values of a group of three digits, 0 to 999; entry 0 is empty and never copied.
inline constexpr std::size_t kGroupValues = 1000;
using GroupPieces = std::array<GroupPiece, kGroupValues>;

// The pieces of one spelling: the groups and each noun's endings. After a count's noun comes the
// separator of the words, so a number whose last group is 0 ends in one.
struct SpellingPieces {
  GroupPieces groups;
  EndingPieces thousands;
  EndingPieces millions;
  EndingPieces billions;
  EndingPieces crowns;  // each with a blank after it
  EndingPieces halers;  // each with a blank after it
  // Miliarda alone, for a count of one that is left out where it starts a number.
  EndingPiece bareBillion;
  EndingPiece crownsAfterNoun;  // korun after a group word, as in tisíc korun
  std::uint8_t separatorLength;
};

// Where the spellings differ.
struct Spelling {
  bool modern;                 // dvě stě, sto; else dvěstě, jedno sto
  std::string_view separator;  // between the words of a numeral: a blank, or nothing when joined
  const NounForms& million;
};

// A piece's bytes while it is built.
class PieceText {
 public:
  constexpr void Add(std::string_view text) {
    for (const char c : text) bytes_[length_++] = static_cast<std::uint8_t>(c);
  }
  constexpr void Add(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes_[length_++] = bytes[i];
  }
  constexpr void Cut(std::size_t count) { length_ -= count; }

  template <typename Piece>
  constexpr Piece ToPiece() const {
    Piece piece{};
    std::copy_n(bytes_.begin(), length_, piece.bytes.begin());
    piece.length = static_cast<std::uint8_t>(length_);
    return piece;
  }

 private:
  std::array<std::uint8_t, 48> bytes_{};
  std::size_t length_ = 0;
};

constexpr void AddHundreds(PieceText& text, std::uint32_t hundreds, const Spelling& spelling) {
  if (hundreds == 1) {
    if (!spelling.modern) {
      text.Add(kJedno);
      text.Add(spelling.separator);
    }
    text.Add(kHundredOne);
    return;
  }
  text.Add(UnitWords[hundreds]);
  if (hundreds == 2) {
    text.Cut(1);
    text.Add(kDveEnding);
  }
  if (spelling.modern) text.Add(spelling.separator);
  text.Add(hundreds == 2 ? kHundredsTwo : hundreds <= 4 ? kHundredsFew : kHundredsMany);
}

constexpr void AddTensAndUnits(PieceText& text, std::uint32_t n, const Spelling& spelling) {
  if (n < 20) {
    text.Add(UnitWords[n]);
    return;
  }
  text.Add(TensWords[n / 10]);
  if (n % 10 == 0) return;
  text.Add(spelling.separator);
  text.Add(UnitWords[n % 10]);
}

constexpr GroupPiece MakeGroupPiece(std::uint32_t n, const Spelling& spelling) {
  PieceText text;
  const std::uint32_t hundreds = n / 100;
  const std::uint32_t tensAndUnits = n % 100;
  if (hundreds > 0) AddHundreds(text, hundreds, spelling);
  if (hundreds > 0 && tensAndUnits > 0) text.Add(spelling.separator);
  if (tensAndUnits > 0) AddTensAndUnits(text, tensAndUnits, spelling);
  GroupPiece piece = text.ToPiece<GroupPiece>();
  piece.ending = EndingOfCount(n);
  return piece;
}

// A noun after a count: `ending` replaces the last `stepBack` letters of the count, `before`
// separates the noun from the count, `after` follows it.
constexpr EndingPiece MakeEndingPiece(std::size_t stepBack, std::string_view ending,
                                      std::string_view before, std::string_view noun,
                                      std::string_view after) {
  PieceText text;
  text.Add(ending);
  text.Add(before);
  text.Add(noun);
  text.Add(after);
  EndingPiece piece = text.ToPiece<EndingPiece>();
  piece.stepBack = static_cast<std::uint8_t>(stepBack);
  return piece;
}

// A noun's endings: before a masculine noun jedna becomes jeden (its "na" gives way to "en"),
// before a feminine one dva becomes dvě.
constexpr EndingPieces MakeNounEndings(const NounForms& noun, std::string_view before,
                                       std::string_view after) {
  const EndingPiece one = noun.feminine ? MakeEndingPiece(0, "", before, noun.one, after)
                                        : MakeEndingPiece(2, kJedenEnding, before, noun.one, after);
  const EndingPiece two = noun.feminine ? MakeEndingPiece(1, kDveEnding, before, noun.few, after)
                                        : MakeEndingPiece(0, "", before, noun.few, after);
  return {one, two, MakeEndingPiece(0, "", before, noun.few, after),
          MakeEndingPiece(0, "", before, noun.many, after)};
}

constexpr SpellingPieces MakeSpellingPieces(const Spelling& spelling) {
  SpellingPieces pieces{};
  for (std::uint32_t n = 1; n < kGroupValues; ++n) pieces.groups[n] = MakeGroupPiece(n, spelling);
  const std::string_view separator = spelling.separator;
  // A money noun stands apart from its numeral even when the numeral's words are joined.
  const std::string_view moneyBefore = " ";
  const std::string_view afterGroupWord = separator.empty() ? " " : "";
  pieces.thousands = MakeNounEndings(kThousandForms, separator, separator);
  pieces.millions = MakeNounEndings(spelling.million, separator, separator);
  pieces.billions = MakeNounEndings(kBillionForms, separator, separator);
  pieces.crowns = MakeNounEndings(kCrownForms, moneyBefore, " ");
  pieces.halers = MakeNounEndings(kHalerForms, moneyBefore, " ");
  pieces.bareBillion = MakeEndingPiece(0, "", "", kBillionForms.one, separator);
  pieces.crownsAfterNoun = MakeEndingPiece(0, "", afterGroupWord, kCrownForms.many, " ");
  pieces.separatorLength = static_cast<std::uint8_t>(separator.size());
  return pieces;
}

// The spelling of the DOS programs, and today's; each with its words apart or joined.
inline constexpr Spelling kDosSpelling{false, " ", kDosMillionForms};
inline constexpr Spelling kDosJoinedSpelling{false, "", kDosMillionForms};
inline constexpr Spelling kModernSpelling{true, " ", kMillionForms};
inline constexpr Spelling kModernJoinedSpelling{true, "", kMillionForms};

inline constexpr SpellingPieces kDosPieces = MakeSpellingPieces(kDosSpelling);
inline constexpr SpellingPieces kDosJoinedPieces = MakeSpellingPieces(kDosJoinedSpelling);
inline constexpr SpellingPieces kModernPieces = MakeSpellingPieces(kModernSpelling);
inline constexpr SpellingPieces kModernJoinedPieces = MakeSpellingPieces(kModernJoinedSpelling);

// In the DOS hundreds style 1100 to 1999 are said as eleven to nineteen hundreds (jedenáctset),
// each with the blank after it; indexed by the number of hundreds less 11.
constexpr std::array<EndingPiece, 9> MakeElevenToNineteenHundreds() {
  std::array<EndingPiece, 9> pieces{};
  for (std::uint32_t h = 11; h < 20; ++h) {
    pieces[h - 11] = MakeEndingPiece(0, UnitWords[h], "", kHundredsMany, " ");
  }
  return pieces;
}
inline constexpr std::array<EndingPiece, 9> kElevenToNineteenHundreds =
    MakeElevenToNineteenHundreds();

// A count with its noun and what follows the noun, in one copy of 48 bytes: for the counts the
// speller says most, the millions and thousands, and for the crowns and haléře that end an
// amount. The longest, such as jedno sto sedmdesát čtyři milióny and devět set sedmdesát čtyři
// koruny, have 35 bytes.
struct CountPiece {
  std::array<std::uint8_t, 47> bytes;
  std::uint8_t length;
};
static_assert(sizeof(CountPiece) == 48, "a count piece is one copy of 48 bytes");

using CountPieces = std::array<CountPiece, kGroupValues>;

// A count's piece with the ending its noun takes, joined while compiling.
constexpr CountPiece MakeCountPiece(const GroupPiece& count, const EndingPieces& endings) {
  const EndingPiece& ending = endings[static_cast<std::size_t>(count.ending)];
  PieceText text;
  text.Add(count.bytes.data(), count.length - ending.stepBack);
  text.Add(ending.bytes.data(), ending.length);
  return text.ToPiece<CountPiece>();
}

constexpr CountPieces MakeCountPieces(const SpellingPieces& pieces, const EndingPieces& endings) {
  CountPieces counts{};
  for (std::size_t n = 1; n < kGroupValues; ++n) {
    counts[n] = MakeCountPiece(pieces.groups[n], endings);
  }
  return counts;
}

// The millions and thousands of one spelling with their group words, and each group word alone
// for a count of one that today's spelling leaves out where it starts a number.
struct GroupCountPieces {
  CountPieces millions;
  CountPieces thousands;
  CountPiece bareMillion;
  CountPiece bareThousand;
};

constexpr CountPiece MakeBareWordPiece(std::string_view word, std::string_view separator) {
  PieceText text;
  text.Add(word);
  text.Add(separator);
  return text.ToPiece<CountPiece>();
}

constexpr GroupCountPieces MakeGroupCountPieces(const SpellingPieces& pieces,
                                                const Spelling& spelling) {
  return {MakeCountPieces(pieces, pieces.millions), MakeCountPieces(pieces, pieces.thousands),
          MakeBareWordPiece(spelling.million.one, spelling.separator),
          MakeBareWordPiece(kThousandForms.one, spelling.separator)};
}

inline constexpr GroupCountPieces kDosCountPieces = MakeGroupCountPieces(kDosPieces, kDosSpelling);
inline constexpr GroupCountPieces kDosJoinedCountPieces =
    MakeGroupCountPieces(kDosJoinedPieces, kDosJoinedSpelling);
inline constexpr GroupCountPieces kModernCountPieces =
    MakeGroupCountPieces(kModernPieces, kModernSpelling);
inline constexpr GroupCountPieces kModernJoinedCountPieces =
    MakeGroupCountPieces(kModernJoinedPieces, kModernJoinedSpelling);

// The last group of an amount's crowns with koruna, and the haléře, 1 to 99, with haléř.
inline constexpr std::size_t kHalerValues = 100;

struct AmountPieces {
  CountPieces crowns;
  std::array<CountPiece, kHalerValues> halers;
};

constexpr AmountPieces MakeAmountPieces(const SpellingPieces& pieces) {
  AmountPieces amounts{MakeCountPieces(pieces, pieces.crowns), {}};
  for (std::size_t n = 1; n < kHalerValues; ++n) {
    amounts.halers[n] = MakeCountPiece(pieces.groups[n], pieces.halers);
  }
  return amounts;
}

inline constexpr AmountPieces kModernAmountPieces = MakeAmountPieces(kModernPieces);
inline constexpr AmountPieces kModernJoinedAmountPieces = MakeAmountPieces(kModernJoinedPieces);
