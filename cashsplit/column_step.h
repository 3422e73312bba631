#pragma once

#include "cashsplit/cash_style.h"
#include "platform/services.h"

// cashsplit --lines: amounts from standard input alone, one per line, with no prompt; writes the
// list of each as it writes the list of a single amount and, after the last, the list of the
// totals, and "Vynecháno řádků: N" when N lines were left out. An empty line is skipped. A line
// that is not a number, a negative amount, an amount too large for today's list and a line of
// more than 255 bytes get, in place of their list, an empty line and "Řádek N: " with the reason,
// are left out of the totals, and are named on standard error by the column driver, which ends
// the program with exit status 1.
[[noreturn]] void WriteListsOfAmountLines(platform::Services& services, CashStyle style);
