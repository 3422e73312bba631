#pragma once

#include "cashsplit/cash_totals.h"
#include "real/real.h"

// Which list the program writes: the DOS list, with the 0.50, 0.20 and 0.10 Kč coins and the
// bias, or today's notes and coins in whole crowns.
enum class CashStyle { kDos, kCurrent };

// Breaks `amount` down in `style` and writes its list; with `totals`, also adds to them what the
// list shows.
void WriteListOfAmount(CashStyle style, Real amount, CashTotals* totals = nullptr);
