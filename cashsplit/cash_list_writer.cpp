#include "cashsplit/cash_list_writer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/counted_string.h"
#include "base/wide_integer.h"
#include "cashsplit/fields.h"
#include "cashsplit/report_segment.h"
#include "console_alphabet/console_alphabet.h"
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

// The reasons in Kamenický, in the order of ReasonIndex: "není číslo", "záporná částka",
// "příliš velká částka", "příliš dlouhý řádek".
constexpr std::array<std::string_view, 4> kReasons = {
    "nen\xA1 \x87\xA1slo", "z\xA0porn\xA0 \x87\xA0stka", "p\xA9\xA1li\xA8 velk\xA0 \x87\xA0stka",
    "p\xA9\xA1li\xA8 dlouh\x98 \xA9\xA0"
    "dek"};

int ReasonIndex(LineOutcome reason) {
  switch (reason) {
    case LineOutcome::kNegativeAmount:
      return 1;
    case LineOutcome::kAmountTooLarge:
      return 2;
    case LineOutcome::kLineTooLong:
      return 3;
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

CountedString<255> LineAsWritten(std::string_view text) {
  CountedString<255> line = AsWritten(text);
  line.Append(LineEndAsWritten());
  return line;
}

}  // namespace

CashListWriter::CashListWriter()
    : lineEnd_(LineEndAsWritten()),
      echoHeading_(AsWritten(kEchoHeading)),
      roundedHeading_(AsWritten(kRoundedHeading)),
      totalHeading_(AsWritten(kTotalHeading)),
      crowns_(AsWritten(kCrowns)),
      listTitle_(LineAsWritten(kListTitle)),
      columnHeadings_(LineAsWritten(kColumnHeadings)),
      dashLine_(LineAsWritten(kDashLine)),
      remainderHeading_(AsWritten(kRemainderHeading)),
      lineHeading_(AsWritten(kLineHeading)),
      colon_(AsWritten(": ")),
      linesLeftOutHeading_(AsWritten(kLinesLeftOutHeading)) {
  for (std::size_t k = 0; k < kReasons.size(); ++k) reasons_[k] = LineAsWritten(kReasons[k]);
  for (int k = 0; k < kCurrentDenominationCount; ++k) {
    for (int count = 1; count <= kReadyCounts; ++count) {
      ExactCount value(WideUnsigned{kCurrentDenominationHalere[k]});
      value.MultiplyBy(static_cast<std::uint64_t>(count));
      CountedString<255> row = RowText(
          {kCurrentDenominationHalere[k], ExactCount(WideUnsigned{std::uint64_t(count)}), value});
      row.Append(lineEnd_);
      readyRows_[k][count - 1] = CountedString<31>(row);
    }
  }
}

void CashListWriter::WriteLine(const CountedString<255>& line, ReportPlace place) const {
  WriteBytes(line.Bytes());
  CheckOutput(place);
}

// A heading, an amount in 7 places and " Kč", and the label.
void CashListWriter::WriteAmountLine(const CountedString<255>& heading, const SignedCount& halere,
                                     ReportPlace place, std::span<const std::uint8_t> label) const {
  CountedString<255> line;
  line.Append(heading);
  AppendDecimalField(line, halere, 2, 7);
  line.Append(crowns_);
  // The label is the user's own text, in the alphabet it was typed in.
  if (!label.empty()) {
    line.Append(std::string_view("  "));
    WriteBytes(line.Bytes());
    WriteBytes(label);
    line.Clear();
  }
  line.Append(lineEnd_);
  WriteLine(line, place);
}

// A row of today's denominations with few pieces is ready; any other is made here. The rows come
// from the largest denomination down, and so does `currentIndex` through today's denominations.
void CashListWriter::WriteRow(const CashRow& row, int& currentIndex) const {
  while (currentIndex < kCurrentDenominationCount &&
         kCurrentDenominationHalere[currentIndex] > row.denomination) {
    ++currentIndex;
  }
  if (currentIndex < kCurrentDenominationCount &&
      kCurrentDenominationHalere[currentIndex] == row.denomination) {
    const std::optional<std::uint64_t> count = row.count.OneLimb();
    if (count && *count >= 1 && *count <= kReadyCounts) {
      WriteBytes(readyRows_[currentIndex][*count - 1].Bytes());
      CheckOutput(kRowPlace);
      return;
    }
  }
  CountedString<255> line;
  AppendRowText(line, row);
  line.Append(lineEnd_);
  WriteLine(line, kRowPlace);
}

void CashListWriter::Write(const CashList& list, std::span<const std::uint8_t> label) const {
  WriteLine(lineEnd_, kEmptyLinePlace);
  if (list.totals) {
    WriteAmountLine(totalHeading_, list.echoAmount, kTotalLinePlace);
  } else {
    WriteAmountLine(echoHeading_, list.echoAmount, kEchoLinePlace, label);
  }
  if (list.rounding && list.rounding->changed) {
    WriteAmountLine(roundedHeading_, list.rounding->amount, kRoundedLinePlace);
  }
  WriteLine(listTitle_, kListTitlePlace);
  WriteLine(columnHeadings_, kColumnHeadingsPlace);
  WriteLine(dashLine_, kFirstDashLinePlace);
  int currentIndex = 0;
  for (const CashRow& row : list.Rows()) WriteRow(row, currentIndex);
  WriteLine(dashLine_, kLastDashLinePlace);
  if (list.remainder) {
    CountedString<255> line;
    line.Append(remainderHeading_);
    AppendDecimalField(line, {false, *list.remainder}, 2, 4);
    line.Append(crowns_);
    line.Append(lineEnd_);
    WriteLine(line, kRemainderLinePlace);
  }
}

void CashListWriter::WriteLeftOutLine(std::uint64_t lineNumber, LineOutcome reason) const {
  WriteLine(lineEnd_, kEmptyLinePlace);
  CountedString<255> line;
  line.Append(lineHeading_);
  AppendDecimalField(line, {false, ExactCount(WideUnsigned{lineNumber})}, 0, 0);
  line.Append(colon_);
  line.Append(reasons_[ReasonIndex(reason)]);
  WriteLine(line, kLeftOutLinePlace);
}

void CashListWriter::WriteLinesLeftOut(std::uint64_t count) const {
  CountedString<255> line;
  line.Append(linesLeftOutHeading_);
  AppendDecimalField(line, {false, ExactCount(WideUnsigned{count})}, 0, 0);
  line.Append(lineEnd_);
  WriteLine(line, kLinesLeftOutPlace);
}
