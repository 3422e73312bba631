#include "numwords/number_to_words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numwords/number_pieces.h"

bool HundredsStyle = false;

namespace {

using Text = CountedString<255>;

constexpr std::uint64_t kThousand = 1000;
constexpr std::uint64_t kMillion = 1000000;
constexpr std::uint64_t kBillion = 1000000000;
constexpr std::uint64_t kTrillion = 1000000000000;
constexpr std::uint64_t kHalersPerCrown = 100;

// In the hundreds style a remainder after the millions from 1100 up to 1999 is said as hundreds.
constexpr std::uint64_t kFirstSaidAsHundreds = 1100;
constexpr std::uint64_t kPastSaidAsHundreds = 2000;

constexpr std::string_view kZeroCrowns = "nula korun";

// Past every limit of the speller: a magnitude of 2^40 or more.
constexpr std::uint64_t kBeyondEveryLimit = UINT64_MAX;

// The whole part of the magnitude of `value`: exact, since below 2^40 the value is its
// significand shifted, and kBeyondEveryLimit from 2^40 on.
constexpr std::uint64_t WholeMagnitude(Real value) {
  const Real::Parts parts = value.Decompose();
  if (parts.exponent > 0) return kBeyondEveryLimit;
  if (parts.exponent <= -64) return 0;
  return parts.significand >> -parts.exponent;
}

// The magnitude of `value` in whole haléře, rounded half away from zero from its exact value,
// and kBeyondEveryLimit from 2^40 crowns on. Below that the significand times 100 has fewer
// than 47 bits, and a shift by 48 or more leaves less than half a haléř.
constexpr std::uint64_t MagnitudeInHalers(Real value) {
  const Real::Parts parts = value.Decompose();
  if (parts.exponent > 0) return kBeyondEveryLimit;
  const std::uint64_t scaled = parts.significand * kHalersPerCrown;
  const int shift = -parts.exponent;
  if (shift == 0) return scaled;
  if (shift >= 48) return 0;
  return (scaled + (std::uint64_t{1} << (shift - 1))) >> shift;
}

// The text being built, with its length kept apart from the bytes so that it stays in a
// register. A copy of a piece writes the whole piece; no text comes near enough to the end of
// the storage for a piece to run past it (kRoomForPieces).
class TextWriter {
 public:
  explicit TextWriter(std::uint8_t* bytes) : bytes_(bytes) {}

  template <typename Piece>
  void Put(const Piece& piece) {
    std::memcpy(bytes_ + length_, &piece, sizeof piece);
    length_ += piece.length;
  }
  void Put(std::string_view text) {
    std::memcpy(bytes_ + length_, text.data(), text.size());
    length_ += text.size();
  }
  void Trim(std::size_t count) { length_ -= count; }
  std::size_t Length() const { return length_; }

