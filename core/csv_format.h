#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/utf8.h"

// The rows of a spreadsheet file as spreadsheets write and read them: fields split by a
// delimiter, a field that starts with a double quote holding the delimiter, line ends and
// doubled quotes up to its closing quote, and rows ended by CR LF, LF or a lone CR. A quote
// anywhere else in a field is a plain byte (monitor 27").

using CsvBytes = std::span<const std::uint8_t>;

inline constexpr std::uint8_t kCsvQuote = '"';

// The three bytes of the UTF-8 byte order mark, which a file may start with.
inline constexpr std::uint8_t kUtf8ByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// The bytes that split the fields of a row: the file's delimiter, none in a file of one column,
// or, in the first row before its delimiter is known, each byte that may be it.
class CsvDelimiters {
 public:
  // The delimiter, or none for a file of one column.
  explicit CsvDelimiters(std::optional<std::uint8_t> delimiter);
  // ';', TAB and ',': where a quote may open a field of a first row.
  static CsvDelimiters Candidates();

  bool Splits(std::uint8_t byte) const { return bytes_[byte]; }

 private:
  CsvDelimiters() = default;
  std::bitset<256> bytes_;
};

// Where the reading of a row stands after one of its bytes: at the start of a field, in a field
// without quotes (or after the closing quote of one), inside quotes, or at a quote inside quotes,
// which closes them unless another quote follows.
enum class CsvFieldState : std::uint8_t { kStart, kPlain, kQuoted, kQuoteInQuotes };

// Where a row ends in `held`, the next bytes of the input: the position of the CR or LF that
// ends it, outside quotes, or none when `held` ends first. `state` carries the reading from one
// part of a row to the next: kStart at the start of a row, and kStart again after its end.
std::optional<std::size_t> FindRowEnd(CsvBytes held, const CsvDelimiters& delimiters,
                                      CsvFieldState& state);

// How a row ended.
enum class CsvLineEnd : std::uint8_t { kNone, kLf, kCrLf, kCr };

// The line end that starts at `at`, the CR or LF where FindRowEnd found a row's end: a CR with
// an LF after it in `held` is CR LF.
CsvLineEnd LineEndAt(CsvBytes held, std::size_t at);

// The bytes of a line end.
CsvBytes BytesOf(CsvLineEnd lineEnd);

// The delimiter of a file whose first row is `row`: ';' when the row holds one outside quotes,
// else a TAB when it holds one, else ',' when it holds one that is not between two digits; none,
// a file of one column, otherwise. A Czech spreadsheet writes ';', and a one-column file of
// amounts with a decimal comma (1234,56) must not be split at its commas.
std::optional<std::uint8_t> DetectDelimiter(CsvBytes row);

// One field of a row: where it lies in the row's bytes, its quotes included.
struct CsvField {
  std::size_t start = 0;
  std::size_t length = 0;
};

// Splits `row`, a row without its line end, at every `delimiter` outside quotes (none: a file of
// one column) into `fields`, which it clears first; quotes count as FindRowEnd counts them. A row
// always has at least one field, the empty row one empty field.
void SplitFields(CsvBytes row, std::optional<std::uint8_t> delimiter,
                 std::vector<CsvField>& fields);

// The value of a field as written in the row: the field as it is, or for one that starts with a
// quote, the text between its quotes with every doubled quote made one, and anything after the
// closing quote kept as it is. Into `value`, which it clears first.
void FieldValue(CsvBytes field, std::vector<std::uint8_t>& value);

// Appends `value` to `out` as a field of a file with `delimiter`: in quotes, with every quote
// doubled, when it holds the delimiter, a quote, a CR or an LF, and as it is otherwise.
void AppendField(CsvBytes value, std::uint8_t delimiter, std::vector<std::uint8_t>& out);
