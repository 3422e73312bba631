#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/exact_breakdown.h"
#include "tests/support/run_program.h"

namespace {

// An exact model of the lists, in whole haléře, for amounts with at most two decimals below
// 2^27 Kč, where the DOS list takes the pieces that decimal arithmetic takes.

struct Row {
  std::int64_t denomination = 0;  // all in haléře but the count
  std::int64_t count = 0;
  std::int64_t value = 0;
  bool operator==(const Row&) const = default;
};

// A list, or what stands in place of the list of a line left out: its "Radek N: " line as the
// heading, with nothing else.
struct List {
  std::string heading;      // "Castka:" or "Celkem:", in the ASCII alphabet, or "Radek N: ..."
  std::int64_t amount = 0;  // on the echo or the Celkem line
  std::optional<std::int64_t> rounded;
  std::vector<Row> rows;
  std::int64_t remainder = 0;  // 0 when no remainder line is written
  bool operator==(const List&) const = default;
};

void PrintTo(const List& list, std::ostream* out) {
  *out << list.heading << " " << list.amount;
  if (list.rounded) *out << " rounded " << *list.rounded;
  for (const Row& row : list.rows) {
    *out << " | " << row.denomination << " x " << row.count << " = " << row.value;
  }
  *out << " | remainder " << list.remainder;
}

// Takes as many pieces of each denomination as fit, from the largest down.
std::vector<Row> Pieces(std::int64_t halere, const std::vector<std::uint64_t>& denominations,
                        std::int64_t& left) {
  const HalereBreakdown breakdown = GreedyHalere(halere, denominations);
  std::vector<Row> rows;
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    const std::int64_t denomination = static_cast<std::int64_t>(denominations[k]);
    const std::int64_t count = breakdown.counts[k].get_si();
    if (count > 0) rows.push_back({denomination, count, count * denomination});
  }
  left = breakdown.left.get_si();
  return rows;
}

// The list of an amount of 0 or more, the only amounts a column lists.
List ModelList(std::int64_t halere, bool current) {
  List list;
  list.heading = "Castka:";
  list.amount = halere;
  std::int64_t left = 0;
  if (!current) {
    list.rows = Pieces(halere, kDosListHalere, left);
    if (left > 0) list.remainder = left;
    return list;
  }
  const std::int64_t crowns = (halere + 50) / 100;
  if (crowns * 100 != halere) list.rounded = crowns * 100;
  list.rows = Pieces(crowns * 100, kCurrentListHalere, left);
  return list;
}

// The totals of the lists: their amounts as shown (rounded with --current), pieces and remainders.
List SumOf(const std::vector<List>& lists) {
  List totals;
  totals.heading = "Celkem:";
  std::map<std::int64_t, Row, std::greater<>> rows;
  for (const List& list : lists) {
    totals.amount += list.rounded.value_or(list.amount);
    totals.remainder += list.remainder;
    for (const Row& row : list.rows) {
      Row& total = rows[row.denomination];
      total.denomination = row.denomination;
      total.count += row.count;
      total.value += row.value;
    }
  }
  for (const auto& [denomination, row] : rows) totals.rows.push_back(row);
  return totals;
}

// "-12.34" in haléře.
std::int64_t Halere(const std::string& text) {
  const bool negative = text[0] == '-';
  std::int64_t value = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// "Vynecháno řádků: " in the ASCII alphabet.
const std::string kLinesLeftOut = "Vynechano radku: ";

// The heading of a line, up to its first blank, and the field after it: "Zbytek:" and 6 of
// "Zbytek: 0.06 Kc".
std::int64_t FieldOf(const std::string& line, std::string& heading) {
  std::istringstream words(line);
  std::string field;
  words >> heading >> field;
  return Halere(field);
}

// What the output of a column holds: the lists, each line left out in its place, the last one
// being the totals, and the count of the lines left out from the line after them.
struct ColumnOutput {
  std::vector<List> lists;
  std::int64_t linesLeftOut = 0;
};

// The lines of the output, each with an empty line first. An output that ends too soon throws,
// which fails the test.
ColumnOutput ParseOutput(const std::string& output) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < output.size();) {
    std::size_t end = output.find("\r\n", start);
    if (end == std::string::npos) end = output.size();
    lines.push_back(output.substr(start, end - start));
    start = end + 2;
  }
  ColumnOutput column;
  std::size_t i = 0;
  while (i < lines.size()) {
    if (lines.at(i).starts_with(kLinesLeftOut)) {
      column.linesLeftOut = std::stoll(lines.at(i++).substr(kLinesLeftOut.size()));
      break;
    }
    EXPECT_EQ(lines.at(i++), "");
    List list;
    if (lines.at(i).starts_with("Radek ")) {
      list.heading = lines.at(i++);
      column.lists.push_back(list);
      continue;
    }
    std::string heading;
    list.amount = FieldOf(lines.at(i++), list.heading);
    if (lines.at(i).starts_with("Zaokrouhleno: ")) list.rounded = FieldOf(lines.at(i++), heading);
    i += 3;  // the headings and the dash line
    for (; lines.at(i) != std::string(22, '-'); ++i) {
      // A row whose fields fit stands in its columns, where the value may meet the count;
      // in any other row every field is set apart by blanks.
      std::string row = lines.at(i);
      if (row.size() == 21) row = row.substr(0, 12) + " " + row.substr(12);
      std::istringstream fields(row);
      std::string denomination, count, value;
      fields >> denomination >> count >> value;
      list.rows.push_back({Halere(denomination), std::stoll(count), Halere(value)});
    }
    ++i;
    if (i < lines.size() && lines.at(i).starts_with("Zbytek: ")) {
      list.remainder = FieldOf(lines.at(i++), heading);
    }
    column.lists.push_back(list);
  }
  EXPECT_EQ(i, lines.size()) << "nothing follows the count of the lines left out";
  return column;
}

