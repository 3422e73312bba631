#include "fuzz/csv_file_model.h"

#include "fuzz/utf8_decoding.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCandidates = ";\t,";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The fields of a row at every delimiter of `delimiters` outside quotes; `positions` gets where
// each delimiter stood.
std::vector<std::string> Fields(std::string_view text, std::string_view delimiters,
                                std::vector<std::size_t>* positions = nullptr) {
  std::vector<std::string> fields(1);
  bool atStart = true;
  bool quoted = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (quoted) {
      if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
        fields.back() += "\"\"";
        ++k;
        continue;
      }
      if (c == '"') quoted = false;
      fields.back() += c;
      continue;
    }
    if (delimiters.find(c) != std::string_view::npos) {
      if (positions != nullptr) positions->push_back(k);
      fields.emplace_back();
      atStart = true;
      continue;
    }
    if (c == '"' && atStart) quoted = true;
    atStart = false;
    fields.back() += c;
  }
  return fields;
}

std::optional<char> DelimiterOfFirstRow(std::string_view text) {
  std::vector<std::size_t> positions;
  Fields(text, kCandidates, &positions);
  bool tab = false;
  bool comma = false;
  for (const std::size_t k : positions) {
    if (text[k] == ';') return ';';
    if (text[k] == '\t') tab = true;
    const bool decimal =
        k > 0 && k + 1 < text.size() && IsDigit(text[k - 1]) && IsDigit(text[k + 1]);
    if (text[k] == ',' && !decimal) comma = true;
  }
  if (tab) return '\t';
  if (comma) return ',';
  return std::nullopt;
}

struct ReadRow {
  std::string_view bytes;
  std::string_view lineEnd;
  std::size_t next = 0;
};

// The row from `at`, none when the file ends inside quotes.
std::optional<ReadRow> RowAt(std::string_view file, std::size_t at, std::string_view delimiters) {
  bool atStart = true;
  bool quoted = false;
  for (std::size_t k = at; k < file.size(); ++k) {
    const char c = file[k];
    if (quoted) {
      if (c == '"' && k + 1 < file.size() && file[k + 1] == '"') {
        ++k;
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (delimiters.find(c) != std::string_view::npos) {
      atStart = true;
      continue;
    }
    if (c == '\n' || c == '\r') {
      const std::size_t length = c == '\r' && k + 1 < file.size() && file[k + 1] == '\n' ? 2 : 1;
      return ReadRow{file.substr(at, k - at), file.substr(k, length), k + length};
    }
    if (c == '"' && atStart) quoted = true;
    atStart = false;
  }
  if (quoted) return std::nullopt;
  return ReadRow{file.substr(at), {}, file.size()};
}

}  // namespace

std::string CsvModelValue(std::string_view field) {
  if (field.empty() || field[0] != '"') return std::string(field);
  std::string value;
  std::size_t k = 1;
  for (; k < field.size(); ++k) {
    if (field[k] != '"') {
      value += field[k];
    } else if (k + 1 < field.size() && field[k + 1] == '"') {
      value += '"';
      ++k;
    } else {
      ++k;
      break;
    }
  }
  return value + std::string(field.substr(k));
}

CsvModelFile ReadCsvModel(std::string_view file, std::optional<char> delimiter, bool utf8) {
  CsvModelFile model;
  model.delimiter = delimiter;
  bool known = delimiter.has_value();
  std::size_t at = 0;
  while (at < file.size()) {
    const std::string given = delimiter ? std::string(1, *delimiter) : std::string();
    const std::optional<ReadRow> read =
        RowAt(file, at, known ? std::string_view(given) : kCandidates);
    const std::uint64_t number = model.rows.size() + 1;
    if (!read) {
      model.end = CsvModelEnd::kQuoteNotEnded;
      model.endRow = number;
      return model;
    }
    if (utf8 && !DecodeUtf8(read->bytes)) {
      model.end = CsvModelEnd::kNotUtf8;
      model.endRow = number;
      return model;
    }
    CsvModelRow row{.bytes = std::string(read->bytes),
                    .text = std::string(read->bytes),
                    .lineEnd = std::string(read->lineEnd),
                    .fields = {},
                    .written = std::string(read->bytes)};
    std::string bom;
    if (number == 1 && utf8 && row.text.starts_with(kByteOrderMark)) {
      bom = kByteOrderMark;
      row.text.erase(0, kByteOrderMark.size());
    }
    if (!row.text.empty()) {
      if (!known) {
        delimiter = DelimiterOfFirstRow(row.text);
        model.delimiter = delimiter;
        known = true;
      }
      row.fields =
          Fields(row.text, delimiter ? std::string_view(&*delimiter, 1) : std::string_view());
      const std::string oneColumn(1, kOneColumnWrittenDelimiter);
      if (!delimiter && Fields(row.text, oneColumn).size() > 1) {
        row.written = bom + '"';
        for (const char c : CsvModelValue(row.text)) {
          row.written += c;
          if (c == '"') row.written += '"';
        }
        row.written += '"';
      }
    }
    model.rows.push_back(row);
    at = read->next;
  }
  return model;
}
