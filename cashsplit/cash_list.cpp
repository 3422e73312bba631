#include "cashsplit/cash_list.h"

#include "base/counted_string.h"
#include "cashsplit/denominations.h"
#include "cashsplit/exact_count.h"
#include "cashsplit/fields.h"
#include "cashsplit/list_lines.h"
#include "real/real_arithmetic.h"
#include "real/real_decimal.h"

namespace {

// From 0.01 Kč on.
bool RemainderIsShown(const CashBreakdown& breakdown) {
  return !breakdown.remainder.negative && !breakdown.remainder.magnitude.IsZero();
}

void WriteRows(const PieceCountTable& counts) {
  for (int k = 0; k < kDenominationCount; ++k) {
    if (counts[k] <= 0) continue;
    const Real value = RealFromInteger(counts[k]) * Denominations[k];
    WriteRowLine(RowText(FixedDecimalText(Denominations[k], 2), IntegerText(counts[k]),
                         FixedDecimalText(value, 2)));
  }
}

}  // namespace

void WriteCashList(const CashBreakdown& breakdown) {
  WriteEmptyLine();
  WriteAmountLine(AmountHeading::kAmount, FixedField(breakdown.shownAmount, 7, 2));
  WriteListHeadings();
  WriteRows(breakdown.counts);
  WriteClosingDashLine();
  if (RemainderIsShown(breakdown)) {
    WriteRemainderLine(NumberField(ExactDecimalText(breakdown.remainder, 2), 4));
  }
}

void AddCashList(const CashBreakdown& breakdown, CashTotals& totals) {
  totals.AddAmount(ShownHalere(FixedDecimalText(breakdown.shownAmount, 2)));
  for (int k = 0; k < kDenominationCount; ++k) {
    totals.AddPieces(k, static_cast<WideUnsigned>(breakdown.counts[k]));
  }
  if (RemainderIsShown(breakdown)) {
    totals.AddRemainder(breakdown.remainder.magnitude);
  }
}
