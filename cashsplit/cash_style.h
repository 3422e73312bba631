#pragma once

#include "cashsplit/cash_totals.h"
#include "real/real.h"

// Which list the program writes: the DOS list, with the 0.50, 0.20 and 0.10 Kč coins and the
// bias, or today's notes and coins in whole crowns.
enum class CashStyle { kDos, kCurrent };

// Makes the list of `amount` in `style` and writes it; with `totals`, also adds the list to them.
void WriteListOfAmount(CashStyle style, Real amount, CashTotals* totals = nullptr);
