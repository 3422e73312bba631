#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "base/counted_string.h"
#include "cash_lists/cash_list.h"
#include "core/cash_breakdown.h"

// The number fields of the lists, made from integers: right-aligned in `width` characters, with
// blanks in front, and never cut when the text is longer than the width.

// A count of units of 10^-decimals in decimal digits, with the point before the last `decimals`
// of them (none for 0 decimals) and at least one digit before it, "-" in front when negative:
// 1234 haléře with 2 decimals are "12.34". `decimals` is from 0 to 2.
CountedString<255> ExactDecimalText(const SignedCount& units, int decimals);

// The text of ExactDecimalText(units, decimals) right-aligned in `width` places, at most
// kWidest, with one blank more in front when the text is `apartFrom` characters or longer. It is
// made backwards at the end of its own storage, from where a writer copies it at once.
class DecimalField {
 public:
  static constexpr int kWidest = 128;
  static constexpr int kNeverApart = std::numeric_limits<int>::max();

  DecimalField(const SignedCount& units, int decimals, int width, int apartFrom = kNeverApart);
  DecimalField(const BasicSignedCount<std::uint64_t>& units, int decimals, int width,
               int apartFrom = kNeverApart);
  std::span<const std::uint8_t> Bytes() const {
    return std::span<const std::uint8_t>(bytes_).subspan(start_);
  }

  // 2^256 has 78 digits; with a sign, a point, a blank apart and kWidest blanks in front.
  using Storage = std::array<std::uint8_t, 84 + kWidest>;

 private:
  // Lays down the sign, the blank apart and the blanks in front of the number that starts at
  // `start`.
  void Finish(std::size_t start, bool negative, int width, int apartFrom);

  Storage bytes_;
  std::size_t start_ = 0;
};

// An amount in haléře, in crowns with two decimals: -700 haléře are "  -7.00" in 7 places.
CountedString<255> FixedField(const SignedCount& halere, int width);

// A count in decimal digits.
CountedString<255> IntegerField(const ExactCount& count, int width);

// A row of a list: the denomination in 7 places, one blank, the number of pieces in 4 places and
// their value in 9. A count too long for its places gets one blank in front of it, and so does a
// value that fills its places or more (from 100000.00 on): no number in a row ever touches the
// one before it, so a row always splits into its three numbers at its blanks.
CountedString<255> RowText(const CashRow& row);
// Appends the text of RowText(row), of a row of any list.
void AppendRowText(CountedString<255>& text, const CashRow& row);
void AppendRowText(CountedString<255>& text, const BasicCashRow<std::uint64_t>& row);
