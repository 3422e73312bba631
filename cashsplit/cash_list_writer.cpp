#include "cashsplit/cash_list_writer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/counted_string.h"
#include "cash_lists/denomination_slots.h"
#include "cashsplit/fields.h"
#include "cashsplit/list_lines.h"
#include "cashsplit/report_segment.h"
#include "console_alphabet/console_alphabet.h"
#include "core/kamenicky_reasons.h"
#include "core/problem_table.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

namespace {

// The texts of the list, in Kamenický.
// "Částka: "
constexpr std::string_view kEchoHeading = "\x80\xA0stka: ";
constexpr std::string_view kRoundedHeading = "Zaokrouhleno: ";
constexpr std::string_view kTotalHeading = "Celkem: ";
// " Kč"
constexpr std::string_view kCrowns = " K\x87";
// "Výčetka:"
constexpr std::string_view kListTitle =
    "V\x98\x87"
    "etka:";
// "Hodnota  Ks  Kč"
constexpr std::string_view kColumnHeadings = "Hodnota  Ks  K\x87";
constexpr std::string_view kDashLine = "----------------------";
constexpr std::string_view kRemainderHeading = "Zbytek: ";
// "Řádek "
constexpr std::string_view kLineHeading =
    "\x9E\xA0"
    "dek ";
// "Vynecháno řádků: "
constexpr std::string_view kLinesLeftOutHeading =
    "Vynech\xA0no \xA9\xA0"
    "dk\x96: ";
// Between the echo amount and its label.
constexpr std::uint8_t kLabelGap[] = {' ', ' '};

// The places where the list tests the output, one per kind of line it writes.
constexpr ReportPlace kEmptyLinePlace{kCashsplitSegment, 0x0001};
constexpr ReportPlace kEchoLinePlace{kCashsplitSegment, 0x0002};
constexpr ReportPlace kListTitlePlace{kCashsplitSegment, 0x0003};
constexpr ReportPlace kColumnHeadingsPlace{kCashsplitSegment, 0x0004};
constexpr ReportPlace kFirstDashLinePlace{kCashsplitSegment, 0x0005};
constexpr ReportPlace kRowPlace{kCashsplitSegment, 0x0006};
constexpr ReportPlace kLastDashLinePlace{kCashsplitSegment, 0x0007};
constexpr ReportPlace kRemainderLinePlace{kCashsplitSegment, 0x0008};
constexpr ReportPlace kRoundedLinePlace{kCashsplitSegment, 0x0009};
constexpr ReportPlace kTotalLinePlace{kCashsplitSegment, 0x000A};
constexpr ReportPlace kLeftOutLinePlace{kCashsplitSegment, 0x000D};
constexpr ReportPlace kLinesLeftOutPlace{kCashsplitSegment, 0x000E};

// The problems whose Czech reasons name a line left out, in the order of ReasonIndex.
constexpr std::array<Problem, 5> kLeftOutProblems = {
    Problem::kNotANumber, Problem::kNegativeAmount, Problem::kAmountTooLarge, Problem::kLineTooLong,
    Problem::kWrongCurrency};

int ReasonIndex(LineOutcome reason) {
  switch (reason) {
    case LineOutcome::kNegativeAmount:
      return 1;
    case LineOutcome::kAmountTooLarge:
      return 2;
    case LineOutcome::kLineTooLong:
      return 3;
    case LineOutcome::kWrongCurrency:
      return 4;
    default:
      return 0;
  }
}

// A Kamenický text as it goes out: in the console's alphabet, and as the console writes it. The
// bytes of ASCII go out as themselves in every alphabet, UTF-8 text included, so the digits,
// points and blanks of the amounts are written as they are made.
CountedString<255> AsWritten(std::string_view text) {
  return TextAsWritten(OutputText(CountedString<255>(text)).Bytes());
}

ReadyText ReadyAsWritten(std::string_view text) {
  return ReadyText::Of(AsWritten(text).Bytes());
}

ReadyText ReadyLineAsWritten(std::string_view text) {
  CountedString<255> line = AsWritten(text);
  line.Append(LineEndAsWritten());
  return ReadyText::Of(line.Bytes());
}

// Two blanks and the label when there is one. The label is the user's own text, in the alphabet it
// was typed in.
void AppendLabel(ListLines& lines, std::span<const std::uint8_t> label) {
  if (label.empty()) return;
  lines.Append(std::span<const std::uint8_t>(kLabelGap));
  lines.Append(label);
}

// The value of a count when it fits in 64 bits.
std::optional<std::uint64_t> SmallValue(const ExactCount& count) {
  return count.OneLimb();
}
std::optional<std::uint64_t> SmallValue(std::uint64_t count) {
  return count;
}

}  // namespace

