#pragma once

#include "cashsplit/cash_totals.h"
#include "cashsplit/whole_crowns.h"
#include "real/real.h"

// One amount broken down into today's notes and coins, after rounding it to whole crowns.
struct CurrentBreakdown {
  Real givenAmount;  // as the echo line shows it
  WholeCrowns whole;
  CurrentPieceCounts counts;
};
CurrentBreakdown BreakDownCurrentAmount(Real amount);

// The cash list of today's denominations: an empty line, the amount as given, the rounded amount
// when rounding changed it, the headings and one row per denomination used. Whole crowns leave
// no remainder. Each line's output is tested after its line end.
void WriteCurrentCashList(const CurrentBreakdown& breakdown);

// Adds what the list shows to `totals`: the rounded amount and the pieces.
void AddCurrentCashList(const CurrentBreakdown& breakdown, CashTotals& totals);
