#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/utf8.h"

// The rows of a spreadsheet file as RFC 4180 writes them: fields split by a delimiter, a field in
// double quotes holding the delimiter, line breaks and doubled quotes, rows ended by CR LF or LF.

using CsvBytes = std::span<const std::uint8_t>;

inline constexpr std::uint8_t kCsvQuote = '"';

// The three bytes of the UTF-8 byte order mark, which a file may start with.
inline constexpr std::uint8_t kUtf8ByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// Where a row ends in `held`, the next bytes of the input: the position of the LF that ends it,
// or none when `held` ends first. An LF inside quotes belongs to its field; every quote opens or
// closes quotes, wherever it stands. `inQuotes` carries
// the state from one part of a row to the next: false at the start of a row, and true after the
// last part when a quoted field is still open.
std::optional<std::size_t> FindRowEnd(CsvBytes held, bool& inQuotes);

// The delimiter of a file whose first row is `row`: ';' when the row holds one outside quotes,
// else a TAB when it holds one, else ','. A Czech spreadsheet writes ';', and a one-column file
// of amounts with a decimal comma must not be split at its commas.
std::uint8_t DetectDelimiter(CsvBytes row);

// One field of a row: where it lies in the row's bytes, its quotes included.
struct CsvField {
  std::size_t start = 0;
  std::size_t length = 0;
};

// Splits `row`, a row without its line end, at every `delimiter` outside quotes into `fields`,
// which it clears first; quotes are counted as FindRowEnd counts them. A row always has at least
// one field, the empty row one empty field.
void SplitFields(CsvBytes row, std::uint8_t delimiter, std::vector<CsvField>& fields);

// The value of a field as written in the row: the field as it is, or for one that starts with a
// quote, the text between its quotes with every doubled quote made one, and anything after the
// closing quote kept as it is. Into `value`, which it clears first.
void FieldValue(CsvBytes field, std::vector<std::uint8_t>& value);

// Appends `value` to `out` as a field of a file with `delimiter`: in quotes, with every quote
// doubled, when it holds the delimiter, a quote, a CR or an LF, and as it is otherwise.
void AppendField(CsvBytes value, std::uint8_t delimiter, std::vector<std::uint8_t>& out);
