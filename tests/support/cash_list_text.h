#pragma once

#include <string>
#include <string_view>
#include <vector>

// A cash list as a test expects it: the field of its heading line, the field of the
// "Zaokrouhleno: " line or empty when there is none, the rows, and the field of the "Zbytek: "
// line or empty when no remainder line is written.
struct ExpectedList {
  std::string amount;
  std::string rounded;
  std::vector<std::string> rows;
  std::string remainder;
};

// The list of one amount, headed "Částka: ", as UTF-8 text whose lines end in `lineEnd`, from
// the empty line before it to its last line; CzechText turns it into the bytes of an alphabet.
std::string CashListText(const ExpectedList& list, std::string_view lineEnd = "\r\n");

// The totals list of a column of amounts, headed "Celkem: ", written as CashListText writes.
std::string TotalsListText(const ExpectedList& list, std::string_view lineEnd = "\r\n");
