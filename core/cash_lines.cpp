#include "core/cash_lines.h"

#include <algorithm>

#include "core/csv_format.h"
#include "core/todays_amount.h"

namespace {

constexpr std::string_view kCsvHeader = "jméno;částka\n";

bool IsLineEnd(std::uint8_t byte) {
  return byte == '\n' || byte == '\r';
}

bool IsSeparator(std::uint8_t byte) {
  return byte == ';' || byte == '\t';
}

bool IsBlank(std::uint8_t byte) {
  return byte == ' ' || byte == '\t';
}

// The line of `text` from `start` to `end`, numbered `number`.
CashLine LineAt(std::span<const std::uint8_t> text, std::size_t start, std::size_t end,
                std::uint64_t number) {
  const auto first = text.begin() + static_cast<std::ptrdiff_t>(start);
  const auto last = text.begin() + static_cast<std::ptrdiff_t>(end);
  const auto separator = std::find_if(std::make_reverse_iterator(last),
                                      std::make_reverse_iterator(first), IsSeparator);
  CashLine line{
      .number = number, .labelStart = start, .amountStart = start, .amountLength = end - start};
  if (separator.base() != first) {
    line.labelLength = static_cast<std::size_t>(separator.base() - 1 - first);
    line.amountStart = start + line.labelLength + 1;
    line.amountLength = end - line.amountStart;
  }
  return line;
}

}  // namespace

std::vector<CashLine> SplitCashLines(std::span<const std::uint8_t> text) {
  std::vector<CashLine> lines;
  std::uint64_t number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    ++number;
    const auto first = text.begin() + static_cast<std::ptrdiff_t>(start);
    const auto last = std::find_if(first, text.end(), IsLineEnd);
    const auto end = static_cast<std::size_t>(last - text.begin());
    if (!std::all_of(first, last, IsBlank)) lines.push_back(LineAt(text, start, end, number));
    if (last == text.end()) break;
    const bool crLf = *last == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    start = end + (crLf ? 2 : 1);
  }
  return lines;
}

CashLineAmount ReadCashLineAmount(std::span<const std::uint8_t> amount,
                                  const NotationBytes& bytes) {
  const TodaysAmount read = ReadTodaysAmount(amount, bytes);
  if (!read.halere) return {.problem = read.problem};
  if (read.negative && *read.halere != 0) return {.problem = Problem::kNegativeAmount};
  return {.halere = read.halere};
}

std::string CashLinesAsCsv(std::span<const std::uint8_t> text) {
  std::vector<std::uint8_t> csv(kCsvHeader.begin(), kCsvHeader.end());
  for (const CashLine& line : SplitCashLines(text)) {
    AppendField(text.subspan(line.labelStart, line.labelLength), ';', csv);
    csv.push_back(';');
    AppendField(text.subspan(line.amountStart, line.amountLength), ';', csv);
    csv.push_back('\n');
  }
  return std::string(csv.begin(), csv.end());
}
