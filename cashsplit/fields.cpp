#include "cashsplit/fields.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <tuple>

#include "base/wide_integer.h"

namespace {

// The digits come off the big integer 19 at a time, 10^19 being the largest power of ten in a
// limb, and each such chunk is written in plain 64-bit arithmetic.
constexpr int kChunkDigits = 19;
constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000u;

// The places of a row's fields.
constexpr int kDenominationPlaces = 7;
constexpr int kCountPlaces = 4;
constexpr int kValuePlaces = 9;

// The pairs of digits of 00 to 99, for writing two digits at a time.
constexpr std::array<std::array<std::uint8_t, 2>, 100> kDigitPairs = [] {
  std::array<std::array<std::uint8_t, 2>, 100> pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs[n] = {static_cast<std::uint8_t>('0' + n / 10), static_cast<std::uint8_t>('0' + n % 10)};
  }
  return pairs;
}();

using FieldBytes = DecimalField::Storage;
// The longest number, 78 digits with its point, sign and blank apart, leaves room for the widest
// field's blanks in front of it.
static_assert(std::tuple_size_v<FieldBytes> - 81 >= DecimalField::kWidest);

// Writes the digits of `value` without leading zeros, ending just before `end`; returns the
// position of the first one.
std::size_t WriteSmallDigits(std::uint64_t value, FieldBytes& digits, std::size_t end) {
  std::size_t start = end;
  while (value >= 100) {
    start -= 2;
    std::copy_n(kDigitPairs[value % 100].begin(), 2, digits.begin() + start);
    value /= 100;
  }
  if (value >= 10) {
    start -= 2;
    std::copy_n(kDigitPairs[value].begin(), 2, digits.begin() + start);
  } else {
    digits[--start] = static_cast<std::uint8_t>('0' + value);
  }
  return start;
}

// Writes the digits of `count` without leading zeros, ending just before `end`; returns the
// position of the first one.
std::size_t WriteWideDigits(ExactCount count, FieldBytes& digits, std::size_t end) {
  std::size_t start = end;
  for (;;) {
    std::uint64_t chunk = count.DivideBy(kChunk);
    const bool last = count.IsZero();
    for (int written = 0; written < kChunkDigits && (!last || chunk != 0 || start == end);
         ++written) {
      digits[--start] = static_cast<std::uint8_t>('0' + chunk % 10);
      chunk /= 10;
    }
    if (last) return start;
  }
}

// Writes the digits of `value` with the point before the last `decimals` of them and at least
// one digit before the point, ending at the end of `digits`; returns the position of the first.
// The decimals come off first.
std::size_t WriteSmallNumber(std::uint64_t value, int decimals, FieldBytes& digits) {
  std::size_t start = digits.size();
  for (int k = 0; k < decimals; ++k) {
    digits[--start] = static_cast<std::uint8_t>('0' + value % 10);
    value /= 10;
  }
  if (decimals > 0) digits[--start] = '.';
  return WriteSmallDigits(value, digits, start);
}

// The same for any count: most fit in 64 bits and need no wide division.
std::size_t WriteNumber(const ExactCount& count, int decimals, FieldBytes& digits) {
  if (const std::optional<std::uint64_t> small = count.OneLimb()) {
    return WriteSmallNumber(*small, decimals, digits);
  }
  // The wide digits end one byte short of the end, which the decimals take when the point goes in.
  const std::size_t digitsEnd = digits.size() - (decimals > 0 ? 1 : 0);
  const std::size_t start = WriteWideDigits(count, digits, digitsEnd);
  if (decimals > 0) {
    const auto point = static_cast<std::ptrdiff_t>(digitsEnd) - decimals;
    std::copy_backward(digits.begin() + point,
                       digits.begin() + static_cast<std::ptrdiff_t>(digitsEnd), digits.end());
    digits[static_cast<std::size_t>(point)] = '.';
  }
  return start;
}

template <typename Count>
void AppendAnyRowText(CountedString<255>& text, const BasicCashRow<Count>& row) {
  text.Append(
      DecimalField(BasicSignedCount<std::uint64_t>{false, row.denomination}, 2, kDenominationPlaces)
          .Bytes());
  text.Append(' ');
  // The count follows that blank; a count that outgrows its places gets one more. The value
  // touches the count as soon as its text fills its places, so it gets its blank from then on.
  text.Append(
      DecimalField(BasicSignedCount<Count>{false, row.count}, 0, kCountPlaces, kCountPlaces + 1)
          .Bytes());
  text.Append(DecimalField(BasicSignedCount<Count>{false, row.value}, 2, kValuePlaces, kValuePlaces)
                  .Bytes());
}

}  // namespace

DecimalField::DecimalField(const SignedCount& units, int decimals, int width, int apartFrom) {
  assert(0 <= decimals && decimals <= 2);
  Finish(WriteNumber(units.magnitude, decimals, bytes_), units.negative, width, apartFrom);
}

DecimalField::DecimalField(const BasicSignedCount<std::uint64_t>& units, int decimals, int width,
                           int apartFrom) {
  assert(0 <= decimals && decimals <= 2);
  Finish(WriteSmallNumber(units.magnitude, decimals, bytes_), units.negative, width, apartFrom);
}

void DecimalField::Finish(std::size_t start, bool negative, int width, int apartFrom) {
  assert(width <= kWidest);
  // The longest number leaves room for its sign, its blank apart and the widest field's blanks;
  // held to that room, no write can leave the storage.
  assert(start >= kWidest + 2 && start <= bytes_.size());
  start = std::clamp(start, std::size_t{kWidest + 2}, bytes_.size());
  if (negative) bytes_[--start] = '-';
  const int length = static_cast<int>(bytes_.size() - start);
  if (length >= apartFrom) bytes_[--start] = ' ';
  // The storage has room for the widest field's blanks in front of any number: they are laid
  // down all at once, and the field starts where the blanks it takes begin.
  std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(start) - kWidest, kWidest, ' ');
  start_ = start - static_cast<std::size_t>(std::clamp(width - length, 0, kWidest));
}

CountedString<255> ExactDecimalText(const SignedCount& units, int decimals) {
  CountedString<255> text;
  text.Append(DecimalField(units, decimals, 0).Bytes());
  return text;
}

CountedString<255> FixedField(const SignedCount& halere, int width) {
  CountedString<255> text;
  text.Append(DecimalField(halere, 2, width).Bytes());
  return text;
}

CountedString<255> IntegerField(const ExactCount& count, int width) {
  CountedString<255> text;
  text.Append(DecimalField({false, count}, 0, width).Bytes());
  return text;
}

void AppendRowText(CountedString<255>& text, const CashRow& row) {
  AppendAnyRowText(text, row);
}

void AppendRowText(CountedString<255>& text, const BasicCashRow<std::uint64_t>& row) {
  AppendAnyRowText(text, row);
}

CountedString<255> RowText(const CashRow& row) {
  CountedString<255> text;
  AppendRowText(text, row);
  return text;
}
