#pragma once

#include "cashsplit/cash_style.h"

// Reads amounts from standard input to its end, one per line, with no prompt, and writes the
// list of each one as it writes the list of a single amount; after the last, the list of the
// totals. An empty line is skipped. A line that is not a number gets no list but a message on
// standard error, "cashsplit: line N: not a number". Both streams use their large buffers.
// The amounts come from standard input alone.
// True when every line that was not empty was a number.
bool WriteListsOfAmountLines(CashStyle style);
