#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/czech_notation.h"
#include "core/problem_table.h"

// The lines of a výčetka typed as text, one person a line: "label;amount", "label<TAB>amount" or
// an amount alone. Lines of both kinds read alike in one text, and a quote is a byte like any
// other, so a name may hold one.

// Where one line lies in the text, in bytes from its start.
struct CashLine {
  std::uint64_t number = 0;  // from 1, every line of the text counted, the skipped ones too
  std::size_t labelStart = 0;
  std::size_t labelLength = 0;  // 0 for an amount alone
  std::size_t amountStart = 0;
  std::size_t amountLength = 0;
};

// The lines of `text` that hold something besides blanks and TABs, in order. LF, CR LF and a
// lone CR each end a line. The amount is what follows the line's last ';' or TAB, the label what
// comes before that byte; a line with neither is an amount alone, its label empty at its start.
std::vector<CashLine> SplitCashLines(std::span<const std::uint8_t> text);

// The amount of a line as today's list takes it: its haléře as typed, halves away from zero (a
// negative amount that rounds to 0 is 0); or the problem that leaves it without a list:
// kNotANumber, kAmountTooLarge (from 10^15 Kč on), kWrongCurrency (€ or EUR: the lists are in
// crowns) or kNegativeAmount (below 0 by a haléř or more).
struct CashLineAmount {
  std::optional<std::uint64_t> halere = std::nullopt;
  Problem problem{};  // when there are no haléře
};
CashLineAmount ReadCashLineAmount(std::span<const std::uint8_t> amount, const NotationBytes& bytes);

// The lines of `text` as a spreadsheet file of two columns: the header "jméno;částka", then
// each line's label and amount as a row, each field quoted where it needs quotes, every row
// ended by LF.
std::string CashLinesAsCsv(std::span<const std::uint8_t> text);
