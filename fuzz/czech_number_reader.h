#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads Czech number words back into a number, as a check of a speller's output. The words are
// Kamenický bytes separated by single blanks. The reader holds the grammar on its own: the
// groups in falling order (millions, thousands, the rest), each count from 1 to 999 followed by
// the form of its group word that the count takes (milión, milióny, miliónů; tisíc, tisíce),
// jeden for one only as the last word before a group word, jedno only before sto, the hundreds
// compounds (dvěstě, třista, pětset, jedenáctset ...), and "mínus" only in front.
struct CzechNumber {
  bool negative = false;
  std::uint32_t value = 0;
  // The last group said as eleven to nineteen hundreds (jedenáctset to devatenáctset).
  bool elevenToNineteenHundreds = false;
};

struct CzechReading {
  CzechNumber number;
  std::string fault;  // empty when the words are well formed
};

CzechReading ReadCzechNumber(std::string_view words);
