#include "core/csv_format.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kLineFeed = '\n';
constexpr std::uint8_t kCarriageReturn = '\r';
constexpr std::uint8_t kSemicolon = ';';
constexpr std::uint8_t kTab = '\t';
constexpr std::uint8_t kComma = ',';

// The position of the next quote or, outside quotes, the next LF, from `from` on.
std::size_t NextMark(CsvBytes held, std::size_t from, bool inQuotes) {
  for (std::size_t k = from; k < held.size(); ++k) {
    if (held[k] == kCsvQuote || (!inQuotes && held[k] == kLineFeed)) return k;
  }
  return held.size();
}

}  // namespace

// A quote opens or closes a quoted field, and a doubled quote inside one closes and opens it
// again, so the quotes alone tell whether an LF lies inside a field. (In a valid file only a
// quoted field holds quotes; the same count of them splits the fields, so the rows and the fields
// of any file agree.)
std::optional<std::size_t> FindRowEnd(CsvBytes held, bool& inQuotes) {
  for (std::size_t k = NextMark(held, 0, inQuotes); k < held.size();
       k = NextMark(held, k + 1, inQuotes)) {
    if (held[k] == kLineFeed) return k;
    inQuotes = !inQuotes;
  }
  return std::nullopt;
}

std::uint8_t DetectDelimiter(CsvBytes row) {
  bool inQuotes = false;
  bool tab = false;
  for (const std::uint8_t byte : row) {
    if (byte == kCsvQuote) {
      inQuotes = !inQuotes;
    } else if (!inQuotes && byte == kSemicolon) {
      return kSemicolon;
    } else if (!inQuotes && byte == kTab) {
      tab = true;
    }
  }
  return tab ? kTab : kComma;
}

void SplitFields(CsvBytes row, std::uint8_t delimiter, std::vector<CsvField>& fields) {
  fields.clear();
  std::size_t start = 0;
  bool inQuotes = false;
  for (std::size_t k = 0; k < row.size(); ++k) {
    const std::uint8_t byte = row[k];
    if (byte == kCsvQuote) {
      inQuotes = !inQuotes;
    } else if (!inQuotes && byte == delimiter) {
      fields.push_back({start, k - start});
      start = k + 1;
    }
  }
  fields.push_back({start, row.size() - start});
}

void FieldValue(CsvBytes field, std::vector<std::uint8_t>& value) {
  value.clear();
  if (field.empty() || field[0] != kCsvQuote) {
    value.assign(field.begin(), field.end());
    return;
  }
  std::size_t k = 1;
  while (k < field.size()) {
    if (field[k] != kCsvQuote) {
      value.push_back(field[k++]);
    } else if (k + 1 < field.size() && field[k + 1] == kCsvQuote) {
      value.push_back(kCsvQuote);
      k += 2;
    } else {
      ++k;
      break;
    }
  }
  value.insert(value.end(), field.begin() + static_cast<std::ptrdiff_t>(k), field.end());
}

void AppendField(CsvBytes value, std::uint8_t delimiter, std::vector<std::uint8_t>& out) {
  const bool quoted = std::any_of(value.begin(), value.end(), [delimiter](std::uint8_t byte) {
    return byte == delimiter || byte == kCsvQuote || byte == kCarriageReturn || byte == kLineFeed;
  });
  if (!quoted) {
    out.insert(out.end(), value.begin(), value.end());
    return;
  }
  out.push_back(kCsvQuote);
  for (const std::uint8_t byte : value) {
    out.push_back(byte);
    if (byte == kCsvQuote) out.push_back(kCsvQuote);
  }
  out.push_back(kCsvQuote);
}
