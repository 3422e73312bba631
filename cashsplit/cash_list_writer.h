#pragma once

#include <cstdint>
#include <span>

#include "cashsplit/cash_list.h"
#include "column/column_driver.h"

// Writes `list`: an empty line; "Částka: " (or "Celkem: " for the totals) with the echo amount and
// " Kč", and two blanks and `label` as it is when there is one; "Zaokrouhleno: " with the rounded
// amount when rounding changed it; "Výčetka:", "Hodnota  Ks  Kč" and a dash line of 22 hyphens; the
// rows; the dash line again; and "Zbytek: " with the remainder when the list has one. Each line
// writes its texts (those with Czech letters through OutputText), the line end, and then tests the
// output once, at a place of its own in the run-time error report.
void WriteCashList(const CashList& list, std::span<const std::uint8_t> label = {});

// In place of the list of line `lineNumber` of a column, which `reason` leaves out: an empty line
// and "Řádek N: " with the reason in Czech ("není číslo", "záporná částka", "příliš velká
// částka", "příliš dlouhý řádek"), so that a reader of the lists sees the gap.
void WriteLeftOutLine(std::uint64_t lineNumber, LineOutcome reason);

// "Vynecháno řádků: N", after the totals of a column that left N lines out.
void WriteLinesLeftOut(std::uint64_t count);
