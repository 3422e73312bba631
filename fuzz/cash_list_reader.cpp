#include "fuzz/cash_list_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits without leading zeros, at least one.
bool IsWhole(std::string_view digits) {
  return !digits.empty() && std::ranges::all_of(digits, IsDigit) &&
         (digits.size() == 1 || digits[0] != '0');
}

// The text of a field, with no blank in front: "-" or nothing, the digits and the decimals.
std::optional<ShownNumber> ReadNumber(std::string_view text, int decimals) {
  ShownNumber number;
  number.negative = text.starts_with('-');
  if (number.negative) text.remove_prefix(1);
  const std::size_t fractionLength = decimals == 0 ? 0 : 3;
  if (text.size() < fractionLength) return std::nullopt;
  const std::string_view integer = text.substr(0, text.size() - fractionLength);
  const std::string_view fraction = text.substr(integer.size());
  if (!IsWhole(integer)) return std::nullopt;
  if (decimals != 0 && (fraction[0] != '.' || !IsDigit(fraction[1]) || !IsDigit(fraction[2]))) {
    return std::nullopt;
  }
  std::string digits(integer);
  if (decimals != 0) digits += fraction.substr(1);
  number.value = mpz_class(digits, 10);
  if (number.negative) number.value = -number.value;
  number.integerDigits = static_cast<int>(integer.size());
  return number;
}

// The count and the value of a row that did not fit its 21 places, each after blanks.
bool ReadSetApart(std::string_view rest, ShownRow& row) {
  std::string_view fields[2];
  for (std::string_view& field : fields) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == 0 || start == std::string_view::npos) return false;
    rest.remove_prefix(start);
    field = rest.substr(0, rest.find(' '));
    rest.remove_prefix(field.size());
  }
  if (!rest.empty()) return false;
  const std::optional<ShownNumber> count = ReadNumber(fields[0], 0);
  const std::optional<ShownNumber> value = ReadNumber(fields[1], 2);
  if (!count || !value) return false;
  row.count = *count;
  row.value = *value;
  return true;
}

}  // namespace

std::optional<std::vector<std::string_view>> CrLfLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return lines;
}

std::optional<ShownNumber> ReadField(std::string_view field, int width, int decimals) {
  const std::size_t blanks = std::min(field.find_first_not_of(' '), field.size());
  const std::size_t length = field.size() - blanks;
  if (blanks != static_cast<std::size_t>(std::max(width - static_cast<int>(length), 0))) {
    return std::nullopt;
  }
  return ReadNumber(field.substr(blanks), decimals);
}

std::optional<ShownRow> ReadRow(std::string_view row) {
  if (row.size() < 7) return std::nullopt;
  const std::optional<ShownNumber> denomination = ReadField(row.substr(0, 7), 7, 2);
  if (!denomination) return std::nullopt;
  ShownRow shown{*denomination, {}, {}};
  const std::string_view rest = row.substr(7);
  if (row.size() != 21) return ReadSetApart(rest, shown) ? std::optional(shown) : std::nullopt;
  const std::optional<ShownNumber> count = ReadField(rest.substr(1, 4), 4, 0);
  const std::optional<ShownNumber> value = ReadField(rest.substr(5), 9, 2);
  // A value that fills its places must stand apart, in a longer row.
  if (rest[0] != ' ' || !count || !value || rest[5] != ' ') return std::nullopt;
  shown.count = *count;
  shown.value = *value;
  return shown;
}
