#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/counted_string.h"
#include "cashsplit/cash_list.h"
#include "column/column_driver.h"
#include "core/cash_breakdown.h"
#include "runtime/report_place.h"

// Writes cash lists to standard output. Made once the console and its alphabet are set up, it
// holds the fixed texts of a list as they go out, and the rows of today's denominations with one
// to four pieces (all a greedy list takes of any but the largest): a column of amounts writes
// most of every list as ready bytes.
class CashListWriter {
 public:
  CashListWriter();

  // Writes `list`: an empty line; "Částka: " (or "Celkem: " for the totals) with the echo amount
  // and " Kč", and two blanks and `label` as it is when there is one; "Zaokrouhleno: " with the
  // rounded amount when rounding changed it; "Výčetka:", "Hodnota  Ks  Kč" and a dash line of 22
  // hyphens; the rows; the dash line again; and "Zbytek: " with the remainder when the list has
  // one. The output is tested after each line, at a place of its own in the run-time error
  // report.
  void Write(const CashList& list, std::span<const std::uint8_t> label = {}) const;

  // In place of the list of line `lineNumber` of a column, which `reason` leaves out: an empty
  // line and "Řádek N: " with the reason in Czech ("není číslo", "záporná částka", "příliš velká
  // částka", "příliš dlouhý řádek"), so that a reader of the lists sees the gap.
  void WriteLeftOutLine(std::uint64_t lineNumber, LineOutcome reason) const;

  // "Vynecháno řádků: N", after the totals of a column that left N lines out.
  void WriteLinesLeftOut(std::uint64_t count) const;

 private:
  // The rows kept ready: of every denomination of today's list, with 1 to kReadyCounts pieces.
  static constexpr int kReadyCounts = 4;

  void WriteAmountLine(const CountedString<255>& heading, const SignedCount& halere,
                       ReportPlace place, std::span<const std::uint8_t> label = {}) const;
  void WriteRow(const CashRow& row, int& currentIndex) const;
  void WriteLine(const CountedString<255>& line, ReportPlace place) const;

  CountedString<255> lineEnd_;
  CountedString<255> echoHeading_;
  CountedString<255> roundedHeading_;
  CountedString<255> totalHeading_;
  CountedString<255> crowns_;
  CountedString<255> listTitle_;  // with its line end, as are the next two
  CountedString<255> columnHeadings_;
  CountedString<255> dashLine_;
  CountedString<255> remainderHeading_;
  CountedString<255> lineHeading_;
  CountedString<255> colon_;
  std::array<CountedString<255>, 4> reasons_;
  CountedString<255> linesLeftOutHeading_;
  std::array<std::array<CountedString<31>, kReadyCounts>, kCurrentDenominationCount> readyRows_;
};
