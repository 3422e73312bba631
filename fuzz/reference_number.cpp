/*
 * Reads a number in two stages: the parser splits the text into sign, digits, fraction length and
 * exponent, and these are then combined into an exact rational. The rounding to a Real comes last
 * and happens once, so no intermediate step can lose precision.
 */
#include "fuzz/reference_number.h"

#include <optional>
#include <string>

#include "tests/support/exact_real.h"

namespace {

constexpr long kExponentLimit = 63;

// The number as written: its sign, its mantissa digits (integer and fraction digits in order),
// the count of fraction digits and the exponent.
struct WrittenNumber {
  bool negative = false;
  std::string digits;
  long fractionDigits = 0;
  long exponent = 0;
};

bool IsDigit(std::uint8_t c) {
  return c >= '0' && c <= '9';
}

int HexValue(std::uint8_t c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A cursor over the text. Next may be called only when AtEnd is false; Take checks that itself and
// moves on only when the byte matches.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }
  std::uint8_t Next() const { return text_[position_]; }
  bool Take(std::uint8_t c) {
    if (AtEnd() || Next() != c) return false;
    ++position_;
    return true;
  }
  std::string TakeDigits() {
    std::string digits;
    while (!AtEnd() && IsDigit(Next())) digits += static_cast<char>(text_[position_++]);
    return digits;
  }
  // The exponent's digits after "E" and its sign, exact however many there are.
  std::optional<mpz_class> TakeExponentDigits() {
    // A "$" switches the exponent to hexadecimal, so "$A" is 10; without it the letter A is no
    // digit and stops the reading.
    const int base = Take('$') ? 16 : 10;
    mpz_class value = 0;
    bool any = false;
    while (!AtEnd()) {
      const int digit = base == 16 ? HexValue(Next()) : (IsDigit(Next()) ? Next() - '0' : -1);
      if (digit < 0) break;
      value = value * base + digit;
      any = true;
      ++position_;
    }
    // An exponent mark without any digit after it makes the whole number invalid.
    if (!any) return std::nullopt;
    return value;
  }

 private:
  std::span<const std::uint8_t> text_;
  std::size_t position_ = 0;
};

std::optional<WrittenNumber> ParseWrittenNumber(std::span<const std::uint8_t> text) {
  Reader reader(text);
  WrittenNumber number;
  // Only blanks are skipped, and only in front; a tab there or a blank after the number is
  // refused.
  while (reader.Take(' ')) {
  }
  if (reader.Take('-')) {
    number.negative = true;
  } else {
    reader.Take('+');
  }
  const std::string integerDigits = reader.TakeDigits();
  const bool point = reader.Take('.');
  const std::string fractionDigits = point ? reader.TakeDigits() : std::string();
  // A point alone is enough: "." passes with no digits and counts as 0, while "e5" is refused.
  if (integerDigits.empty() && !point) return std::nullopt;
  number.digits = integerDigits + fractionDigits;
  number.fractionDigits = static_cast<long>(fractionDigits.size());

  if (reader.Take('E') || reader.Take('e')) {
    bool negativeExponent = false;
    if (reader.Take('-')) {
      negativeExponent = true;
    } else {
      reader.Take('+');
    }
    const std::optional<mpz_class> magnitude = reader.TakeExponentDigits();
    // The limit is checked on the unbounded integer, before get_si narrows it, so a very long
    // exponent cannot wrap into range.
    if (!magnitude || *magnitude > kExponentLimit) return std::nullopt;
    number.exponent = magnitude->get_si() * (negativeExponent ? -1 : 1);
  }
  if (!reader.AtEnd()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<mpq_class> ExactNumber(std::span<const std::uint8_t> text) {
  const std::optional<WrittenNumber> number = ParseWrittenNumber(text);
  if (!number) return std::nullopt;
  // GMP refuses an empty string, so "." needs its own zero. The explicit base 10 keeps leading
  // zeros from meaning octal.
  const mpz_class mantissa = number->digits.empty() ? mpz_class(0) : mpz_class(number->digits, 10);
  // "2.5e-1" has the digits 25, one fraction digit and exponent -1: scale -2, value 25/100 = 1/4.
  const long scale = number->exponent - number->fractionDigits;
  mpq_class value = mpq_class(mantissa) * ExactPowerOfTen(static_cast<int>(scale));
  if (number->negative) value = -value;
  return value;
}

// Zero stands for refused text and for a value that RoundedToReal gives nothing for, so a caller
// that must tell these from a written 0 needs ExactNumber.
Real ReferenceNumber(std::span<const std::uint8_t> text) {
  const std::optional<mpq_class> value = ExactNumber(text);
  if (!value) return Real();
  return RoundedToReal(*value).value_or(Real());
}
