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

bool IsValidUtf8(CsvBytes text) {
  std::size_t k = 0;
  while (k < text.size()) {
    const std::uint8_t lead = text[k];
    if (lead < 0x80) {
      ++k;
      continue;
    }
    // The continuation bytes the lead byte asks for, and the range of the first of them, which
    // keeps out a sequence longer than it needs, the surrogates and what lies past U+10FFFF.
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - k <= length) return false;
    if (text[k + 1] < low || text[k + 1] > high) return false;
    for (std::size_t c = 2; c <= length; ++c) {
      if ((text[k + c] & 0xC0) != 0x80) return false;
    }
    k += length + 1;
  }
  return true;
}
