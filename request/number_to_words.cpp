#include "request/number_to_words.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/number_words.h"

bool HundredsStyle = false;

namespace {

using Text = CountedString<255>;

// Past every limit of the speller: a magnitude of 2^40 or more.
constexpr std::uint64_t kBeyondEveryLimit = UINT64_MAX;

// The words of a value of the real type stop at 10^12 in every spelling, as they always did: the
// type holds whole numbers exactly only below 2^40, a little past it.
constexpr std::uint64_t kRealWordsLimit = kTrillion;

static_assert(kWordsRoomBelowTrillion <= Text::kMaximum,
              "the words are written straight into a text");

// The whole part of the magnitude of `value`: exact, since below 2^40 the value is its
// significand shifted, and kBeyondEveryLimit from 10^12 on.
constexpr std::uint64_t WholeMagnitude(Real value) {
  const Real::Parts parts = value.Decompose();
  if (parts.exponent > 0) return kBeyondEveryLimit;
  if (parts.exponent <= -64) return 0;
  const std::uint64_t whole = parts.significand >> -parts.exponent;
  return whole < kRealWordsLimit ? whole : kBeyondEveryLimit;
}

// The magnitude of `value` in whole hundredths, rounded half away from zero from its exact
// value, and kBeyondEveryLimit from 2^40 on. Below that the significand times 100 has fewer
// than 47 bits, and a shift by 48 or more leaves less than half a hundredth.
constexpr std::uint64_t MagnitudeInHundredths(Real value) {
  const Real::Parts parts = value.Decompose();
  if (parts.exponent > 0) return kBeyondEveryLimit;
  const std::uint64_t scaled = parts.significand * kHundredthsPerUnit;
  const int shift = -parts.exponent;
  if (shift == 0) return scaled;
  if (shift >= 48) return 0;
  return (scaled + (std::uint64_t{1} << (shift - 1))) >> shift;
}

// The amount `value` in units and hundredths, its units past every limit from 10^12 on.
constexpr MoneyMagnitude RealMoneyMagnitude(Real value) {
  const std::uint64_t hundredths = MagnitudeInHundredths(value);
  if (hundredths >= kRealWordsLimit * kHundredthsPerUnit) return {kBeyondEveryLimit, 0};
  return MoneyMagnitude::OfHundredths(hundredths);
}

// The words `write` puts into a text, or "Sorry!" when it has none.
template <typename Write>
Text WordsOr(Write write) {
  Text text;
  text.Overwrite(
      [&](std::array<std::uint8_t, Text::kMaximum>& bytes) { return write(bytes.data()); });
  if (text.Empty()) text = Text(kSorry);
  return text;
}

}  // namespace

CountedString<255> NumberToWords(Real value) {
  const std::uint64_t whole = WholeMagnitude(value);
  const WordStyle style{.spelling = Spelling::kDos, .hundreds = HundredsStyle};
  return WordsOr(
      [&](std::uint8_t* out) { return WriteNumberWords(out, value.IsNegative(), whole, style); });
}

CountedString<255> SpellNumber(Real value, const SpellingStyle& style) {
  const WordStyle words{.spelling = style.spelling,
                        .joined = style.joined,
                        .encoding = style.encoding,
                        .hundreds = style.hundreds,
                        .capital = style.capital};
  if (style.money) {
    return WordsOr([&](std::uint8_t* out) {
      return WriteMoneyWords(out, value.IsNegative(), RealMoneyMagnitude(value), words,
                             *style.money);
    });
  }
  return WordsOr([&](std::uint8_t* out) {
    return WriteNumberWords(out, value.IsNegative(), WholeMagnitude(value), words);
  });
}
