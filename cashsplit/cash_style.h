#pragma once

#include <cstdint>
#include <optional>

#include "base/counted_string.h"
#include "cash_lists/cash_list.h"
#include "core/problem_table.h"

// Which list the program writes: the DOS list, with the 0.50, 0.20 and 0.10 Kč coins and the
// bias, or today's notes and coins in whole crowns.
enum class CashStyle { kDos, kCurrent };

// Today's list of an input line, read exactly as the Czech notation and shown to the haléř, or the
// problem that leaves it without one: a line that is no number, an amount in euros (€ or EUR
// written: kWrongCurrency), or an amount from 10^15 Kč on (kAmountTooLarge).
struct CurrentListOfLine {
  std::optional<Problem> problem;
  TodaysCashList list;
};
CurrentListOfLine ListOfLineInCurrentStyle(const CountedString<255>& line);
