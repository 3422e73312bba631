#include "cashsplit/cash_style.h"

#include "cashsplit/cash_list.h"
#include "cashsplit/cash_list_writer.h"
#include "cashsplit/current_cash_list.h"
#include "cashsplit/dos_cash_list.h"

void WriteListOfAmount(CashStyle style, Real amount, CashTotals* totals) {
  const CashList list =
      style == CashStyle::kCurrent ? CurrentCashList(amount) : DosCashList(amount);
  WriteCashList(list);
  if (totals != nullptr) totals->Add(list);
}
