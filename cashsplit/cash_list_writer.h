#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/counted_string.h"
#include "cash_lists/cash_list.h"
#include "cash_lists/denomination_slots.h"
#include "cashsplit/list_lines.h"
#include "column/column_driver.h"
#include "runtime/report_place.h"

// Writes cash lists to standard output. Made once the console and its alphabet are set up, it
// holds the fixed texts of a list as they go out, and for a run of many lists the rows with few
// pieces of every denomination: a column of amounts writes most of every list as ready bytes,
// and each list in one write.
class CashListWriter {
 public:
  // How many lists a run writes: the rows are made ready only for many, as making them takes
  // longer than writing one list.
  enum class Lists { kOne, kMany };
  explicit CashListWriter(Lists lists);

  // Writes `list`: an empty line; "Částka: " (or "Celkem: " for the totals) with the echo amount
  // and " Kč", and two blanks and `label` as it is when there is one; "Zaokrouhleno: " with the
  // rounded amount when rounding changed it; "Výčetka:", "Hodnota  Ks  Kč" and a dash line of 22
  // hyphens; the rows; the dash line again; and "Zbytek: " with the remainder when the list has
  // one. The output is tested after each line, at a place of its own in the run-time error
  // report.
  void Write(const CashList& list, std::span<const std::uint8_t> label = {}) const;
  void Write(const TodaysCashList& list, std::span<const std::uint8_t> label = {}) const;

  // In place of the list of line `lineNumber` of a column, which `reason` leaves out: an empty
  // line and "Řádek N: " with the reason in Czech ("není číslo", "záporná částka", "příliš velká
  // částka", "příliš dlouhý řádek"), and two blanks and `label` as it is when there is one, so
  // that a reader of the lists sees the gap and whose it is.
  void WriteLeftOutLine(std::uint64_t lineNumber, LineOutcome reason,
                        std::span<const std::uint8_t> label = {}) const;

  // "Vynecháno řádků: N", after the totals of a column that left N lines out.
  void WriteLinesLeftOut(std::uint64_t count) const;

 private:
  // The rows kept ready: of every denomination with one to four pieces, all a greedy list takes
  // of any but the largest, and of the largest, 5000 Kč, with up to twenty: every row of a list
  // below 105,000 Kč, a month's pay. They lie one slot after the other.
  static constexpr std::array<std::uint64_t, kSlotCount> kReadyCounts = [] {
    std::array<std::uint64_t, kSlotCount> counts{};
    counts.fill(4);
    counts[0] = 20;
    return counts;
  }();
  static constexpr std::array<std::size_t, kSlotCount + 1> kFirstReadyRow = [] {
    std::array<std::size_t, kSlotCount + 1> first{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
      first[slot + 1] = first[slot] + kReadyCounts[slot];
    }
    return first;
  }();

  // The ready row of `count` pieces of the denomination in `slot`, or none.
  const ReadyText* ReadyRow(int slot, std::optional<std::uint64_t> count) const;

  template <typename Count>
  void WriteList(const BasicCashList<Count>& list, std::span<const std::uint8_t> label) const;
  template <typename Count>
  void AppendAmountLine(ListLines& lines, const ReadyText& heading,
                        const BasicSignedCount<Count>& halere, ReportPlace place,
                        std::span<const std::uint8_t> label = {}) const;
  template <typename Count>
  void AppendRow(ListLines& lines, const BasicCashRow<Count>& row) const;

  ReadyText lineEnd_;
  ReadyText echoHeading_;
  ReadyText roundedHeading_;
  ReadyText totalHeading_;
  ReadyText crowns_;
  ReadyText listTitle_;  // with its line end, as are the next two
  ReadyText columnHeadings_;
  ReadyText dashLine_;
  ReadyText remainderHeading_;
  ReadyText lineHeading_;
  ReadyText colon_;
  std::array<ReadyText, 5> reasons_;  // with their line ends
  ReadyText linesLeftOutHeading_;
  bool rowsReady_ = false;
  std::array<ReadyText, kFirstReadyRow[kSlotCount]> readyRows_;
};
