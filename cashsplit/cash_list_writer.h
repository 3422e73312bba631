#pragma once

#include "cashsplit/cash_list.h"

// Writes `list`: an empty line; "Částka: " (or "Celkem: " for the totals) with the echo amount and
// " Kč"; "Zaokrouhleno: " with the rounded amount when rounding changed it; "Výčetka:",
// "Hodnota  Ks  Kč" and a dash line of 22 hyphens; the rows; the dash line again; and "Zbytek: "
// with the remainder when the list has one. Each line writes its texts (those with Czech letters
// through OutputText), the line end, and then tests the output once, at a place of its own in the
// run-time error report.
void WriteCashList(const CashList& list);
