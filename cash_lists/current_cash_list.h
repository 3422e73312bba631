#pragma once

#include <cstdint>

#include "cash_lists/cash_list.h"

// Today's list, made from the amount as typed, in whole haléře below 10^17: the amount is shown
// to the haléř, rounded to whole crowns, half away from zero (so what the list does always
// follows from what it shows), and the crowns broken down into today's notes and coins, none for
// 0 or less. Whole crowns leave no remainder. An amount of 0 haléře has no sign.
TodaysCashList CurrentCashList(bool negative, std::uint64_t halere);
