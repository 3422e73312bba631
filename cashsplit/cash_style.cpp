#include "cashsplit/cash_style.h"

#include "cash_lists/current_cash_list.h"
#include "core/todays_amount.h"
#include "number_entry/todays_number.h"

CurrentListOfLine ListOfLineInCurrentStyle(const CountedString<255>& line) {
  const TodaysAmount amount = ReadTodaysAmount(line.Bytes(), SelectedNotationBytes());
  if (!amount.halere) return {amount.problem, {}};
  return {std::nullopt, CurrentCashList(amount.negative, *amount.halere)};
}
