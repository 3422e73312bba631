/*
 * Writes the totals list from top to bottom, keeping every figure an exact count of haléře or
 * pieces until it becomes text. One index reaches both a denomination and its pieces, so the two
 * must be in the same order.
 */
#include "cashsplit/totals_list.h"

#include <cstddef>

#include "cashsplit/exact_count.h"
#include "cashsplit/fields.h"
#include "cashsplit/list_lines.h"

namespace {

CountedString<255> UnsignedText(const ExactCount& count, int decimals) {
  return ExactDecimalText({false, count}, decimals);
}

void WriteRows(const CashTotals& totals, std::span<const std::uint64_t> denominations) {
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    const ExactCount& pieces = totals.Pieces(static_cast<int>(k));
    if (pieces.IsZero()) continue;
    // Multiplied as a copy, because the piece count itself is still printed: 3 pieces of 20000
    // haléře make 60000, shown as 600.00.
    ExactCount value = pieces;
    value.MultiplyBy(denominations[k]);
    WriteRowLine(RowText(UnsignedText(ExactCount(WideUnsigned{denominations[k]}), 2),
                         UnsignedText(pieces, 0), UnsignedText(value, 2)));
  }
}

}  // namespace

void WriteTotalsList(const CashTotals& totals, std::span<const std::uint64_t> denominations) {
  WriteEmptyLine();
  WriteAmountLine(AmountHeading::kTotal, NumberField(ExactDecimalText(totals.Amount(), 2), 7));
  WriteListHeadings();
  WriteRows(totals, denominations);
  WriteClosingDashLine();
  if (!totals.Remainder().IsZero()) {
    WriteRemainderLine(NumberField(UnsignedText(totals.Remainder(), 2), 4));
  }
}
