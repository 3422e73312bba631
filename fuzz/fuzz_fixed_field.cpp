// FixedDecimalText on arbitrary values of the real type, and the field cashsplit writes of the
// haléře the text shows.
//
// Input: bytes 0 to 5 the value (missing bytes are 0). Every value is checked with 2 decimals,
// its haléře in a field of width 7, as cashsplit writes amounts; byte 6, when present, adds a
// check of the text with byte 6 mod 65 decimals and of the field in width byte 7 mod 48.
//
// Properties: the text is "-" exactly for a negative value, then digits without leading zeros,
// the point and the decimals; beyond its eleventh significant digit every digit is 0; it is the
// exact model's text; read back by ExtractNumber it gives a value that prints the same (a
// negative value shown as 0 prints without its "-"); the field of the value's ShownHalere is the
// text with 2 decimals, with blanks in front up to the width and never cut.
#include <algorithm>
#include <string>

#include "cash_lists/cash_list.h"
#include "cashsplit/fields.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "real/real_decimal.h"
#include "request/dos_number.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"
#include "tests/support/reference_fixed_text.h"
#include "tests/support/text_of.h"

namespace {

constexpr std::size_t kSignificantDigits = 11;

Real ExtractFrom(const std::string& text) {
  return ExtractNumber(CountedString<255>(text));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool HasFixedForm(std::string_view text, int decimals) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t integerLength = decimals > 0 ? text.find('.') : text.size();
  if (integerLength == 0 || integerLength == std::string_view::npos) return false;
  if (integerLength > 1 && text[0] == '0') return false;
  const std::string_view integer = text.substr(0, integerLength);
  const std::string_view fraction = decimals > 0 ? text.substr(integerLength + 1) : "";
  return std::ranges::all_of(integer, IsDigit) && std::ranges::all_of(fraction, IsDigit) &&
         fraction.size() == static_cast<std::size_t>(decimals);
}

// The digits of the text without its sign and point.
std::string DigitsOf(const std::string& text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), IsDigit);
  return digits;
}

bool OnlyZerosPastEleventhSignificantDigit(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;
  const std::size_t past = first + kSignificantDigits;
  return past >= digits.size() || digits.find_first_not_of('0', past) == std::string::npos;
}

void CheckText(Real x, int decimals) {
  const std::string text = TextOf(FixedDecimalText(x, decimals));
  const std::string detail = "value " + HexBytes(x) + ", " + std::to_string(decimals) +
                             " decimals, text " + Printable(text);
  RequireProperty(HasFixedForm(text, decimals), "digits, point and decimals", detail);
  RequireProperty(text.starts_with('-') == (ExactValue(x) < 0), "\"-\" exactly when negative",
                  detail);
  const std::string digits = DigitsOf(text);
  RequireProperty(OnlyZerosPastEleventhSignificantDigit(digits),
                  "at most 11 significant digits, then zeros", detail);
  const std::string expected = ReferenceFixedText(x, decimals);
  RequireProperty(text == expected, "the exact model's text",
                  detail + ", expected " + Printable(expected));

  // Read back, however many digits the text has; a text whose number lies below the smallest
  // magnitude (a value near it shown with few of its digits) reads as 0.
  const mpz_class mantissa(digits, 10);
  const Real readBack = ExtractFrom(text);
  const mpq_class shownValue = mantissa * ExactPowerOfTen(-decimals);
  if (mantissa != 0 && shownValue < ExactValue(SmallestReal())) {
    RequireProperty(readBack.IsZero(), "a text below the smallest magnitude reads as 0", detail);
    return;
  }
  const bool shownAsZero = mantissa == 0;
  const std::string reprinted = shownAsZero && text.starts_with('-') ? text.substr(1) : text;
  const std::string again = TextOf(FixedDecimalText(readBack, decimals));
  RequireProperty(again == reprinted, "read back, the text prints the same",
                  detail + ", read back " + HexBytes(readBack) + " printing " + Printable(again));
}

void CheckField(Real x, int width) {
  const std::string text = TextOf(FixedDecimalText(x, 2));
  const std::string field = TextOf(FixedField(ShownHalere(x), width));
  const std::size_t blanks = text.size() < static_cast<std::size_t>(width)
                                 ? static_cast<std::size_t>(width) - text.size()
                                 : 0;
  RequireProperty(
      field == std::string(blanks, ' ') + text,
      "the haléře shown, with blanks in front up to the width, the text never cut",
      "value " + HexBytes(x) + ", width " + std::to_string(width) + ", field " + Printable(field));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Real::Bytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  const Real x = Real::FromBytes(bytes);
  CheckText(x, 2);
  CheckField(x, 7);
  if (size > 6) {
    CheckText(x, data[6] % (kMaximumDecimals + 1));
    CheckField(x, size > 7 ? data[7] % 48 : 0);
  }
  return 0;
}