 private:
  std::uint8_t* bytes_;
  std::size_t length_ = 0;
};

// A count of a group word or a money noun, 1 to 999, and what follows it.
void PutCount(TextWriter& text, const SpellingPieces& pieces, std::uint64_t count,
              const EndingPieces& endings) {
  const GroupPiece& words = pieces.groups[count];
  text.Put(words);
  text.Put(endings[static_cast<std::size_t>(words.ending)]);
}

// The last group of a number, 0 to 999, and the end of the number.
void PutLastGroup(TextWriter& text, const SpellingPieces& pieces, std::uint64_t group) {
  if (group == 0) {
    text.Trim(pieces.separatorLength);  // after the group word
    return;
  }
  PutCount(text, pieces, group, pieces.numberEnd);
}

// A DOS number below 10^9, with its millions and thousands and their group words. The groups
// come from 32-bit divisions, which compile to a multiplication each.
void PutDosNumber(TextWriter& text, const SpellingPieces& pieces, std::uint32_t whole) {
  const std::uint32_t aboveLastGroup = whole / 1000;
  const std::uint32_t millions = aboveLastGroup / 1000;
  const std::uint32_t thousands = aboveLastGroup - millions * 1000;
  if (millions != 0) PutCount(text, pieces, millions, pieces.millions);
  if (thousands != 0) PutCount(text, pieces, thousands, pieces.thousands);
  PutLastGroup(text, pieces, whole - aboveLastGroup * 1000);
}

// A count of a group word in today's spelling: a count of one that starts the number is left
// out (tisíc, but milion jeden tisíc).
void PutModernCount(TextWriter& text, const SpellingPieces& pieces, std::uint64_t count,
                    const EndingPieces& endings, const EndingPiece& bareWord, bool startsNumber) {
  if (count == 0) return;
  if (count == 1 && startsNumber) {
    text.Put(bareWord);
    return;
  }
  PutCount(text, pieces, count, endings);
}

// The miliardy, millions and thousands of a number below 10^12 in today's spelling.
void PutModernCounts(TextWriter& text, const SpellingPieces& pieces, std::uint64_t whole) {
  const std::uint64_t billions = whole / kBillion;
  const std::uint64_t millions = whole / kMillion % kThousand;
  const std::uint64_t thousands = whole / kThousand % kThousand;
  PutModernCount(text, pieces, billions, pieces.billions, pieces.bareBillion, true);
  PutModernCount(text, pieces, millions, pieces.millions, pieces.bareMillion, billions == 0);
  PutModernCount(text, pieces, thousands, pieces.thousands, pieces.bareThousand,
                 billions == 0 && millions == 0);
}

// Crowns below 10^12 and haléře below 100, not both 0, each with its noun.
void PutAmount(TextWriter& text, const SpellingPieces& pieces, std::uint64_t halers) {
  const std::uint64_t crowns = halers / kHalersPerCrown;
  const std::uint64_t belowCrown = halers % kHalersPerCrown;
  if (crowns != 0) {
    PutModernCounts(text, pieces, crowns);
    const std::uint64_t lastGroup = crowns % kThousand;
    if (lastGroup != 0) {
      PutCount(text, pieces, lastGroup, pieces.crowns);
    } else {
      text.Put(pieces.crownsAfterNoun);
    }
  }
  if (belowCrown != 0) PutCount(text, pieces, belowCrown, pieces.halers);
  text.Trim(1);  // the blank after the last noun
}

// The DOS hundreds style: a remainder of 1100 to 1999 after the millions as eleven to nineteen
// hundreds.
void PutInHundredsStyle(TextWriter& text, std::uint64_t whole) {
  const std::uint64_t millions = whole / kMillion;
  const std::uint64_t belowMillion = whole % kMillion;
  if (millions != 0) PutCount(text, kDosPieces, millions, kDosPieces.millions);
  text.Put(kElevenToNineteenHundreds[belowMillion / 100 - 11]);
  PutLastGroup(text, kDosPieces, belowMillion % 100);
}

constexpr bool SaidAsHundreds(std::uint64_t whole) {
  const std::uint64_t belowMillion = whole % kMillion;
  return belowMillion >= kFirstSaidAsHundreds && belowMillion < kPastSaidAsHundreds;
}

// The longest text: "mínus ", four counts and their nouns and the haléře with theirs. Every copy
// starts within it and writes at most 32 bytes, which the storage has room for.
constexpr std::size_t kLongestGroup = 25;
constexpr std::size_t kLongestEnding = 12;
constexpr std::size_t kLongestText = kMinus.size() + 5 * (kLongestGroup + kLongestEnding);
static_assert(kLongestText + sizeof(GroupPiece) <= Text::kMaximum,
              "every copy of a piece stays within the storage");

template <typename Pieces>
constexpr std::size_t Longest(const Pieces& pieces) {
  std::size_t longest = 0;
  for (const auto& piece : pieces) longest = std::max<std::size_t>(longest, piece.length);
  return longest;
}
static_assert(Longest(kDosPieces.groups) <= kLongestGroup &&
                  Longest(kModernPieces.groups) <= kLongestGroup,
              "no group is longer than kLongestGroup");
static_assert(Longest(kDosPieces.millions) <= kLongestEnding &&
                  Longest(kModernPieces.billions) <= kLongestEnding &&
                  Longest(kModernPieces.crowns) <= kLongestEnding &&
                  Longest(kModernPieces.halers) <= kLongestEnding,
              "no ending is longer than kLongestEnding");

// Builds a text of a sign and words: `put` writes the words of the magnitude.
template <typename PutWords>
Text SignedWords(bool negative, PutWords put) {
  Text text;
  text.Overwrite([&](std::array<std::uint8_t, Text::kMaximum>& bytes) {
    TextWriter writer(bytes.data());
    if (negative) writer.Put(kMinus);
    put(writer);
    return writer.Length();
  });
  return text;
}

// A whole number in words in the DOS spelling, up to 10^9 - 1.
Text DosWords(Real value, const SpellingPieces& pieces) {
  const std::uint64_t whole = WholeMagnitude(value);
  if (whole >= kBillion) return Text(kSorry);
  if (whole == 0) return Text(UnitWords[0]);
  return SignedWords(value.IsNegative(), [&](TextWriter& text) {
    PutDosNumber(text, pieces, static_cast<std::uint32_t>(whole));
  });
}

// A whole number in words in today's spelling, up to 10^12 - 1.
Text ModernWords(Real value, const SpellingPieces& pieces) {
  const std::uint64_t whole = WholeMagnitude(value);
  if (whole >= kTrillion) return Text(kSorry);
  if (whole == 0) return Text(UnitWords[0]);
  return SignedWords(value.IsNegative(), [&](TextWriter& text) {
    PutModernCounts(text, pieces, whole);
    PutLastGroup(text, pieces, whole % kThousand);
  });
}

Text AmountInWords(Real value, const SpellingPieces& pieces) {
  const std::uint64_t halers = MagnitudeInHalers(value);
  if (halers >= kTrillion * kHalersPerCrown) return Text(kSorry);
  if (halers == 0) return Text(kZeroCrowns);
  return SignedWords(value.IsNegative(),
                     [&](TextWriter& text) { PutAmount(text, pieces, halers); });
}

}  // namespace

CountedString<255> NumberToWords(Real value) {
  if (HundredsStyle) {
    const std::uint64_t whole = WholeMagnitude(value);
    if (whole < kBillion && SaidAsHundreds(whole)) {
      return SignedWords(value.IsNegative(),
                         [&](TextWriter& text) { PutInHundredsStyle(text, whole); });
    }
  }
  return DosWords(value, kDosPieces);
}

CountedString<255> SpellNumber(Real value, SpellingStyle style) {
  if (style.money) {
    return AmountInWords(value, style.joined ? kModernJoinedPieces : kModernPieces);
  }
  if (style.modern) return ModernWords(value, style.joined ? kModernJoinedPieces : kModernPieces);
  return DosWords(value, style.joined ? kDosJoinedPieces : kDosPieces);
}
