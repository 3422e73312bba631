#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/czech_words.h"
#include "core/word_encoding.h"

// The pieces the speller copies, built from the words of czech_words.h while compiling, one set
// for each spelling, with the words apart or joined, in each encoding. A group of three digits is
// two pieces, its hundreds and its tens and units; a group word is one piece with its separators.
// At run time a piece costs one copy of a fixed size; the bytes it brings past its words are
// overwritten by the next copy or lie past the end of the text.

// A piece: words and their length in one block of `Size` bytes, copied whole. The tens and units
// take 24 bytes, the hundreds and the nouns 16.
template <std::size_t Size>
struct Piece {
  std::array<std::uint8_t, Size - 1> bytes;
  std::uint8_t length;
};
using WordPiece = Piece<24>;
using ShortPiece = Piece<16>;
static_assert(sizeof(WordPiece) == 24 && sizeof(ShortPiece) == 16, "a piece is one block");

// How the last word of a count agrees with what follows it: said alone (jedna, dva), or before a
// noun of each Gender (jeden, jedna, jedno).
inline constexpr std::size_t kAgreements = 4;
constexpr std::size_t AgreementBefore(Gender gender) {
  return 1 + static_cast<std::size_t>(gender);
}
inline constexpr std::size_t kAlone = 0;

// The bytes of the letters the words use in each 8-bit encoding, in the order of WordEncoding
// less UTF-8: Kamenický, ASCII, CP 437, Latin 2, Windows-1250. Where an alphabet has no such
// letter it takes the letter without its accent, as the console writes it there.
struct EightBitLetter {
  char32_t letter;
  std::array<std::uint8_t, 5> bytes;
};
// clang-format off
inline constexpr std::array<EightBitLetter, 12> kEightBitLetters = {{
    {U'á', {0xA0, 'a', 0xA0, 0xA0, 0xE1}},
    {U'č', {0x87, 'c', 'c',  0x9F, 0xE8}},
    {U'é', {0x82, 'e', 0x82, 0x82, 0xE9}},
    {U'ě', {0x88, 'e', 'e',  0xD8, 0xEC}},
    {U'í', {0xA1, 'i', 0xA1, 0xA1, 0xED}},
    {U'ó', {0xA2, 'o', 0xA2, 0xA2, 0xF3}},
    {U'ř', {0xA9, 'r', 'r',  0xFD, 0xF8}},
    {U'š', {0xA8, 's', 's',  0xE7, 0x9A}},
    {U'ů', {0x96, 'u', 'u',  0x85, 0xF9}},
    {U'ý', {0x98, 'y', 'y',  0xEC, 0xFD}},
    {U'Č', {0x80, 'C', 'C',  0xAC, 0xC8}},
    {U'Š', {0x9B, 'S', 'S',  0xE6, 0x8A}},
}};
// clang-format on

// The column of `encoding` in kEightBitLetters.
constexpr std::size_t EightBitColumn(WordEncoding encoding) {
  return encoding == WordEncoding::kKamenicky ? 0 : static_cast<std::size_t>(encoding) - 1;
}

// The byte of `letter` in an 8-bit encoding; a letter the table does not hold stops the
// compilation.
// clang-format off
constexpr std::uint8_t EightBitByteOf(char32_t letter, WordEncoding encoding) {
  // The row of the letter by its code point, in the order of kEightBitLetters: a switch keeps
  // the building of the tables short.
  std::size_t row = 0;
  switch (letter) {
    case U'á': row = 0; break;
    case U'č': row = 1; break;
    case U'é': row = 2; break;
    case U'ě': row = 3; break;
    case U'í': row = 4; break;
    case U'ó': row = 5; break;
    case U'ř': row = 6; break;
    case U'š': row = 7; break;
    case U'ů': row = 8; break;
    case U'ý': row = 9; break;
    case U'Č': row = 10; break;
    case U'Š': row = 11; break;
    default: throw "a letter of the words has no 8-bit byte";
  }
  if (kEightBitLetters[row].letter != letter) throw "the letters' rows are out of order";
  return kEightBitLetters[row].bytes[EightBitColumn(encoding)];
}
// clang-format on

// A piece's bytes while it is built.
class PieceText {
 public:
  constexpr PieceText(WordEncoding encoding) : encoding_(encoding) {}

