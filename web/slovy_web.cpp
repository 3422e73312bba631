// The entry of the page "Částka slovy": the words of a text and the výčetka of a list of amounts,
// computed by the core and handed to the page's script as UTF-8 text. Each call overwrites the
// text the call before it returned.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/csv_cash_table.h"
#include "core/csv_format.h"
#include "core/csv_rows.h"
#include "core/czech_notation.h"
#include "core/exact_decimal.h"
#include "core/number_words.h"

namespace {

// The options of the words, one bit each, as the page's script passes them.
constexpr unsigned kMoney = 1;      // an amount with its currency, as numwords --money
constexpr unsigned kDos = 2;        // the DOS words of the whole part, as numwords --lines
constexpr unsigned kJoined = 4;     // the words of each numeral without blanks between them
constexpr unsigned kFullName = 8;   // koruna česká
constexpr unsigned kFraction = 16;  // the hundredths as 56/100
constexpr unsigned kCapital = 32;   // the first letter upper case
constexpr unsigned kEuro = 64;      // euro and cent in place of koruna and haléř

// The programs' own word for a number past the spelling's limit.
constexpr std::string_view kSorry = "Sorry!";

// The page's text is UTF-8, which the reader reads alike in every alphabet; the bytes below are
// for a text that is not, and are those of a console with the UTF-8 alphabet.
constexpr const NotationBytes& kPageNotationBytes = kCp437NotationBytes;

std::string result;

const char* Result(std::string text) {
  result = std::move(text);
  return result.c_str();
}

// The wording options ask for an amount, as they do of numwords, and the DOS words have none.
std::string WordsOf(const ExactDecimal& value, unsigned options) {
  const bool dos = (options & kDos) != 0;
  const MoneyWording wording{.currency = (options & kEuro) != 0 ? Currency::kEur : Currency::kCzk,
                             .fullName = (options & kFullName) != 0,
                             .fraction = (options & kFraction) != 0};
  const bool money = !dos && ((options & (kMoney | kFullName | kFraction | kEuro)) != 0);
  const WordStyle style{.spelling = dos ? Spelling::kDos : Spelling::kToday,
                        .joined = (options & kJoined) != 0,
                        .encoding = WordEncoding::kUtf8,
                        .capital = (options & kCapital) != 0};
  const std::uint64_t limit = kSpellings[static_cast<std::size_t>(style.spelling)].limit;
  std::array<std::uint8_t, kWordsRoom> words;
  std::size_t length = kPastTheLimit;
  if (money) {
    const std::optional<std::uint64_t> hundredths =
        HundredthsBelow(value, limit * kHundredthsPerUnit);
    if (hundredths)
      length = WriteMoneyWords(words.data(), value.Negative(), *hundredths, style, wording);
  } else {
    const std::optional<std::uint64_t> whole = WholeMagnitudeBelow(value, limit);
    if (whole) length = WriteNumberWords(words.data(), value.Negative(), *whole, style);
  }
  if (length == kPastTheLimit) return std::string(kSorry);
  return std::string(reinterpret_cast<const char*>(words.data()), length);
}

// The výčetka is cashsplit --current --csv=2 over the page's text: the amount in field 2.
constexpr std::size_t kAmountField = 1;

}  // namespace

extern "C" {

// The words of `text` with the options `options` (the bits above), or a null pointer when the
// text is not a number in the Czech notation.
const char* page_words(const char* text, unsigned options) {
  const NotationReading reading = ReadCzechNotation(text, kPageNotationBytes);
  if (reading.tooLarge) return Result(std::string(kSorry));
  if (!reading.value) return nullptr;
  return Result(WordsOf(*reading.value, options));
}

// The výčetka of `text` as CSV, byte for byte what cashsplit --current --csv=2 writes for it as a
// file: its rows with the pieces of each of today's denominations and the amount rounded to whole
// crowns added, the header, and the row "Celkem" with the sums. A row with no amount in field 2
// gets empty added fields.
const char* page_vycetka_csv(const char* text) {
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
  const std::string_view file = text;
  const CsvBytes bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  if (HandleCsvFile(bytes, handler, ignore) && handler.AnyStep()) table.End(handler.Writer());
  return Result(std::move(csv));
}

}  // extern "C"
