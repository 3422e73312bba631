#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/wide_integer.h"

// A decimal number held exactly: a sign, its significant digits and the power of ten of the last
// one, so 1234.56 is + 123456 at -2 and 5000 is + 5 at 3. No binary type stands in between: the
// queries below work on the digits as they were typed.
class ExactDecimal {
 public:
  // The most significant digits a value holds: a line of input is at most 255 bytes.
  static constexpr std::size_t kMostDigits = 255;

  // The exponent is held exactly from -kExponentLimit to +kExponentLimit, and stops there: a value
  // of at most 255 digits at either end is far past every limit the queries are asked about (or
  // far below a half of a hundredth), so a clamped exponent answers them as the true one would.
  // The arithmetic behind it saturates, so no exponent overflows, whatever was written.
  static constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

  // Zero. The digits past the count are not set: a value is made often and read only up to it.
  constexpr ExactDecimal() {}

  // (-1)^negative * digits * 10^exponent, where `digits` (each 0 to 9, the most significant
  // first) spell a whole number of any length. Leading zeros are dropped and trailing ones go into
  // the exponent, which is then clamped to the limit; zero never carries a sign. Nothing when more
  // than kMostDigits significant digits remain.
  static std::optional<ExactDecimal> FromDigits(bool negative, std::span<const std::uint8_t> digits,
                                                std::int64_t exponent);
  // The same, made in `value`: a reader that keeps its result in place copies no digits.
  static void FromDigits(bool negative, std::span<const std::uint8_t> digits, std::int64_t exponent,
                         std::optional<ExactDecimal>& value);

  bool Negative() const { return negative_; }
  bool IsZero() const { return count_ == 0; }
  // The significant digits, the first and the last of them not 0; none for zero.
  std::span<const std::uint8_t> Digits() const { return {digits_.data(), count_}; }
  // The power of ten of the last digit; 0 for zero.
  std::int64_t Exponent() const { return exponent_; }

  friend bool operator==(const ExactDecimal& a, const ExactDecimal& b);

 private:
  bool negative_ = false;
  std::size_t count_ = 0;
  std::int64_t exponent_ = 0;
  // Only the first count_ are the value's; the rest is never read, so it is left as it is.
  std::array<std::uint8_t, kMostDigits> digits_;
};

// The magnitude's whole part, truncated toward zero, when it lies below `limit`; nothing at or
// past the limit. For the words of a number, below 10^18.
std::optional<std::uint64_t> WholeMagnitudeBelow(const ExactDecimal& value, std::uint64_t limit);

// The magnitude in whole hundredths, rounded once from the digits as typed, ties away from zero
// (1.005 gives 101, 0.0049 gives 0), when that lies below `limit` hundredths; nothing at or past
// it. The sign is the value's own. For a cash list, below 10^17.
std::optional<std::uint64_t> HundredthsBelow(const ExactDecimal& value, std::uint64_t limit);

// The same in 128 bits, for a limit of up to 10^20 hundredths: the words of an amount below
// 10^18 units.
std::optional<WideUnsigned> WideHundredthsBelow(const ExactDecimal& value, WideUnsigned limit);

// The one text of a value that the notation reader reads back as the same value: "0"; else "-"
// for a negative value, then the digits with a point where they have a fraction ("1234.56",
// "0.005", "5000"), or, when that would take more than kCanonicalPaddingZeros zeros beyond the
// digits, the digits and the exponent of the last one ("5e21", "-123e-40").
inline constexpr std::size_t kCanonicalPaddingZeros = 20;
inline constexpr std::size_t kCanonicalTextRoom =
    1 + 2 + kCanonicalPaddingZeros + ExactDecimal::kMostDigits;  // "-0." zeros digits

struct DecimalText {
  std::array<char, kCanonicalTextRoom> bytes;
  std::size_t length;

  std::string_view View() const { return {bytes.data(), length}; }
};

DecimalText CanonicalText(const ExactDecimal& value);
