#include "cashsplit/current_cash_list.h"

#include "base/counted_string.h"
#include "cashsplit/exact_count.h"
#include "cashsplit/fields.h"
#include "cashsplit/list_lines.h"

namespace {

// Whole crowns in haléře, exactly.
SignedCount Halere(bool negative, WideUnsigned crowns) {
  SignedCount halere{negative, ExactCount(crowns)};
  halere.magnitude.MultiplyBy(100);
  return halere;
}

SignedCount Halere(WideInt crowns) {
  return Halere(crowns < 0, static_cast<WideUnsigned>(crowns < 0 ? -crowns : crowns));
}

// The value of every piece is exact: count * denomination is at most the amount.
void WriteRows(const CurrentPieceCounts& counts) {
  for (int k = 0; k < kCurrentDenominationCount; ++k) {
    if (counts[k] == 0) continue;
    const WideUnsigned denomination = kCurrentDenominations[k];
    WriteRowLine(RowText(ExactDecimalText(Halere(false, denomination), 2),
                         ExactDecimalText({false, ExactCount(counts[k])}, 0),
                         ExactDecimalText(Halere(false, counts[k] * denomination), 2)));
  }
}

}  // namespace

CurrentBreakdown BreakDownCurrentAmount(Real amount) {
  const WholeCrowns whole = RoundToWholeCrowns(amount);
  return {amount, whole, BreakDownWholeCrowns(whole.crowns)};
}

void WriteCurrentCashList(const CurrentBreakdown& breakdown) {
  WriteEmptyLine();
  WriteAmountLine(AmountHeading::kAmount, FixedField(breakdown.givenAmount, 7, 2));
  if (breakdown.whole.rounded) {
    WriteAmountLine(AmountHeading::kRounded,
                    NumberField(ExactDecimalText(Halere(breakdown.whole.crowns), 2), 7));
  }
  WriteListHeadings();
  WriteRows(breakdown.counts);
  WriteClosingDashLine();
}

void AddCurrentCashList(const CurrentBreakdown& breakdown, CashTotals& totals) {
  totals.AddAmount(Halere(breakdown.whole.crowns));
  for (int k = 0; k < kCurrentDenominationCount; ++k) totals.AddPieces(k, breakdown.counts[k]);
}
