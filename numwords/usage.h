#pragma once

#include <string_view>

// What numwords --help writes.
inline constexpr std::string_view kNumwordsUsage =
    "Usage: numwords [NUMBER]\n"
    "       numwords --help | --version\n"
    "Writes the whole part of NUMBER in Czech words: one line \"Slovy: \" and the\n"
    "words, or \"Sorry!\" from 10^9 up. Without a number it prompts \"Cislo: \" and\n"
    "reads one from standard input; several arguments are joined by blanks.\n"
    "\n"
    "Number:   [+|-]digits[.digits][E[+|-]digits], e.g. 1234, -7, 12.5, .5, 1e3,\n"
    "          alone on the line; anything else counts as 0\n"
    "ALPHABET: A (ASCII), 4 (CP 437), K (Kamenicky), L (Latin 2) or W (Windows-1250)\n"
    "          selects the output alphabet, else the locale does; a UTF-8 terminal\n"
    "          shows every alphabet in UTF-8, files and pipes get the 8-bit bytes\n"
    "\n"
    "Example:  ALPHABET=A numwords 2024\n"
    "          Slovy: dva tisice dvacet ctyri\n"
    "See numwords(1).\n";
