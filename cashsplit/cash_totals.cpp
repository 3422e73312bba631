#include "cashsplit/cash_totals.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>

void CashTotals::Add(const CashList& list) {
  // Both the rows and the totals' pieces run from the largest denomination down: one walk finds
  // each row's denomination or the place to put it.
  int k = 0;
  for (const CashRow& row : list.Rows()) {
    while (k < denominationCount_ && pieces_[k].denomination > row.denomination) ++k;
    if (k == denominationCount_ || pieces_[k].denomination != row.denomination) {
      assert(denominationCount_ < kMaximumDenominations);
      std::move_backward(pieces_.begin() + k, pieces_.begin() + denominationCount_,
                         pieces_.begin() + denominationCount_ + 1);
      pieces_[k] = {row.denomination, ExactCount()};
      ++denominationCount_;
    }
    // A count of 64 bits, the common one, is added without a carry through every limb.
    if (const std::optional<std::uint64_t> small = row.count.OneLimb()) {
      pieces_[k].count.Add(*small);
    } else {
      pieces_[k].count.Add(row.count);
    }
  }
  if (list.remainder) remainder_.Add(*list.remainder);
}

CashList CashTotals::List() const {
  CashList list;
  list.totals = true;
  // The sum is what the rows and the remainder below make, to the haléř: the list the bank
  // fetches adds up to the total it names.
  for (int k = 0; k < denominationCount_; ++k) {
    ExactCount value = pieces_[k].count;
    value.MultiplyBy(pieces_[k].denomination);
    list.AddRow({pieces_[k].denomination, pieces_[k].count, value});
    list.echoAmount.magnitude.Add(value);
  }
  if (!remainder_.IsZero()) {
    list.remainder = remainder_;
    list.echoAmount.magnitude.Add(remainder_);
  }
  return list;
}
