#pragma once

#include <cstdint>
#include <span>

#include "cashsplit/cash_totals.h"

// The list of the totals after the lists of many amounts, framed as they are: an empty line,
// "Celkem: " with the sum of the amounts, the headings, one row per denomination used with the
// pieces and their value over all amounts, the dash line, and "Zbytek: " with the sum of the
// remainders when it is at least 0.01 Kč. `denominations` are the list's denominations in
// haléře, in the order of the totals' entries. Every figure is exact; a field too long for its
// width grows, in a row set apart by one blank.
void WriteTotalsList(const CashTotals& totals, std::span<const std::uint64_t> denominations);
