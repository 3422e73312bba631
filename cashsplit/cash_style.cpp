#include "cashsplit/cash_style.h"

#include "cash_lists/current_cash_list.h"
#include "core/czech_notation.h"
#include "core/exact_decimal.h"
#include "number_entry/todays_number.h"

CurrentListOfLine ListOfLineInCurrentStyle(const CountedString<255>& line) {
  const NotationReading reading = ReadTodaysNumber(line);
  if (reading.tooLarge) return {Problem::kAmountTooLarge, {}};
  if (!reading.value) return {Problem::kNotANumber, {}};
  if (WrittenInAnotherCurrency(reading, WrittenCurrency::kCzk)) {
    return {Problem::kWrongCurrency, {}};
  }
  const std::optional<std::uint64_t> halere =
      HundredthsBelow(*reading.value, kPastLargestCurrentHalere);
  if (!halere) return {Problem::kAmountTooLarge, {}};
  return {std::nullopt, CurrentCashList(reading.value->Negative(), *halere)};
}
