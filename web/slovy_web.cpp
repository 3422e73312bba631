// The výčetka of the page "Částka slovy" to download: the CSV of its lines, computed by the core
// and handed to the page's script as libslovy hands its texts, UTF-8 in the caller's buffer. The
// words of the page and the rows of its table come from libslovy itself.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/cash_lines.h"
#include "core/csv_cash_table.h"
#include "core/csv_format.h"
#include "core/csv_rows.h"
#include "core/czech_notation.h"
#include "libslovy/slovy.h"

namespace {

// The page's text is UTF-8, which the reader reads alike in every alphabet; the bytes below are
// for a text that is not, and are those of a console with the UTF-8 alphabet.
constexpr const NotationBytes& kPageNotationBytes = kCp437NotationBytes;

// The výčetka is cashsplit --current --csv=2 over the page's lines as a file "jméno;částka": the
// amount in field 2.
constexpr std::size_t kAmountField = 1;

// The places in the page's WebAssembly, of 32-bit pointers, where slovy-page.js reads the fields
// of the lines of slovy_cash_lines (kRadek) and of their lists (kSeznam).
static_assert(sizeof(struct slovy_cash_line) == 344 &&
              offsetof(struct slovy_cash_line, number) == 4 &&
              offsetof(struct slovy_cash_line, label_start) == 8 &&
              offsetof(struct slovy_cash_line, label_length) == 12 &&
              offsetof(struct slovy_cash_line, amount_start) == 16 &&
              offsetof(struct slovy_cash_line, amount_length) == 20 &&
              offsetof(struct slovy_cash_line, code) == 24 &&
              offsetof(struct slovy_cash_line, reason) == 28 &&
              offsetof(struct slovy_cash_line, list) == 32);
static_assert(sizeof(struct slovy_cash_list) == 312 &&
              offsetof(struct slovy_cash_list, amount) == 8 &&
              offsetof(struct slovy_cash_list, rounded) == 16 &&
              offsetof(struct slovy_cash_list, count) == 32 &&
              offsetof(struct slovy_cash_list, rows) == 40 && sizeof(struct slovy_cash_row) == 16);

std::string VycetkaCsv(std::string_view file) {
  std::string csv;
  CsvCashTable table(
      kTodaysCsvColumns, kAmountField,
      [](CsvBytes value) { return TodaysCsvCounts(value, kPageNotationBytes); },
      [](CsvBytes) { return std::string(); });
  const CsvRowSteps steps{
      .step = [&table](const CsvRow& row, CsvWriter& out) { return table.Row(row, out); },
      .sink = [&csv](CsvBytes row) { csv.append(row.begin(), row.end()); }};
  // The page shows no messages: a row it cannot use is the one with empty added fields.
  const CsvRowHandler::Report ignore = [](std::uint64_t, std::string_view) {};
  CsvRowHandler handler(steps, ignore);
  const CsvBytes bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  if (HandleCsvFile(bytes, handler, ignore) && handler.AnyStep()) table.End(handler.Writer());
  return csv;
}

}  // namespace

extern "C" {

// The výčetka of the lines of the `length` bytes at `text` (as slovy_cash_lines reads them) as
// CSV, byte for byte what cashsplit --current --csv=2 writes for them as a file of rows
// "jméno;částka" (CashLinesAsCsv): its rows with the pieces of each of today's denominations and
// the amount rounded to whole crowns added, the header, and the row "Celkem" with the sums. A row
// with no amount in field 2 gets empty added fields. The text goes into `buf` of `size` bytes as
// in libslovy: SLOVY_OK, or SLOVY_ERROR_BUFFER with an empty text when the buffer is too small,
// and the length it needs, without its NUL, through `needed` (which may be NULL); a call with
// `size` 0 sizes the buffer.
int page_vycetka_csv(const char* text, size_t length, char* buf, size_t size, size_t* needed) {
  if (needed != nullptr) *needed = 0;
  if (buf != nullptr && size > 0) buf[0] = 0;
  if (text == nullptr || (buf == nullptr && size > 0)) return SLOVY_ERROR_NULL;
  const std::string csv =
      VycetkaCsv(CashLinesAsCsv({reinterpret_cast<const std::uint8_t*>(text), length}));
  if (needed != nullptr) *needed = csv.size();
  if (csv.size() >= size) return SLOVY_ERROR_BUFFER;
  std::memcpy(buf, csv.data(), csv.size());
  buf[csv.size()] = 0;
  return SLOVY_OK;
}

}  // extern "C"
