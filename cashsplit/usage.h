#pragma once

#include <string_view>

// What cashsplit --help writes.
inline constexpr std::string_view kCashsplitUsage =
    "Usage: cashsplit [--current] [--] [AMOUNT]\n"
    "       cashsplit --lines [--current]\n"
    "       cashsplit --help | --version\n"
    "Splits an amount in Czech crowns into notes and coins from 5000 Kc down to\n"
    "0.10 Kc: one line per denomination used with its value, count and total, then\n"
    "what is left below 0.10 Kc. Without an amount it prompts \"Celkova castka: \"\n"
    "and reads one from standard input; several arguments are joined by blanks.\n"
    "\n"
    "Options come before the amount, \"--\" ends them:\n"
    "  --current  today's notes and coins, 5000 Kc down to 1 Kc: the amount is\n"
    "             first rounded to whole crowns (from .50 up), shown on a line\n"
    "             \"Zaokrouhleno:\" when that changed it\n"
    "  --lines    many amounts: one per line of standard input, the list of each,\n"
    "             then \"Celkem:\" with the totals of every note and coin; a line\n"
    "             that is no number is named on standard error, and the exit\n"
    "             status is then 1\n"
    "Amount:   [+|-]digits[.digits][E[+|-]digits], e.g. 1234.56 (a point, not a\n"
    "          comma), alone on the line; anything else counts as 0\n"
    "ALPHABET: A (ASCII), 4 (CP 437), K (Kamenicky), L (Latin 2) or W (Windows-1250)\n"
    "          selects the output alphabet, else the locale does; a UTF-8 terminal\n"
    "          shows every alphabet in UTF-8, files and pipes get the 8-bit bytes;\n"
    "          U writes UTF-8 text with LF line ends everywhere\n"
    "\n"
    "Example:  cashsplit 1234.56\n"
    "          gives 1000, 200, 20, 10, 2 x 2 and 0.50 Kc, and 0.06 Kc left\n"
    "          cashsplit --current 1234.56\n"
    "          rounds to 1235 and gives 1000, 200, 20, 10 and 5 Kc\n"
    "          printf '1234.50\\n2468\\n' | ALPHABET=A cashsplit --current --lines\n"
    "          fills two pay envelopes, 1235 and 2468 Kc, and totals them:\n"
    "          Celkem: 3703.00 Kc, 2000 x 1, 1000 x 1, 200 x 3, 50, 20, 10 x 2,\n"
    "          5 x 2, 2 and 1 Kc to fetch from the bank\n"
    "See cashsplit(1).\n";
