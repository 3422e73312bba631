#include "core/number_words.h"

#include <cstring>
#include <string_view>

#include "core/eight_bit_words.h"
#include "core/word_pieces.h"

namespace {

constexpr std::uint64_t kThousands = 1000;
constexpr std::uint64_t kMillion = 1000 * kThousands;
constexpr std::uint64_t kBillion = 1000 * kMillion;

// The form of a noun after each last two digits of its count: a look-up in place of the branches
// of FormAfter, which a column of numbers would take at random.
constexpr std::array<CountForm, 100> kFormAfterLastTwo = [] {
  std::array<CountForm, 100> forms{};
  for (std::uint32_t n = 0; n < 100; ++n) forms[n] = FormAfter(n);
  return forms;
}();

std::size_t FormIndex(std::uint32_t count) {
  return static_cast<std::size_t>(kFormAfterLastTwo[count % 100]);
}

// The text being built. A copy of a piece writes the whole piece; kWordsRoom leaves room for it.
class TextWriter {
 public:
  explicit TextWriter(std::uint8_t* bytes) : bytes_(bytes) {}

  template <std::size_t Size>
  void Put(const Piece<Size>& piece) {
    const std::size_t length = piece.length;
    std::memcpy(bytes_ + length_, &piece, sizeof piece);
    length_ += length;
  }
  void PutByte(std::uint8_t byte) { bytes_[length_++] = byte; }
  // Hundredths as digits over 100: "05/100".
  void PutFraction(std::uint32_t hundredths) {
    PutByte(static_cast<std::uint8_t>('0' + hundredths / 10));
    PutByte(static_cast<std::uint8_t>('0' + hundredths % 10));
    for (const char c : std::string_view("/100")) PutByte(static_cast<std::uint8_t>(c));
  }
  void Trim(std::size_t count) { length_ -= count; }
  std::size_t Length() const { return length_; }

