#pragma once

#include <string_view>

// What cashsplit --help writes.
inline constexpr std::string_view kCashsplitUsage =
    "Usage: cashsplit [AMOUNT]\n"
    "       cashsplit --help | --version\n"
    "Splits an amount in Czech crowns into notes and coins from 5000 Kc down to\n"
    "0.10 Kc: one line per denomination used with its value, count and total, then\n"
    "what is left below 0.10 Kc. Without an amount it prompts \"Celkova castka: \"\n"
    "and reads one from standard input; several arguments are joined by blanks.\n"
    "\n"
    "Amount:   [+|-]digits[.digits][E[+|-]digits], e.g. 1234.56 (a point, not a\n"
    "          comma), alone on the line; anything else counts as 0\n"
    "ALPHABET: A (ASCII), 4 (CP 437), K (Kamenicky), L (Latin 2) or W (Windows-1250)\n"
    "          selects the output alphabet, else the locale does; a UTF-8 terminal\n"
    "          shows every alphabet in UTF-8, files and pipes get the 8-bit bytes;\n"
    "          U writes UTF-8 text with LF line ends everywhere\n"
    "\n"
    "Example:  cashsplit 1234.56\n"
    "          gives 1000, 200, 20, 10, 2 x 2 and 0.50 Kc, and 0.06 Kc left\n"
    "See cashsplit(1).\n";