std::string AmountText(std::int64_t halere, std::mt19937_64& random) {
  const std::int64_t magnitude = halere < 0 ? -halere : halere;
  std::string text = halere < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  const int form = std::uniform_int_distribution<int>(0, 3)(random);
  if (form == 0 && magnitude % 100 == 0) return text;
  char decimals[4];
  std::snprintf(decimals, sizeof decimals, "%02d", static_cast<int>(magnitude % 100));
  return text + "." + decimals;
}

// One line of a random column, as each list takes it.
struct ColumnLine {
  std::string text;
  std::optional<std::int64_t> halere;  // an amount, in haléře; none for a line of no number
  bool czechNotation = false;          // only today's list reads it: "1,50"
};

struct Column {
  std::vector<ColumnLine> lines;
  std::string input;
};

// Amounts of every size below 2^27 Kč, halves and negative ones among them, with empty lines,
// lines that are no number and amounts in the Czech notation in between.
Column RandomColumn(std::mt19937_64& random) {
  const std::int64_t limits[] = {1000, 100'000, 10'000'000, 13'421'772'700};
  std::uniform_int_distribution<int> pick(0, 3);
  std::uniform_int_distribution<int> kind(0, 19);
  Column column;
  const int lines = std::uniform_int_distribution<int>(0, 40)(random);
  for (int line = 1; line <= lines; ++line) {
    const int k = kind(random);
    ColumnLine columnLine;
    if (k == 0) {
      columnLine.text = "";
    } else if (k == 1) {
      columnLine = {"1,50", 150, true};
    } else if (k == 2) {
      columnLine.text = "x1";
    } else {
      const std::int64_t limit = limits[pick(random)];
      std::int64_t halere = std::uniform_int_distribution<std::int64_t>(-limit / 10, limit)(random);
      if (k == 3) halere = halere / 100 * 100 + 50;
      columnLine = {AmountText(halere, random), halere, false};
    }
    column.input += columnLine.text + (k == 4 ? "\r\n" : "\n");
    column.lines.push_back(columnLine);
  }
  return column;
}

// What a column gives, line by line: the list of an amount, and for a line left out its place in
// the output and its message. An empty line gives nothing.
struct ExpectedColumn {
  std::vector<List> lists;  // the totals not among them
  std::string errors;
  std::int64_t linesLeftOut = 0;
};

ExpectedColumn ModelColumn(const Column& column, bool current) {
  ExpectedColumn expected;
  for (std::size_t k = 0; k < column.lines.size(); ++k) {
    const ColumnLine& line = column.lines[k];
    if (line.text.empty()) continue;
    const std::string number = std::to_string(k + 1);
    std::string reason;
    std::string message;
    if (!line.halere || (line.czechNotation && !current)) {
      reason = "neni cislo";
      message = "not a number";
    } else if (*line.halere < 0) {
      reason = "zaporna castka";
      message = "negative amount";
    } else {
      expected.lists.push_back(ModelList(*line.halere, current));
      continue;
    }
    List leftOut;
    leftOut.heading = "Radek " + number + ": " + reason;
    expected.lists.push_back(leftOut);
    expected.errors += "cashsplit: line " + number + ": " + message + ": '" + line.text + "'\n";
    ++expected.linesLeftOut;
  }
  return expected;
}

TEST(CashsplitLinesProperty, TotalsAreTheSumsOfTheListsAndMatchAnExactModel) {
  std::mt19937_64 random(20261223);
  for (int set = 0; set < 40; ++set) {
    const Column column = RandomColumn(random);
    for (bool current : {false, true}) {
      SCOPED_TRACE(testing::Message() << "set " << set << (current ? " --current" : "") << "\n"
                                      << column.input);
      ProgramInput input;
      input.arguments = current ? std::vector<std::string>{"--current", "--lines"}
                                : std::vector<std::string>{"--lines"};
      input.standardInput = column.input;
      input.environment = {"LC_ALL=C", "ALPHABET=A"};
      const ProgramRun run = RunProgram(CashsplitPath(), input);
      const ExpectedColumn expected = ModelColumn(column, current);
      EXPECT_EQ(run.standardError, expected.errors);
      EXPECT_EQ(run.exitCode, expected.errors.empty() ? 0 : 1);

      ColumnOutput output = ParseOutput(run.standardOutput);
      EXPECT_EQ(output.linesLeftOut, expected.linesLeftOut);
      ASSERT_EQ(output.lists.size(), expected.lists.size() + 1);
      const List totals = output.lists.back();
      output.lists.pop_back();
      EXPECT_EQ(totals, SumOf(output.lists));
      for (std::size_t k = 0; k < output.lists.size(); ++k) {
        EXPECT_EQ(output.lists[k], expected.lists[k]) << "list " << k;
      }
      EXPECT_EQ(totals, SumOf(expected.lists));
    }
  }
}

}  // namespace