CashListWriter::CashListWriter(Lists lists)
    : lineEnd_(ReadyText::Of(LineEndAsWritten().Bytes())),
      echoHeading_(ReadyAsWritten(kEchoHeading)),
      roundedHeading_(ReadyAsWritten(kRoundedHeading)),
      totalHeading_(ReadyAsWritten(kTotalHeading)),
      crowns_(ReadyAsWritten(kCrowns)),
      listTitle_(ReadyLineAsWritten(kListTitle)),
      columnHeadings_(ReadyLineAsWritten(kColumnHeadings)),
      dashLine_(ReadyLineAsWritten(kDashLine)),
      remainderHeading_(ReadyAsWritten(kRemainderHeading)),
      lineHeading_(ReadyAsWritten(kLineHeading)),
      colon_(ReadyAsWritten(": ")),
      linesLeftOutHeading_(ReadyAsWritten(kLinesLeftOutHeading)) {
  for (std::size_t k = 0; k < kLeftOutProblems.size(); ++k) {
    reasons_[k] = ReadyAsWritten(KamenickyReasonOf(kLeftOutProblems[k]));
  }
  rowsReady_ = lists == Lists::kMany;
  if (!rowsReady_) return;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    for (std::uint64_t count = 1; count <= kReadyCounts[slot]; ++count) {
      const std::uint64_t halere = kSlotHalere[slot];
      CountedString<255> row;
      AppendRowText(row, BasicCashRow<std::uint64_t>{halere, count, count * halere});
      row.Append(lineEnd_.Bytes());
      readyRows_[kFirstReadyRow[slot] + count - 1] = ReadyText::Of(row.Bytes());
    }
  }
}

const ReadyText* CashListWriter::ReadyRow(int slot, std::optional<std::uint64_t> count) const {
  if (!rowsReady_ || slot < 0 || !count || *count == 0) return nullptr;
  const auto k = static_cast<std::size_t>(slot);
  if (*count > kReadyCounts[k]) return nullptr;
  return &readyRows_[kFirstReadyRow[k] + *count - 1];
}

// A heading, an amount in 7 places and " Kč", and the label.
template <typename Count>
void CashListWriter::AppendAmountLine(ListLines& lines, const ReadyText& heading,
                                      const BasicSignedCount<Count>& halere, ReportPlace place,
                                      std::span<const std::uint8_t> label) const {
  lines.Append(heading);
  lines.Append(DecimalField(halere, 2, 7).Bytes());
  lines.Append(crowns_);
  AppendLabel(lines, label);
  lines.Append(lineEnd_);
  lines.EndLine(place);
}

// A row of few pieces worth what they are is ready; any other is made here.
template <typename Count>
void CashListWriter::AppendRow(ListLines& lines, const BasicCashRow<Count>& row) const {
  const std::optional<std::uint64_t> count = SmallValue(row.count);
  const ReadyText* ready = ReadyRow(DenominationSlot(row.denomination), count);
  if (ready != nullptr && SmallValue(row.value) == *count * row.denomination) {
    lines.Append(*ready);
  } else {
    CountedString<255> text;
    AppendRowText(text, row);
    lines.Append(text);
    lines.Append(lineEnd_);
  }
  lines.EndLine(kRowPlace);
}

void CashListWriter::Write(const CashList& list, std::span<const std::uint8_t> label) const {
  WriteList(list, label);
}

void CashListWriter::Write(const TodaysCashList& list, std::span<const std::uint8_t> label) const {
  WriteList(list, label);
}

template <typename Count>
void CashListWriter::WriteList(const BasicCashList<Count>& list,
                               std::span<const std::uint8_t> label) const {
  ListLines lines;
  lines.Append(lineEnd_);
  lines.EndLine(kEmptyLinePlace);
  if (list.totals) {
    AppendAmountLine(lines, totalHeading_, list.echoAmount, kTotalLinePlace);
  } else {
    AppendAmountLine(lines, echoHeading_, list.echoAmount, kEchoLinePlace, label);
  }
  if (list.rounding && list.rounding->changed) {
    AppendAmountLine(lines, roundedHeading_, list.rounding->amount, kRoundedLinePlace);
  }
  lines.Append(listTitle_);
  lines.EndLine(kListTitlePlace);
  lines.Append(columnHeadings_);
  lines.EndLine(kColumnHeadingsPlace);
  lines.Append(dashLine_);
  lines.EndLine(kFirstDashLinePlace);
  for (const BasicCashRow<Count>& row : list.Rows()) AppendRow(lines, row);
  lines.Append(dashLine_);
  lines.EndLine(kLastDashLinePlace);
  if (list.remainder) {
    lines.Append(remainderHeading_);
    lines.Append(DecimalField(BasicSignedCount<Count>{false, *list.remainder}, 2, 4).Bytes());
    lines.Append(crowns_);
    lines.Append(lineEnd_);
    lines.EndLine(kRemainderLinePlace);
  }
  lines.Write();
}

void CashListWriter::WriteLeftOutLine(std::uint64_t lineNumber, LineOutcome reason,
                                      std::span<const std::uint8_t> label) const {
  ListLines lines;
  lines.Append(lineEnd_);
  lines.EndLine(kEmptyLinePlace);
  lines.Append(lineHeading_);
  lines.Append(DecimalField(BasicSignedCount<std::uint64_t>{false, lineNumber}, 0, 0).Bytes());
  lines.Append(colon_);
  lines.Append(reasons_[ReasonIndex(reason)]);
  AppendLabel(lines, label);
  lines.Append(lineEnd_);
  lines.EndLine(kLeftOutLinePlace);
  lines.Write();
}

void CashListWriter::WriteLinesLeftOut(std::uint64_t count) const {
  ListLines lines;
  lines.Append(linesLeftOutHeading_);
  lines.Append(DecimalField(BasicSignedCount<std::uint64_t>{false, count}, 0, 0).Bytes());
  lines.Append(lineEnd_);
  lines.EndLine(kLinesLeftOutPlace);
  lines.Write();
}