 private:
  std::uint8_t* bytes_;
  std::size_t length_ = 0;
};

// The groups of three digits of a number below 10^18. Below 10^9, the common case, they come from
// 32-bit divisions alone, each of which compiles to a multiplication; above it one 64-bit division
// leaves the upper groups below 10^9 too.
struct Groups {
  std::uint32_t quadrillions;
  std::uint32_t trillions;
  std::uint32_t billions;
  std::uint32_t millions;
  std::uint32_t thousands;
  std::uint32_t last;
};

struct ThreeGroups {
  std::uint32_t high;
  std::uint32_t middle;
  std::uint32_t low;
};

constexpr ThreeGroups ThreeGroupsOf(std::uint32_t n) {
  const std::uint32_t aboveLow = n / 1000;
  const std::uint32_t high = aboveLow / 1000;
  return {high, aboveLow - high * 1000, n - aboveLow * 1000};
}

constexpr Groups GroupsOf(std::uint64_t n) {
  if (n < kBillion) {
    const ThreeGroups lower = ThreeGroupsOf(static_cast<std::uint32_t>(n));
    return {0, 0, 0, lower.high, lower.middle, lower.low};
  }
  const auto upperPart = static_cast<std::uint32_t>(n / kBillion);
  const ThreeGroups upper = ThreeGroupsOf(upperPart);
  const ThreeGroups lower =
      ThreeGroupsOf(static_cast<std::uint32_t>(n - std::uint64_t{upperPart} * kBillion));
  return {upper.high, upper.middle, upper.low, lower.high, lower.middle, lower.low};
}

// A group, 1 to 999 (or 1100 to 1999 said as hundreds), its last word in `agreement`. The
// hundreds bring the separator after them, which goes again when no tens or units follow.
[[gnu::always_inline]] inline void PutGroup(TextWriter& text, const WordSet& set,
                                            std::uint32_t group, std::size_t agreement) {
  const std::uint32_t hundreds = group / 100;
  const std::uint32_t tensAndUnits = group % 100;
  text.Put(set.hundreds[hundreds]);
  text.Put((*set.tensAndUnits)[agreement][tensAndUnits]);
  if (tensAndUnits == 0) text.Trim(hundreds == 0 ? 0 : set.separatorLength);
}

// A count of a group word and the word in the form the count takes; nothing for 0. Where the
// spelling leaves out a count of one at the start of the number, the word stands alone.
[[gnu::always_inline]] inline void PutCount(TextWriter& text, const WordSet& set,
                                            std::uint32_t count,
                                            const std::array<ShortPiece, 3>& word,
                                            const ShortPiece& bareWord, Gender gender,
                                            bool startsNumber) {
  if (count == 0) return;
  if (count == 1 && startsNumber && set.leadingOneLeftOut) {
    text.Put(bareWord);
    return;
  }
  PutGroup(text, set, count, AgreementBefore(gender));
  text.Put(word[FormIndex(count)]);
}

// The quadrillions, trillions, billions, millions and thousands of a number, each followed by its
// group word and the separator.
[[gnu::always_inline]] inline void PutCounts(TextWriter& text, const WordSet& set,
                                             const Groups& groups) {
  PutCount(text, set, groups.quadrillions, set.quadrillion, set.bareQuadrillion,
           set.quadrillionGender, true);
  PutCount(text, set, groups.trillions, set.trillion, set.bareTrillion, set.trillionGender,
           groups.quadrillions == 0);
  const std::uint32_t aboveBillions = groups.quadrillions | groups.trillions;
  PutCount(text, set, groups.billions, set.billion, set.bareBillion, set.billionGender,
           aboveBillions == 0);
  PutCount(text, set, groups.millions, set.million, set.bareMillion, Gender::kMasculine,
           (aboveBillions | groups.billions) == 0);
  PutCount(text, set, groups.thousands, set.thousand, set.bareThousand, kThousand.gender,
           (aboveBillions | groups.billions | groups.millions) == 0);
}

bool SaidAsHundreds(std::uint64_t magnitude) {
  const std::uint64_t belowMillion = magnitude % kMillion;
  return belowMillion >= kFirstSaidAsHundreds && belowMillion < kPastSaidAsHundreds;
}

// The words of a number in one word set.
[[gnu::always_inline]] inline std::size_t NumberWordsWith(const WordSet& set, std::uint8_t* out,
                                                          bool negative, std::uint64_t magnitude,
                                                          bool hundreds) {
  if (magnitude >= set.limit) return kPastTheLimit;
  TextWriter text(out);
  if (magnitude == 0) {
    text.Put(set.zero);
    return text.Length();
  }
  if (negative) text.Put(set.minus);
  Groups groups = GroupsOf(magnitude);
  if (hundreds && set.hundredsStyle && SaidAsHundreds(magnitude)) {
    groups.last += groups.thousands * 1000;
    groups.thousands = 0;
  }
  PutCounts(text, set, groups);
  if (groups.last == 0) {
    text.Trim(set.separatorLength);
  } else {
    PutGroup(text, set, groups.last, kAlone);
  }
  return text.Length();
}

[[gnu::always_inline]] inline std::size_t MoneyWordsWith(const WordSet& set, std::uint8_t* out,
                                                         bool negative, std::uint64_t units,
                                                         std::uint32_t belowUnit,
                                                         const MoneyWording& wording) {
  const std::size_t c = CurrencyNounsOf(wording.currency, wording.fullName);
  if (units >= set.limit) return kPastTheLimit;
  const bool zero = units == 0 && belowUnit == 0;
  TextWriter text(out);
  if (zero && !wording.fraction) {
    text.Put(set.zeroAmount[c]);
    return text.Length();
  }
  if (negative && !zero) text.Put(set.minus);
  if (units != 0) {
    const Groups groups = GroupsOf(units);
    PutCounts(text, set, groups);
    // After a group word the noun takes the form of a count of 0: tisíc korun.
    if (groups.last == 0) text.Trim(set.separatorLength);
    const Gender gender = kCurrencies[c].unit.gender;
    if (groups.last != 0) PutGroup(text, set, groups.last, AgreementBefore(gender));
    text.Put(set.units[c][FormIndex(groups.last)]);
  } else if (wording.fraction) {
    text.Put(set.zeroAmount[c]);
    text.PutByte(' ');
  }
  if (wording.fraction) {
    text.PutFraction(belowUnit);
    return text.Length();
  }
  if (belowUnit != 0) {
    PutGroup(text, set, belowUnit, AgreementBefore(kCurrencies[c].hundredth.gender));
    text.Put(set.hundredths[c][FormIndex(belowUnit)]);
  }
  text.Trim(1);  // the blank after the last noun
  return text.Length();
}

// The writers of each word set, in the order of kWordSets: encoding, spelling, joined.
// The words of Kamenický and UTF-8, the encodings the programs write most, by a function for
// each word set, known while compiling, so that every piece's address and every rule of the
// spelling is a constant in the code; those of the other 8-bit encodings by one function for
// them all, which takes its set as it runs and keeps the compilation short.
template <std::size_t E, std::size_t S, std::size_t J>
std::size_t NumberWordsIn(std::uint8_t* out, bool negative, std::uint64_t magnitude,
                          bool hundreds) {
  return NumberWordsWith(kWordSets[E][S][J], out, negative, magnitude, hundreds);
}
template <std::size_t E, std::size_t S, std::size_t J>
std::size_t MoneyWordsIn(std::uint8_t* out, bool negative, std::uint64_t units,
                         std::uint32_t belowUnit, const MoneyWording& wording) {
  return MoneyWordsWith(kWordSets[E][S][J], out, negative, units, belowUnit, wording);
}
[[gnu::noinline]] std::size_t NumberWordsInSet(const WordSet& set, std::uint8_t* out, bool negative,
                                               std::uint64_t magnitude, bool hundreds) {
  return NumberWordsWith(set, out, negative, magnitude, hundreds);
}
[[gnu::noinline]] std::size_t MoneyWordsInSet(const WordSet& set, std::uint8_t* out, bool negative,
                                              std::uint64_t units, std::uint32_t belowUnit,
                                              const MoneyWording& wording) {
  return MoneyWordsWith(set, out, negative, units, belowUnit, wording);
}

// In the order of kWordSets: encoding, spelling, joined.
constexpr std::array kNumberWriters = {
    NumberWordsIn<0, 0, 0>, NumberWordsIn<0, 0, 1>, NumberWordsIn<0, 1, 0>, NumberWordsIn<0, 1, 1>,
    NumberWordsIn<0, 2, 0>, NumberWordsIn<0, 2, 1>, NumberWordsIn<1, 0, 0>, NumberWordsIn<1, 0, 1>,
    NumberWordsIn<1, 1, 0>, NumberWordsIn<1, 1, 1>, NumberWordsIn<1, 2, 0>, NumberWordsIn<1, 2, 1>};
constexpr std::array kMoneyWriters = {
    MoneyWordsIn<0, 0, 0>, MoneyWordsIn<0, 0, 1>, MoneyWordsIn<0, 1, 0>, MoneyWordsIn<0, 1, 1>,
    MoneyWordsIn<0, 2, 0>, MoneyWordsIn<0, 2, 1>, MoneyWordsIn<1, 0, 0>, MoneyWordsIn<1, 0, 1>,
    MoneyWordsIn<1, 1, 0>, MoneyWordsIn<1, 1, 1>, MoneyWordsIn<1, 2, 0>, MoneyWordsIn<1, 2, 1>};
constexpr std::size_t kWritersPerEncoding = kSpellings.size() * 2;
static_assert(kNumberWriters.size() == kMainEncodings * kWritersPerEncoding &&
              kMoneyWriters.size() == kNumberWriters.size());

// Every number's words start with a small letter of ASCII, or with č or š (čtyři, šest).
void CapitalizeFirstLetter(std::uint8_t* words, WordEncoding encoding) {
  if (words[0] >= 'a' && words[0] <= 'z') {
    words[0] = static_cast<std::uint8_t>(words[0] - 'a' + 'A');
  } else if (encoding != WordEncoding::kUtf8) {
    // The 8-bit encodings that have č and š have their capitals too.
    const std::size_t column = EightBitColumn(encoding);
    const auto byteOf = [&](char32_t letter) {
      for (const EightBitLetter& known : kEightBitLetters) {
        if (known.letter == letter) return known.bytes[column];
      }
      return std::uint8_t{0};
    };
    if (words[0] == byteOf(U'č')) words[0] = byteOf(U'Č');
    if (words[0] == byteOf(U'š')) words[0] = byteOf(U'Š');
  } else if ((words[0] == 0xC4 && words[1] == 0x8D) || (words[0] == 0xC5 && words[1] == 0xA1)) {
    // č U+010D and š U+0161 are one below their capitals: Č U+010C, Š U+0160.
    --words[1];
  }
}

std::size_t IndexOf(const WordStyle& style) {
  return static_cast<std::size_t>(style.spelling) * 2 + (style.joined ? 1 : 0);
}

const WordSet& EightBitSetOf(const WordStyle& style) {
  return EightBitWordSet(style.encoding, style.spelling, style.joined);
}

}  // namespace

