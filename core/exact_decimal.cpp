#include "core/exact_decimal.h"

#include <algorithm>
#include <limits>

namespace {

// a + b, held at the ends of the 64-bit range instead of wrapping; a sum held there lies far past
// the exponent limit on the side of its true value.
std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

// 21 decimal digits pass every 64-bit number and every limit of a wide magnitude (at most 10^20).
constexpr std::int64_t kDigitsPastEveryLimit = 21;

// The magnitude times 10^shift, truncated toward zero, when below `limit`; rounded half away from
// zero when `rounded`.
template <typename Magnitude>
std::optional<Magnitude> ScaledMagnitudeBelow(const ExactDecimal& value, std::int64_t shift,
                                              bool rounded, Magnitude limit) {
  const std::span<const std::uint8_t> digits = value.Digits();
  const auto count = static_cast<std::int64_t>(digits.size());
  // The power of ten of the last digit and of the first, once scaled; the exponent is clamped far
  // inside the 64-bit range, so neither overflows.
  const std::int64_t last = value.Exponent() + shift;
  const std::int64_t lead = last + count - 1;
  if (lead >= kDigitsPastEveryLimit) return std::nullopt;

  // The digit at each power of ten: those of the value, 0 beyond them.
  const auto digitAt = [&](std::int64_t power) -> std::uint8_t {
    const std::int64_t index = lead - power;
    return index >= 0 && index < count ? digits[static_cast<std::size_t>(index)] : 0;
  };

  Magnitude whole = 0;
  for (std::int64_t power = lead; power >= 0; --power) {
    const std::uint8_t digit = digitAt(power);
    // whole * 10 + digit must stay at most limit - 1.
    if (limit == 0 || digit > limit - 1 || whole > (limit - 1 - digit) / 10) return std::nullopt;
    whole = whole * 10 + digit;
  }
  // A first dropped digit of 5 or more is half a unit or more: away from zero.
  if (rounded && digitAt(-1) >= 5) {
    if (whole + 1 >= limit) return std::nullopt;
    ++whole;
  }
  if (whole >= limit) return std::nullopt;
  return whole;
}

class TextBuilder {
 public:
  void Put(char c) { text_.bytes[text_.length++] = c; }
  void PutZeros(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) Put('0');
  }
  void PutDigits(std::span<const std::uint8_t> digits) {
    for (const std::uint8_t digit : digits) Put(static_cast<char>('0' + digit));
  }
  void PutNumber(std::int64_t n) {
    if (n < 0) Put('-');
    std::array<char, 20> reversed{};
    std::size_t length = 0;
    std::uint64_t magnitude =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    do {
      reversed[length++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    while (length > 0) Put(reversed[--length]);
  }
  DecimalText Text() const { return text_; }

 private:
  DecimalText text_{{}, 0};
};

// The longest text of each form fits the room: the whole digits and their zeros, and the digits
// with an exponent of at most 19 digits ("-" digits "e-" exponent).
static_assert(1 + ExactDecimal::kMostDigits + kCanonicalPaddingZeros <= kCanonicalTextRoom);
static_assert(1 + ExactDecimal::kMostDigits + 2 + 19 <= kCanonicalTextRoom);

}  // namespace

std::optional<ExactDecimal> ExactDecimal::FromDigits(bool negative,
                                                     std::span<const std::uint8_t> digits,
                                                     std::int64_t exponent) {
  std::optional<ExactDecimal> value;
  FromDigits(negative, digits, exponent, value);
  return value;
}

void ExactDecimal::FromDigits(bool negative, std::span<const std::uint8_t> digits,
                              std::int64_t exponent, std::optional<ExactDecimal>& value) {
  value.reset();
  const auto first =
      std::find_if(digits.begin(), digits.end(), [](std::uint8_t d) { return d != 0; });
  if (first == digits.end()) {
    value.emplace();
    return;
  }
  const auto pastLast =
      std::find_if(digits.rbegin(), digits.rend(), [](std::uint8_t d) { return d != 0; }).base();
  const auto count = static_cast<std::size_t>(pastLast - first);
  if (count > kMostDigits) return;

  value.emplace();
  value->negative_ = negative;
  value->count_ = count;
  std::copy(first, pastLast, value->digits_.begin());
  const auto trailingZeros = static_cast<std::int64_t>(digits.end() - pastLast);
  value->exponent_ =
      std::clamp(SaturatingSum(exponent, trailingZeros), -kExponentLimit, kExponentLimit);
}

bool operator==(const ExactDecimal& a, const ExactDecimal& b) {
  return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ &&
         std::equal(a.Digits().begin(), a.Digits().end(), b.Digits().begin(), b.Digits().end());
}

std::optional<std::uint64_t> WholeMagnitudeBelow(const ExactDecimal& value, std::uint64_t limit) {
  return ScaledMagnitudeBelow(value, 0, false, limit);
}

std::optional<std::uint64_t> HundredthsBelow(const ExactDecimal& value, std::uint64_t limit) {
  return ScaledMagnitudeBelow(value, 2, true, limit);
}

std::optional<WideUnsigned> WideHundredthsBelow(const ExactDecimal& value, WideUnsigned limit) {
  return ScaledMagnitudeBelow(value, 2, true, limit);
}

DecimalText CanonicalText(const ExactDecimal& value) {
  TextBuilder text;
  if (value.IsZero()) {
    text.Put('0');
    return text.Text();
  }
  if (value.Negative()) text.Put('-');
  const std::span<const std::uint8_t> digits = value.Digits();
  const std::int64_t exponent = value.Exponent();
  const std::int64_t lead = exponent + static_cast<std::int64_t>(digits.size()) - 1;
  constexpr auto kPadding = static_cast<std::int64_t>(kCanonicalPaddingZeros);
  if (exponent >= 0 && exponent <= kPadding) {
    text.PutDigits(digits);
    text.PutZeros(exponent);
  } else if (exponent < 0 && lead >= 0) {
    const auto whole = static_cast<std::size_t>(lead + 1);
    text.PutDigits(digits.first(whole));
    text.Put('.');
    text.PutDigits(digits.subspan(whole));
  } else if (exponent < 0 && -lead - 1 <= kPadding) {
    text.Put('0');
    text.Put('.');
    text.PutZeros(-lead - 1);
    text.PutDigits(digits);
  } else {
    text.PutDigits(digits);
    text.Put('e');
    text.PutNumber(exponent);
  }
  return text.Text();
}
