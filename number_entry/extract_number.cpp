#include <cstdint>
#include <optional>

#include "number_entry/number_entry.h"
#include "real/real.h"
#include "real/real_decimal.h"
#include "real/wide_integer.h"

namespace {

// No mantissa may exceed the largest value of the type.
constexpr WideUnsigned kLargestMantissa = Real::kLargestWhole;
// The largest magnitude an exponent may have; larger ones stop growing once past it.
constexpr unsigned kLargestExponent = 63;

constexpr bool IsDecimalDigit(std::uint8_t c) {
  return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit, or 16 when c is none.
constexpr unsigned HexDigitValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 16;
}

// The mantissa digits as one whole number, exact. Up to 19 significant digits the number stays
// below 10^19, within 64 bits and within the largest value, so those digits are taken without a
// test; from the 20th on it is held in 128 bits and each digit is tested first.
class Mantissa {
 public:
  // False when the number would pass the largest value of the type.
  bool Append(unsigned digit) {
    if (!wide_) {
      if (shortDigits_ < kShortDigits) {
        short_ = short_ * 10 + digit;
        if (short_ != 0) ++shortDigits_;
        return true;
      }
      wide_ = true;
      value_ = short_;
    }
    // value_ * 10 + digit stays within the largest value exactly when this holds.
    if (value_ > kTenth || (value_ == kTenth && digit > kLastDigit)) return false;
    value_ = value_ * 10 + digit;
    return true;
  }

  WideUnsigned Value() const { return wide_ ? value_ : short_; }

 private:
  static constexpr int kShortDigits = 19;
  static constexpr WideUnsigned kTenth = kLargestMantissa / 10;
  static constexpr unsigned kLastDigit = static_cast<unsigned>(kLargestMantissa % 10);

  bool wide_ = false;
  std::uint64_t short_ = 0;  // while not wide_
  int shortDigits_ = 0;      // significant digits in short_
  WideUnsigned value_ = 0;   // once wide_
};

// A cursor over the text: each step reads what it recognises and moves past it.
class Scanner {
 public:
  explicit Scanner(const CountedString<255>& text)
      : next_(text.Bytes().data()), end_(next_ + text.Length()) {}

  bool AtEnd() const { return next_ == end_; }

  bool Skip(std::uint8_t c) {
    if (AtEnd() || *next_ != c) return false;
    ++next_;
    return true;
  }

  void SkipBlanks() {
    while (Skip(' ')) {
    }
  }

  // Reads an optional "+" or "-"; true for "-".
  bool ReadSign() {
    if (Skip('-')) return true;
    Skip('+');
    return false;
  }

  // Appends a run of decimal digits to `mantissa` and counts them into `count`. False when the
  // mantissa would pass the largest value of the type.
  bool ReadMantissaDigits(Mantissa& mantissa, int& count) {
    while (!AtEnd() && IsDecimalDigit(*next_)) {
      if (!mantissa.Append(*next_ - '0')) return false;
      ++count;
      ++next_;
    }
    return true;
  }

  // Reads the exponent after its "E": an optional sign, then decimal digits or "$" and
  // hexadecimal digits. Gives nothing when there is no digit or the value lies outside -63..+63.
  std::optional<int> ReadExponent() {
    const bool negative = ReadSign();
    const unsigned base = Skip('$') ? 16 : 10;
    unsigned magnitude = 0;
    bool anyDigit = false;
    while (!AtEnd()) {
      const unsigned digit = HexDigitValue(*next_);
      if (digit >= base) break;
      if (magnitude <= kLargestExponent) magnitude = magnitude * base + digit;
      anyDigit = true;
      ++next_;
    }
    if (!anyDigit || magnitude > kLargestExponent) return std::nullopt;
    const int value = static_cast<int>(magnitude);
    return negative ? -value : value;
  }

 private:
  const std::uint8_t* next_;
  const std::uint8_t* end_;
};

}  // namespace

std::optional<Real> ReadNumber(CountedString<255> text) {
  Scanner scanner(text);
  scanner.SkipBlanks();
  const bool negative = scanner.ReadSign();

  Mantissa mantissa;
  int integerDigits = 0;
  int fractionDigits = 0;
  if (!scanner.ReadMantissaDigits(mantissa, integerDigits)) return std::nullopt;
  const bool point = scanner.Skip('.');
  if (point && !scanner.ReadMantissaDigits(mantissa, fractionDigits)) return std::nullopt;
  if (integerDigits == 0 && !point) return std::nullopt;

  int exponent = 0;
  if (scanner.Skip('E') || scanner.Skip('e')) {
    const std::optional<int> written = scanner.ReadExponent();
    if (!written) return std::nullopt;
    exponent = *written;
  }
  if (!scanner.AtEnd()) return std::nullopt;

  // A scale outside -74..+38, or a value beyond the range of the type, gives no value.
  const std::optional<Real> value = RealFromDecimal(mantissa.Value(), exponent - fractionDigits);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

Real ExtractNumber(CountedString<255> text) {
  return ReadNumber(text).value_or(Real());
}
