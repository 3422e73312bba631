// The entry of the page "Částka slovy": the words of a text and the výčetka of a list of amounts,
// computed by the core and handed to the page's script as UTF-8 text. Each call overwrites the
// text the call before it returned.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/big_unsigned.h"
#include "base/wide_integer.h"
#include "core/cash_breakdown.h"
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

std::optional<ExactDecimal> ReadAmount(std::string_view text) {
  return ReadCzechNotation(text, kPageNotationBytes).value;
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

// ---------------------------------------------------------------------------------------------
// The výčetka: one row per line that is not blank, then the sums.

constexpr std::uint64_t kHalerePerCrown = 100;
constexpr std::uint64_t kPastLargestHalere = 100'000'000'000'000'000;  // 10^15 Kč
// A line of the programs' input holds at most this many bytes.
constexpr std::size_t kLongestLine = 255;

std::string DecimalText(ExactCount count) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + count.DivideBy(10)));
  } while (!count.IsZero());
  return digits;
}

// An amount in haléře as the lists write it, in crowns with two decimals: 123456 is "1234.56".
std::string CrownsText(const ExactCount& halere) {
  std::string digits = DecimalText(halere);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, ".");
  return digits;
}

ExactCount Count(std::uint64_t n) {
  return ExactCount(WideUnsigned{n});
}

// A field of the CSV: in quotes, its quotes doubled, when it holds a separator, a quote or a
// line end.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Sums {
  ExactCount amount;
  ExactCount rounded;
  std::array<ExactCount, kCurrentDenominationCount> counts{};
};

// Why a line has no list, in the words of cashsplit's column, or nothing.
std::optional<std::string_view> ProblemOf(std::string_view amount,
                                          std::optional<std::uint64_t>& halere) {
  if (amount.size() > kLongestLine) return "příliš dlouhý řádek";
  const std::optional<ExactDecimal> value = ReadAmount(amount);
  if (!value) return "není číslo";
  halere = HundredthsBelow(*value, kPastLargestHalere);
  if (!halere) return "příliš velká částka";
  if (value->Negative() && *halere != 0) return "záporná částka";
  return std::nullopt;
}

// A row: the name, the amount, the amount rounded to whole crowns (ties away from zero) and the
// pieces of each of today's denominations; a line that is no amount keeps its text and says why.
std::string RowOf(std::string_view line, Sums& sums) {
  const std::size_t separator = line.find_first_of(";\t");
  const std::string_view name = separator == std::string_view::npos
                                    ? std::string_view()
                                    : TrimBlanks(line.substr(0, separator));
  const std::string_view amount =
      separator == std::string_view::npos ? line : line.substr(separator + 1);
  std::string row = CsvField(name) + ';';
  std::optional<std::uint64_t> halere;
  if (const std::optional<std::string_view> problem = ProblemOf(amount, halere)) {
    row += CsvField(TrimBlanks(amount)) + ';' + std::string(*problem);
    return row + std::string(kCurrentDenominationCount, ';');
  }
  const std::uint64_t crowns = (*halere + kHalerePerCrown / 2) / kHalerePerCrown;
  const ExactCount rounded = Count(crowns * kHalerePerCrown);
  row += CrownsText(Count(*halere)) + ';' + CrownsText(rounded);
  sums.amount.Add(Count(*halere));
  sums.rounded.Add(rounded);
  const CashBreakdown breakdown = BreakDownHalere(rounded, kCurrentDenominationHalere);
  for (int k = 0; k < kCurrentDenominationCount; ++k) {
    row += ';' + DecimalText(breakdown.counts[k]);
    sums.counts[k].Add(breakdown.counts[k]);
  }
  return row;
}

std::string HeaderLine() {
  std::string header = "jméno;částka;Zaokrouhleno";
  for (const std::uint64_t denomination : kCurrentDenominationHalere) {
    header += ';' + DecimalText(Count(denomination / kHalerePerCrown));
  }
  return header;
}

std::string SumsLine(const Sums& sums) {
  std::string line = "Celkem;" + CrownsText(sums.amount) + ';' + CrownsText(sums.rounded);
  for (const ExactCount& count : sums.counts) line += ';' + DecimalText(count);
  return line;
}

}  // namespace

extern "C" {

// The words of `text` with the options `options` (the bits above), or a null pointer when the
// text is not a number in the Czech notation.
const char* slovy_words(const char* text, unsigned options) {
  const std::optional<ExactDecimal> value = ReadAmount(text);
  if (!value) return nullptr;
  return Result(WordsOf(*value, options));
}

// The výčetka of `text`, lines "jméno;částka", "jméno<TAB>částka" or an amount alone, as CSV:
// the header, a row per line that is not blank and the row of sums, each ended by CR LF.
const char* slovy_vycetka_csv(const char* text) {
  std::string csv = HeaderLine() + "\r\n";
  Sums sums;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimBlanks(line).empty()) continue;
    csv += RowOf(line, sums) + "\r\n";
  }
  return Result(csv + SumsLine(sums) + "\r\n");
}

}  // extern "C"
