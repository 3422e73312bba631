#include "cashsplit/cash_list_writer.h"

#include <cstdint>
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

// A heading, an amount in 7 places and " Kč". The headings without Czech letters come out the
// same through every alphabet.
void WriteAmountLine(std::string_view heading, const SignedCount& halere, ReportPlace place,
                     std::span<const std::uint8_t> label = {}) {
  WriteConverted(heading);
  WriteText(FixedField(halere, 7));
  WriteConverted(kCrowns);
  // The label is the user's own text, in the alphabet it was typed in.
  if (!label.empty()) {
    WriteDirect("  ");
    WriteBytes(label);
  }
  EndLine(place);
}

}  // namespace

void WriteCashList(const CashList& list, std::span<const std::uint8_t> label) {
  EndLine(kEmptyLinePlace);
  if (list.totals) {
    WriteAmountLine(kTotalHeading, list.echoAmount, kTotalLinePlace);
  } else {
    WriteAmountLine(kEchoHeading, list.echoAmount, kEchoLinePlace, label);
  }
  if (list.rounding && list.rounding->changed) {
    WriteAmountLine(kRoundedHeading, list.rounding->amount, kRoundedLinePlace);
  }
  WriteConverted(kListTitle);
  EndLine(kListTitlePlace);
  WriteConverted(kColumnHeadings);
  EndLine(kColumnHeadingsPlace);
  WriteDirect(kDashLine);
  EndLine(kFirstDashLinePlace);
  for (const CashRow& row : list.Rows()) {
    WriteText(RowText(row));
    EndLine(kRowPlace);
  }
  WriteDirect(kDashLine);
  EndLine(kLastDashLinePlace);
  if (list.remainder) {
    WriteDirect(kRemainderHeading);
    WriteText(FixedField({false, *list.remainder}, 4));
    WriteConverted(kCrowns);
    EndLine(kRemainderLinePlace);
  }
}

void WriteLeftOutLine(std::uint64_t lineNumber, LineOutcome reason) {
  // The reasons in Kamenický: "není číslo", "záporná částka", "příliš velká částka", "příliš
  // dlouhý řádek".
  std::string_view text = "nen\xA1 \x87\xA1slo";
  if (reason == LineOutcome::kNegativeAmount) text = "z\xA0porn\xA0 \x87\xA0stka";
  if (reason == LineOutcome::kAmountTooLarge) text = "p\xA9\xA1li\xA8 velk\xA0 \x87\xA0stka";
  if (reason == LineOutcome::kLineTooLong)
    text =
        "p\xA9\xA1li\xA8 dlouh\x98 \xA9\xA0"
        "dek";
  EndLine(kEmptyLinePlace);
  WriteConverted(kLineHeading);
  WriteText(ExactDecimalText({false, ExactCount(WideUnsigned{lineNumber})}, 0));
  WriteDirect(": ");
  WriteConverted(text);
  EndLine(kLeftOutLinePlace);
}

void WriteLinesLeftOut(std::uint64_t count) {
  WriteConverted(kLinesLeftOutHeading);
  WriteText(ExactDecimalText({false, ExactCount(WideUnsigned{count})}, 0));
  EndLine(kLinesLeftOutPlace);
}
