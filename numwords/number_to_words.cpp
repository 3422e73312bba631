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
// the storage for a piece to run past it (see kLongestText).
class TextWriter {
 public:
  explicit TextWriter(std::uint8_t* bytes) : bytes_(bytes) {}

  void Put(const GroupPiece& piece) {
    std::memcpy(bytes_ + length_, &piece, sizeof piece);
    length_ += piece.length;
  }
  void Put(const CountPiece& piece) {
    std::memcpy(bytes_ + length_, &piece, sizeof piece);
    length_ += piece.length;
  }
  void Put(const EndingPiece& piece) {
    const std::size_t at = length_ - piece.stepBack;
    std::memcpy(bytes_ + at, &piece, sizeof piece);
    length_ = at + piece.length;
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

// The groups of three digits of a number below 10^12. Below 10^9, the common case, they come from
// 32-bit divisions alone, each of which compiles to a multiplication.
struct Groups {
  std::uint32_t billions;
  std::uint32_t millions;
  std::uint32_t thousands;
  std::uint32_t last;
};

constexpr Groups GroupsBelowBillion(std::uint32_t n) {
  const std::uint32_t aboveLast = n / 1000;
  const std::uint32_t millions = aboveLast / 1000;
  return {0, millions, aboveLast - millions * 1000, n - aboveLast * 1000};
}

constexpr Groups GroupsOf(std::uint64_t n) {
  if (n < kBillion) return GroupsBelowBillion(static_cast<std::uint32_t>(n));
  const auto billions = static_cast<std::uint32_t>(n / kBillion);
  Groups groups = GroupsBelowBillion(static_cast<std::uint32_t>(n - billions * kBillion));
  groups.billions = billions;
  return groups;
}

// A count, 1 to 999, and its noun in the form the count takes.
void PutCount(TextWriter& text, const SpellingPieces& pieces, std::uint32_t count,
              const EndingPieces& endings) {
  const GroupPiece& words = pieces.groups[count];
  text.Put(words);
  text.Put(endings[static_cast<std::size_t>(words.ending)]);
}

// The last group of a number, 0 to 999; after a group word the separator goes.
void PutLastGroup(TextWriter& text, const SpellingPieces& pieces, std::uint32_t group) {
  if (group == 0) {
    text.Trim(pieces.separatorLength);
    return;
  }
  text.Put(pieces.groups[group]);
}

// A DOS number below 10^9: its millions and thousands with their group words, and the rest.
void PutDosNumber(TextWriter& text, const SpellingPieces& pieces, const GroupCountPieces& counts,
                  std::uint32_t whole) {
  const Groups groups = GroupsBelowBillion(whole);
  if (groups.millions != 0) text.Put(counts.millions[groups.millions]);
  if (groups.thousands != 0) text.Put(counts.thousands[groups.thousands]);
  PutLastGroup(text, pieces, groups.last);
}

// A count of a group word in today's spelling: a count of one that starts the number is left
// out (tisíc, but milion jeden tisíc). A count of 0 copies the empty entry 0 and writes nothing;
// the choice of the piece is a selection rather than a branch.
[[gnu::always_inline]] inline void PutModernCount(TextWriter& text, std::uint32_t count,
                                                  const CountPieces& counts,
                                                  const CountPiece& bareWord, bool startsNumber) {
  text.Put(count == 1 && startsNumber ? bareWord : counts[count]);
}

// The miliardy, millions and thousands of a number in today's spelling. The miliardy, rare, take
// their noun's ending after the count's words; the others are one piece each.
[[gnu::always_inline]] inline void PutModernCounts(TextWriter& text, const SpellingPieces& pieces,
                                                   const GroupCountPieces& counts,
                                                   const Groups& groups) {
  if (groups.billions == 1) {
    text.Put(pieces.bareBillion);
  } else if (groups.billions != 0) {
    PutCount(text, pieces, groups.billions, pieces.billions);
  }
  PutModernCount(text, groups.millions, counts.millions, counts.bareMillion, groups.billions == 0);
  PutModernCount(text, groups.thousands, counts.thousands, counts.bareThousand,
                 (groups.billions | groups.millions) == 0);
}

// Crowns below 10^12 and haléře below 100, not both 0, each with its noun.
[[gnu::always_inline]] inline void PutAmount(TextWriter& text, const SpellingPieces& pieces,
                                             const GroupCountPieces& counts,
                                             const AmountPieces& amounts, std::uint64_t halers) {
  const std::uint64_t crowns = halers / kHalersPerCrown;
  const auto belowCrown = static_cast<std::uint32_t>(halers - crowns * kHalersPerCrown);
  if (crowns != 0) {
    const Groups groups = GroupsOf(crowns);
    PutModernCounts(text, pieces, counts, groups);
    if (groups.last != 0) {
      text.Put(amounts.crowns[groups.last]);
    } else {
      text.Put(pieces.crownsAfterNoun);
    }
  }
  if (belowCrown != 0) text.Put(amounts.halers[belowCrown]);
  text.Trim(1);  // the blank after the last noun
}

// The DOS hundreds style: a remainder of 1100 to 1999 after the millions as eleven to nineteen
// hundreds.
void PutInHundredsStyle(TextWriter& text, std::uint32_t whole) {
  const std::uint32_t millions = whole / kMillion;
  const std::uint32_t belowMillion = whole % kMillion;
  if (millions != 0) text.Put(kDosCountPieces.millions[millions]);
  text.Put(kElevenToNineteenHundreds[belowMillion / 100 - 11]);
  PutLastGroup(text, kDosPieces, belowMillion % 100);
}

constexpr bool SaidAsHundreds(std::uint64_t whole) {
  const std::uint64_t belowMillion = whole % kMillion;
  return belowMillion >= kFirstSaidAsHundreds && belowMillion < kPastSaidAsHundreds;
}

// The longest text: "mínus ", four counts and their nouns and the haléře with theirs. Every copy
// starts within it and writes at most 48 bytes, which the storage has room for.
constexpr std::size_t kLongestGroup = 25;
constexpr std::size_t kLongestEnding = 12;
constexpr std::size_t kLongestText = kMinus.size() + 5 * (kLongestGroup + kLongestEnding);
static_assert(kLongestText + sizeof(CountPiece) <= Text::kMaximum,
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
Text DosWords(Real value, const SpellingPieces& pieces, const GroupCountPieces& counts) {
  const std::uint64_t whole = WholeMagnitude(value);
  if (whole >= kBillion) return Text(kSorry);
  if (whole == 0) return Text(UnitWords[0]);
  return SignedWords(value.IsNegative(), [&](TextWriter& text) {
    PutDosNumber(text, pieces, counts, static_cast<std::uint32_t>(whole));
  });
}

// A whole number in words in today's spelling, up to 10^12 - 1.
Text ModernWords(Real value, const SpellingPieces& pieces, const GroupCountPieces& counts) {
  const std::uint64_t whole = WholeMagnitude(value);
  if (whole >= kTrillion) return Text(kSorry);
  if (whole == 0) return Text(UnitWords[0]);
  return SignedWords(value.IsNegative(), [&](TextWriter& text) {
    const Groups groups = GroupsOf(whole);
    PutModernCounts(text, pieces, counts, groups);
    PutLastGroup(text, pieces, groups.last);
  });
}

Text AmountInWords(Real value, const SpellingPieces& pieces, const GroupCountPieces& counts,
                   const AmountPieces& amounts) {
  const std::uint64_t halers = MagnitudeInHalers(value);
  if (halers >= kTrillion * kHalersPerCrown) return Text(kSorry);
  if (halers == 0) return Text(kZeroCrowns);
  return SignedWords(value.IsNegative(),
                     [&](TextWriter& text) { PutAmount(text, pieces, counts, amounts, halers); });
}

}  // namespace

CountedString<255> NumberToWords(Real value) {
  if (HundredsStyle) {
    const std::uint64_t whole = WholeMagnitude(value);
    if (whole < kBillion && SaidAsHundreds(whole)) {
      return SignedWords(value.IsNegative(), [&](TextWriter& text) {
        PutInHundredsStyle(text, static_cast<std::uint32_t>(whole));
      });
    }
  }
  return DosWords(value, kDosPieces, kDosCountPieces);
}

// Flattened: the words of each style are built straight into the result, without a call and its
// arguments in between.
[[gnu::flatten]] CountedString<255> SpellNumber(Real value, SpellingStyle style) {
  if (style.money) {
    if (style.joined) {
      return AmountInWords(value, kModernJoinedPieces, kModernJoinedCountPieces,
                           kModernJoinedAmountPieces);
    }
    return AmountInWords(value, kModernPieces, kModernCountPieces, kModernAmountPieces);
  }
  if (style.modern) {
    if (style.joined) return ModernWords(value, kModernJoinedPieces, kModernJoinedCountPieces);
    return ModernWords(value, kModernPieces, kModernCountPieces);
  }
  if (style.joined) return DosWords(value, kDosJoinedPieces, kDosJoinedCountPieces);
  return DosWords(value, kDosPieces, kDosCountPieces);
}
