#include "cashsplit/cash_style.h"

#include "cashsplit/breakdown.h"
#include "cashsplit/cash_list.h"
#include "cashsplit/current_cash_list.h"

void WriteListOfAmount(CashStyle style, Real amount, CashTotals* totals) {
  if (style == CashStyle::kCurrent) {
    const CurrentBreakdown breakdown = BreakDownCurrentAmount(amount);
    WriteCurrentCashList(breakdown);
    if (totals != nullptr) AddCurrentCashList(breakdown, *totals);
  } else {
    const CashBreakdown breakdown = BreakDownAmount(amount);
    WriteCashList(breakdown);
    if (totals != nullptr) AddCashList(breakdown, *totals);
  }
}
