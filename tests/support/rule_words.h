#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wide_integer.h"
#include "core/czech_words.h"

// The words of a number put together one word at a time from the rule set (core/czech_words.h),
// in UTF-8: plain and slow, the one reference the speller's pieces are checked against in every
// style. Nothing when the magnitude is at or past the spelling's limit.

struct RuleStyle {
  Spelling spelling = Spelling::kDos;
  bool joined = false;
  bool hundreds = false;  // the DOS hundreds style
  bool capital = false;   // the first letter upper case
};

// How an amount is worded, as core/number_words.h has it.
struct RuleWording {
  Currency currency = Currency::kCzk;
  bool fullName = false;
  bool fraction = false;  // the hundredths as "56/100", the units always said
};

std::optional<std::string> RuleNumberWords(bool negative, std::uint64_t magnitude, RuleStyle style);

std::optional<std::string> RuleMoneyWords(bool negative, WideUnsigned hundredths, RuleStyle style,
                                          RuleWording wording = {});
