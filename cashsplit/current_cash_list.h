#pragma once

#include "base/wide_integer.h"
#include "cashsplit/cash_list.h"
#include "real/real.h"

// Today's list: the amount rounded to whole crowns and broken down into today's notes and coins.

// An amount rounded to whole crowns, halfway cases away from zero, decided on the exact value the
// real type holds (so 0.5 goes up and 0.4999999 down).
struct WholeCrowns {
  WideInt crowns = 0;
  bool rounded = false;  // the amount was not a whole number, so rounding changed it
};
WholeCrowns RoundToWholeCrowns(Real amount);

// Today's list of `amount`: the echo amount is the amount as given, as FixedDecimalText shows it;
// the rounding is to whole crowns; the rows take as many of each of today's notes and coins, from
// the largest down, as fit into the rounded amount, none for 0 or less. Whole crowns leave no
// remainder.
CashList CurrentCashList(Real amount);