  // Appends UTF-8 words in the piece's encoding. A letter without an 8-bit byte, or a piece too
  // long for its copy, stops the compilation.
  constexpr PieceText& Add(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const auto lead = static_cast<std::uint8_t>(utf8[i]);
      if (lead < 0x80 || encoding_ == WordEncoding::kUtf8) {
        Put(lead);
        continue;
      }
      // Every letter of the words is in the two-byte range of UTF-8.
      const char32_t letter =
          ((lead & 0x1Fu) << 6) | (static_cast<std::uint8_t>(utf8[++i]) & 0x3Fu);
      Put(EightBitByteOf(letter, encoding_));
    }
    return *this;
  }

  template <typename Block = WordPiece>
  constexpr Block ToPiece() const {
    if (length_ > Block{}.bytes.size()) throw "a piece is longer than its block";
    Block piece{};
    for (std::size_t i = 0; i < length_; ++i) piece.bytes[i] = bytes_[i];
    piece.length = static_cast<std::uint8_t>(length_);
    return piece;
  }

 private:
  constexpr void Put(std::uint8_t byte) {
    if (length_ == bytes_.size()) throw "a piece is longer than its block";
    bytes_[length_++] = byte;
  }

  WordEncoding encoding_;
  std::array<std::uint8_t, 23> bytes_{};
  std::size_t length_ = 0;
};

// The tens and units 0 to 99 in each agreement; entry 0 is empty. They depend only on the
// separator and the encoding.
using TensAndUnitsPieces = std::array<std::array<WordPiece, 100>, kAgreements>;

constexpr std::string_view UnitWord(std::uint32_t unit, std::size_t agreement) {
  if (unit != 1 && unit != 2) return kUnitWords[unit];
  const AgreeingUnit& agreeing = unit == 1 ? kOne : kTwo;
  return agreement == kAlone ? agreeing.alone : agreeing.before[agreement - 1];
}

constexpr TensAndUnitsPieces MakeTensAndUnits(std::string_view separator, WordEncoding encoding) {
  TensAndUnitsPieces pieces{};
  for (std::size_t agreement = 0; agreement < kAgreements; ++agreement) {
    for (std::uint32_t n = 1; n < 100; ++n) {
      PieceText text(encoding);
      if (n < 20) {
        text.Add(UnitWord(n, agreement));
      } else {
        text.Add(kTensWords[n / 10]);
        if (n % 10 != 0) text.Add(separator).Add(UnitWord(n % 10, agreement));
      }
      pieces[agreement][n] = text.ToPiece();
    }
  }
  return pieces;
}

// The pieces of one spelling, separator and encoding.
struct WordSet {
  // The hundreds of a group, 1 to 9, and for the DOS hundreds style 11 to 19, each with the
  // separator after it; entry 0 is empty.
  std::array<ShortPiece, 20> hundreds;
  const TensAndUnitsPieces* tensAndUnits;
  // Each group word in every CountForm, with the separator before and after it, and alone with
  // the separator after it, for a count of one that is left out.
  std::array<ShortPiece, 3> thousand;
  std::array<ShortPiece, 3> million;
  std::array<ShortPiece, 3> billion;
  std::array<ShortPiece, 3> trillion;
  std::array<ShortPiece, 3> quadrillion;
  ShortPiece bareThousand;
  ShortPiece bareMillion;
  ShortPiece bareBillion;
  ShortPiece bareTrillion;
  ShortPiece bareQuadrillion;
  // The money nouns of each currency in every CountForm, each with a blank before and after it:
  // they stand apart from their numerals even when the numerals' words are joined.
  std::array<std::array<WordPiece, 3>, kCurrencies.size()> units;
  std::array<std::array<ShortPiece, 3>, kCurrencies.size()> hundredths;
  ShortPiece minus;  // with a blank after it
  ShortPiece zero;
  std::array<WordPiece, kCurrencies.size()> zeroAmount;  // nula korun
  std::uint8_t separatorLength;
  std::uint64_t limit;
  bool leadingOneLeftOut;
  bool hundredsStyle;
  Gender billionGender;
  Gender trillionGender;
  Gender quadrillionGender;
};

template <typename Block = ShortPiece>
constexpr Block MakePiece(WordEncoding encoding, std::string_view a, std::string_view b = "",
                          std::string_view c = "") {
  PieceText text(encoding);
  text.Add(a).Add(b).Add(c);
  return text.ToPiece<Block>();
}

template <typename Block = ShortPiece>
constexpr std::array<Block, 3> MakeNounPieces(const Noun& noun, std::string_view before,
                                              std::string_view after, WordEncoding encoding) {
  return {MakePiece<Block>(encoding, before, noun.one, after),
          MakePiece<Block>(encoding, before, noun.few, after),
          MakePiece<Block>(encoding, before, noun.many, after)};
}

constexpr ShortPiece MakeHundreds(std::uint32_t h, const SpellingRules& rules,
                                  std::string_view separator, WordEncoding encoding) {
  PieceText text(encoding);
  if (h == 1) {
    if (rules.oneHundredCounted) {
      text.Add(kOne.before[static_cast<std::size_t>(kHundredGender)]).Add(separator);
    }
  } else {
    text.Add(UnitWord(h, AgreementBefore(kHundredGender)));
    if (!rules.hundredsJoined) text.Add(separator);
  }
  text.Add(HundredWord(h)).Add(separator);
  return text.ToPiece<ShortPiece>();
}

