#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads number words of today's spelling back into a number, as a check of the speller. The
// words are Kamenický bytes separated by single blanks. The reader holds the grammar on its own:
// the groups in falling order (miliardy, miliony, tisíce, the rest), each count from 1 to 999
// followed by the form of its group word that the count takes; hundreds as words of their own
// (sto, dvě stě, tři sta, pět set); before the masculine tisíc, milion and haléř a last one is
// jeden and a last two dva, before the feminine miliarda and koruna jedna and dvě, and at the end
// of a plain number jedna and dva; a count of one is left out before the group word that starts
// the number and only there; and "mínus" only in front.
struct ModernNumber {
  bool negative = false;
  std::uint64_t whole = 0;  // the crowns of an amount
  std::uint32_t halers = 0;
};

struct ModernReading {
  ModernNumber number;
  std::string fault;  // empty when the words are well formed
};

// A plain number: "nula", or groups up to 999 999 999 999.
ModernReading ReadModernNumber(std::string_view words);

// An amount: "nula korun", or crowns with their noun, haléře (1 to 99) with theirs, or both.
ModernReading ReadModernAmount(std::string_view words);
