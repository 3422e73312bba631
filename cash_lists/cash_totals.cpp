#include "cash_lists/cash_totals.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// The slot of a row's denomination, which every denomination of both lists has.
std::size_t SlotOf(std::uint64_t denomination) {
  const int slot = DenominationSlot(denomination);
  assert(slot >= 0);
  return static_cast<std::size_t>(slot);
}

}  // namespace

void CashTotals::Add(const CashList& list) {
  for (const CashRow& row : list.Rows()) {
    const std::size_t k = SlotOf(row.denomination);
    used_[k] = true;
    // A count of 64 bits, the common one, is added without a carry through every limb.
    if (const std::optional<std::uint64_t> small = row.count.OneLimb()) {
      pieces_[k].Add(*small);
    } else {
      pieces_[k].Add(row.count);
    }
  }
  if (list.remainder) remainder_.Add(*list.remainder);
}

void CashTotals::Add(const TodaysCashList& list) {
  for (const BasicCashRow<std::uint64_t>& row : list.Rows()) {
    const std::size_t k = SlotOf(row.denomination);
    used_[k] = true;
    pieces_[k].Add(row.count);
  }
  if (list.remainder) remainder_.Add(*list.remainder);
}

CashList CashTotals::List() const {
  CashList list;
  list.totals = true;
  // The sum is what the rows and the remainder below make, to the haléř: the list the bank
  // fetches adds up to the total it names.
  for (std::size_t k = 0; k < kSlotCount; ++k) {
    if (!used_[k]) continue;
    ExactCount value = pieces_[k];
    value.MultiplyBy(kSlotHalere[k]);
    list.AddRow({kSlotHalere[k], pieces_[k], value});
    list.echoAmount.magnitude.Add(value);
  }
  if (!remainder_.IsZero()) {
    list.remainder = remainder_;
    list.echoAmount.magnitude.Add(remainder_);
  }
  return list;
}
