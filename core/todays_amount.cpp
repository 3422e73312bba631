#include "core/todays_amount.h"

#include "core/cash_breakdown.h"
#include "core/exact_decimal.h"

TodaysAmount ReadTodaysAmount(std::span<const std::uint8_t> text, const NotationBytes& bytes) {
  const NotationReading reading = ReadCzechNotation(text, bytes);
  if (reading.tooLarge) return {.problem = Problem::kAmountTooLarge};
  if (!reading.value) return {.problem = Problem::kNotANumber, .problemAt = reading.refusedAt};
  if (WrittenInAnotherCurrency(reading, WrittenCurrency::kCzk)) {
    return {.problem = Problem::kWrongCurrency, .problemAt = reading.currencyAt};
  }
  const std::optional<std::uint64_t> halere =
      HundredthsBelow(*reading.value, kPastLargestCurrentHalere);
  if (!halere) return {.problem = Problem::kAmountTooLarge};
  return {.negative = reading.value->Negative(), .halere = halere};
}
