#include "core/csv_format.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kLineFeed = '\n';
constexpr std::uint8_t kCarriageReturn = '\r';
constexpr std::uint8_t kSemicolon = ';';
constexpr std::uint8_t kTab = '\t';
constexpr std::uint8_t kComma = ',';

constexpr std::uint8_t kLf[] = {kLineFeed};
constexpr std::uint8_t kCrLf[] = {kCarriageReturn, kLineFeed};
constexpr std::uint8_t kCr[] = {kCarriageReturn};

// What a byte is in a row.
enum class ByteRole : std::uint8_t { kPart, kDelimiter, kLineEnd };

// Reads one byte of a row: a quote at the start of a field opens quotes, inside them a quote
// closes them unless it is doubled, and outside them the delimiter ends the field and a CR or LF
// the row; every other byte, a quote inside a field among them, is a part of the field.
ByteRole ReadByte(std::uint8_t byte, const CsvDelimiters& delimiters, CsvFieldState& state) {
  if (state == CsvFieldState::kQuoted) {
    if (byte == kCsvQuote) state = CsvFieldState::kQuoteInQuotes;
    return ByteRole::kPart;
  }
  if (byte == kCsvQuote &&
      (state == CsvFieldState::kStart || state == CsvFieldState::kQuoteInQuotes)) {
    state = CsvFieldState::kQuoted;
    return ByteRole::kPart;
  }
  if (delimiters.Splits(byte)) {
    state = CsvFieldState::kStart;
    return ByteRole::kDelimiter;
  }
  if (byte == kLineFeed || byte == kCarriageReturn) {
    state = CsvFieldState::kStart;
    return ByteRole::kLineEnd;
  }
  state = CsvFieldState::kPlain;
  return ByteRole::kPart;
}

bool IsDigit(std::uint8_t byte) {
  return byte >= '0' && byte <= '9';
}

// A comma between two digits, as in 1234,56, is a decimal comma rather than a delimiter.
bool BetweenDigits(CsvBytes row, std::size_t k) {
  return k > 0 && k + 1 < row.size() && IsDigit(row[k - 1]) && IsDigit(row[k + 1]);
}

}  // namespace

CsvDelimiters::CsvDelimiters(std::optional<std::uint8_t> delimiter) {
  if (delimiter) bytes_.set(*delimiter);
}

CsvDelimiters CsvDelimiters::Candidates() {
  CsvDelimiters candidates;
  candidates.bytes_.set(kSemicolon);
  candidates.bytes_.set(kTab);
  candidates.bytes_.set(kComma);
  return candidates;
}

std::optional<std::size_t> FindRowEnd(CsvBytes held, const CsvDelimiters& delimiters,
                                      CsvFieldState& state) {
  for (std::size_t k = 0; k < held.size(); ++k) {
    if (ReadByte(held[k], delimiters, state) == ByteRole::kLineEnd) return k;
  }
  return std::nullopt;
}

CsvLineEnd LineEndAt(CsvBytes held, std::size_t at) {
  if (held[at] == kLineFeed) return CsvLineEnd::kLf;
  return at + 1 < held.size() && held[at + 1] == kLineFeed ? CsvLineEnd::kCrLf : CsvLineEnd::kCr;
}

CsvBytes BytesOf(CsvLineEnd lineEnd) {
  switch (lineEnd) {
    case CsvLineEnd::kLf:
      return kLf;
    case CsvLineEnd::kCrLf:
      return kCrLf;
    case CsvLineEnd::kCr:
      return kCr;
    case CsvLineEnd::kNone:
      break;
  }
  return {};
}

std::optional<std::uint8_t> DetectDelimiter(CsvBytes row) {
  const CsvDelimiters candidates = CsvDelimiters::Candidates();
  CsvFieldState state = CsvFieldState::kStart;
  bool tab = false;
  bool comma = false;
  for (std::size_t k = 0; k < row.size(); ++k) {
    if (ReadByte(row[k], candidates, state) != ByteRole::kDelimiter) continue;
    if (row[k] == kSemicolon) return kSemicolon;
    tab = tab || row[k] == kTab;
    comma = comma || (row[k] == kComma && !BetweenDigits(row, k));
  }
  if (tab) return kTab;
  if (comma) return kComma;
  return std::nullopt;
}

void SplitFields(CsvBytes row, std::optional<std::uint8_t> delimiter,
                 std::vector<CsvField>& fields) {
  fields.clear();
  const CsvDelimiters delimiters(delimiter);
  CsvFieldState state = CsvFieldState::kStart;
  std::size_t start = 0;
  for (std::size_t k = 0; k < row.size(); ++k) {
    if (ReadByte(row[k], delimiters, state) == ByteRole::kDelimiter) {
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
