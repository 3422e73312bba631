#pragma once

#include "cashsplit/breakdown.h"
#include "cashsplit/cash_totals.h"

// The cash list of one broken-down amount: an empty line, the echoed amount, the headings, one row
// per denomination used, and the remainder when at least 0.01 Kč is left. Each line's output is
// tested after its line end.
void WriteCashList(const CashBreakdown& breakdown);

// Adds what the list shows to `totals`: the amount on the echo line, the pieces, and the
// remainder when its line is written.
void AddCashList(const CashBreakdown& breakdown, CashTotals& totals);