constexpr WordSet MakeWordSet(const SpellingRules& rules, std::string_view separator,
                              const TensAndUnitsPieces& tensAndUnits, WordEncoding encoding) {
  WordSet set{};
  for (std::uint32_t h = 1; h < 20; ++h) {
    if (h < 10 || (h > 10 && rules.hundredsStyle)) {
      set.hundreds[h] = MakeHundreds(h, rules, separator, encoding);
    }
  }
  set.tensAndUnits = &tensAndUnits;
  set.thousand = MakeNounPieces(kThousand, separator, separator, encoding);
  set.million = MakeNounPieces(rules.million, separator, separator, encoding);
  set.billion = MakeNounPieces(rules.billion, separator, separator, encoding);
  set.trillion = MakeNounPieces(rules.trillion, separator, separator, encoding);
  set.quadrillion = MakeNounPieces(rules.quadrillion, separator, separator, encoding);
  set.bareThousand = MakePiece(encoding, kThousand.one, separator);
  set.bareMillion = MakePiece(encoding, rules.million.one, separator);
  set.bareBillion = MakePiece(encoding, rules.billion.one, separator);
  set.bareTrillion = MakePiece(encoding, rules.trillion.one, separator);
  set.bareQuadrillion = MakePiece(encoding, rules.quadrillion.one, separator);
  for (std::size_t c = 0; c < kCurrencies.size(); ++c) {
    set.units[c] = MakeNounPieces<WordPiece>(kCurrencies[c].unit, " ", " ", encoding);
    set.hundredths[c] = MakeNounPieces(kCurrencies[c].hundredth, " ", " ", encoding);
    set.zeroAmount[c] = MakePiece<WordPiece>(encoding, kZero, " ", kCurrencies[c].unit.many);
  }
  set.minus = MakePiece(encoding, rules.minus, " ");
  set.zero = MakePiece(encoding, kZero);
  set.separatorLength = static_cast<std::uint8_t>(separator.size());
  set.limit = rules.limit;
  set.leadingOneLeftOut = rules.leadingOneLeftOut;
  set.hundredsStyle = rules.hundredsStyle;
  set.billionGender = rules.billion.gender;
  set.trillionGender = rules.trillion.gender;
  set.quadrillionGender = rules.quadrillion.gender;
  return set;
}

// The numerals' words apart, with a blank between them, or joined.
inline constexpr std::array<std::string_view, 2> kSeparators = {" ", ""};

// The tens and units of `Count` encodings from `first` on, apart and joined.
template <std::size_t Count>
using TensAndUnitsOf = std::array<std::array<TensAndUnitsPieces, 2>, Count>;
template <std::size_t Count>
constexpr TensAndUnitsOf<Count> MakeTensAndUnitsOf(int first) {
  TensAndUnitsOf<Count> pieces{};
  for (std::size_t e = 0; e < Count; ++e) {
    for (std::size_t j = 0; j < 2; ++j) {
      pieces[e][j] = MakeTensAndUnits(kSeparators[j], static_cast<WordEncoding>(first + e));
    }
  }
  return pieces;
}

// The word sets of `Count` encodings from `first` on, indexed by encoding, spelling and joined.
template <std::size_t Count>
using WordSetsOf = std::array<std::array<std::array<WordSet, 2>, kSpellings.size()>, Count>;
template <std::size_t Count>
constexpr WordSetsOf<Count> MakeWordSetsOf(int first, const TensAndUnitsOf<Count>& tensAndUnits) {
  WordSetsOf<Count> sets{};
  for (std::size_t e = 0; e < Count; ++e) {
    for (std::size_t s = 0; s < kSpellings.size(); ++s) {
      for (std::size_t j = 0; j < 2; ++j) {
        sets[e][s][j] = MakeWordSet(kSpellings[s], kSeparators[j], tensAndUnits[e][j],
                                    static_cast<WordEncoding>(first + e));
      }
    }
  }
  return sets;
}

// Kamenický and UTF-8, the encodings the programs write most, whose writers the compiler sees
// with every piece in place (number_words.cpp); the other 8-bit encodings are in
// eight_bit_words.h, built in a file of their own.
inline constexpr std::size_t kMainEncodings = 2;
inline constexpr TensAndUnitsOf<kMainEncodings> kTensAndUnits =
    MakeTensAndUnitsOf<kMainEncodings>(0);
inline constexpr WordSetsOf<kMainEncodings> kWordSets =
    MakeWordSetsOf<kMainEncodings>(0, kTensAndUnits);

// Every word table of every style and encoding together; a page that embeds the speller carries
// them all (eight_bit_words.cpp holds them to it).
inline constexpr std::size_t kWordTablesBudget = 256 * 1024;
