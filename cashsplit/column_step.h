#pragma once

#include "cashsplit/cash_style.h"
#include "platform/services.h"

// cashsplit --lines: amounts from standard input alone, one per line, with no prompt; writes the
// list of each as it writes the list of a single amount and, after the last, the list of the
// totals. An empty line is skipped. A line that is not a number gets no list and is reported by
// the column driver, which ends the program.
[[noreturn]] void WriteListsOfAmountLines(platform::Services& services, CashStyle style);