std::size_t WriteNumberWords(std::uint8_t* out, bool negative, std::uint64_t magnitude,
                             const WordStyle& style) {
  const auto encoding = static_cast<std::size_t>(style.encoding);
  const std::size_t length =
      encoding < kMainEncodings
          ? kNumberWriters[encoding * kWritersPerEncoding + IndexOf(style)](
                out, negative, magnitude, style.hundreds)
          : NumberWordsInSet(EightBitSetOf(style), out, negative, magnitude, style.hundreds);
  if (style.capital && length != kPastTheLimit) CapitalizeFirstLetter(out, style.encoding);
  return length;
}

std::size_t WriteMoneyWords(std::uint8_t* out, bool negative, MoneyMagnitude magnitude,
                            const WordStyle& style, const MoneyWording& wording) {
  const auto encoding = static_cast<std::size_t>(style.encoding);
  const std::size_t length =
      encoding < kMainEncodings ? kMoneyWriters[encoding * kWritersPerEncoding + IndexOf(style)](
                                      out, negative, magnitude.units, magnitude.hundredths, wording)
                                : MoneyWordsInSet(EightBitSetOf(style), out, negative,
                                                  magnitude.units, magnitude.hundredths, wording);
  if (style.capital && length != kPastTheLimit) CapitalizeFirstLetter(out, style.encoding);
  return length;
}
