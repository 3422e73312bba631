#include "cashsplit/cash_list.h"

#include <cstdint>
#include <string_view>

#include "base/counted_string.h"
#include "cashsplit/denominations.h"
#include "cashsplit/fields.h"
#include "console_alphabet/console_alphabet.h"
#include "real/real_arithmetic.h"
#include "real/real_decimal.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

namespace {

// The texts of the list, in Kamenický.
// "Částka: "
constexpr std::string_view kEchoHeading = "\x80\xA0stka: ";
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

// This module's segment in the run-time error report.
constexpr std::uint16_t kCashsplitSegment = 0x0004;

// The places where the list tests the output, one per line it writes.
constexpr ReportPlace kEmptyLinePlace{kCashsplitSegment, 0x0001};
constexpr ReportPlace kEchoLinePlace{kCashsplitSegment, 0x0002};
constexpr ReportPlace kListTitlePlace{kCashsplitSegment, 0x0003};
constexpr ReportPlace kColumnHeadingsPlace{kCashsplitSegment, 0x0004};
constexpr ReportPlace kFirstDashLinePlace{kCashsplitSegment, 0x0005};
constexpr ReportPlace kRowPlace{kCashsplitSegment, 0x0006};
constexpr ReportPlace kLastDashLinePlace{kCashsplitSegment, 0x0007};
constexpr ReportPlace kRemainderLinePlace{kCashsplitSegment, 0x0008};

// A Kamenický text holding Czech letters, written in the console's alphabet.
void WriteConverted(std::string_view text) {
  WriteText(OutputText(CountedString<255>(text)));
}

// A text of ASCII only, the same in every alphabet, written as it is.
void WriteDirect(std::string_view text) {
  WriteText(CountedString<255>(text));
}

void EndLine(ReportPlace place) {
  WriteLineEnd();
  CheckOutput(place);
}

// The empty line, the echo of the amount, the headings and the first dash line.
void WriteHead(Real shownAmount) {
  EndLine(kEmptyLinePlace);
  WriteConverted(kEchoHeading);
  WriteText(FixedField(shownAmount, 7, 2));
  WriteConverted(kCrowns);
  EndLine(kEchoLinePlace);
  WriteConverted(kListTitle);
  EndLine(kListTitlePlace);
  WriteConverted(kColumnHeadings);
  EndLine(kColumnHeadingsPlace);
  WriteDirect(kDashLine);
  EndLine(kFirstDashLinePlace);
}

void WriteRows(const PieceCountTable& counts) {
  for (int k = 0; k < kDenominationCount; ++k) {
    if (counts[k] <= 0) continue;
    const Real value = RealFromInteger(counts[k]) * Denominations[k];
    WriteText(RowText(FixedDecimalText(Denominations[k], 2), IntegerText(counts[k]),
                      FixedDecimalText(value, 2)));
    EndLine(kRowPlace);
  }
}

void WriteRemainderLine(Real remainder) {
  if (remainder < RemainderThreshold) return;
  WriteDirect(kRemainderHeading);
  WriteText(FixedField(remainder, 4, 2));
  WriteConverted(kCrowns);
  EndLine(kRemainderLinePlace);
}

}  // namespace

void WriteCashList(const CashBreakdown& breakdown) {
  WriteHead(breakdown.shownAmount);
  WriteRows(breakdown.counts);
  WriteDirect(kDashLine);
  EndLine(kLastDashLinePlace);
  WriteRemainderLine(breakdown.remainder);
}
