#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/czech_words.h"

// The words of a number put together one word at a time from the rule set (core/czech_words.h),
// in UTF-8: plain and slow, the one reference the speller's pieces are checked against in every
// style. Nothing when the magnitude is at or past the spelling's limit.

struct RuleStyle {
  Spelling spelling = Spelling::kDos;
  bool joined = false;
  bool hundreds = false;  // the DOS hundreds style
};

std::optional<std::string> RuleNumberWords(bool negative, std::uint64_t magnitude, RuleStyle style);

std::optional<std::string> RuleMoneyWords(bool negative, std::uint64_t hundredths, RuleStyle style,
                                          Currency currency);
