#include "request/dos_number.h"

#include <cstdint>
#include <optional>
#include <span>

#include "real/real.h"
#include "real/real_decimal_mantissa.h"

namespace {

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

// A cursor over the text: each step reads what it recognises and moves past it.
class Scanner {
 public:
  explicit Scanner(std::span<const std::uint8_t> text)
      : next_(text.data()), end_(next_ + text.size()) {}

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

  // Appends a run of decimal digits to `mantissa`; gives their count.
  int ReadMantissaDigits(DecimalMantissa& mantissa) {
    int count = 0;
    for (; !AtEnd() && IsDecimalDigit(*next_); ++next_, ++count) {
      mantissa.Append(static_cast<std::uint8_t>(*next_ - '0'));
    }
    return count;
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

std::optional<Real> ReadNumber(std::span<const std::uint8_t> text) {
  Scanner scanner(text);
  scanner.SkipBlanks();
  const bool negative = scanner.ReadSign();

  DecimalMantissa mantissa;
  const int integerDigits = scanner.ReadMantissaDigits(mantissa);
  const bool point = scanner.Skip('.');
  const int fractionDigits = point ? scanner.ReadMantissaDigits(mantissa) : 0;
  if (integerDigits == 0 && !point) return std::nullopt;

  int exponent = 0;
  if (scanner.Skip('E') || scanner.Skip('e')) {
    const std::optional<int> written = scanner.ReadExponent();
    if (!written) return std::nullopt;
    exponent = *written;
  }
  if (!scanner.AtEnd()) return std::nullopt;

  // A value beyond the range of the type gives no value.
  const std::optional<Real> value = RealFromDecimalMantissa(mantissa, exponent - fractionDigits);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

Real ExtractNumber(const CountedString<255>& text) {
  return ReadNumber(text).value_or(Real());
}
