#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libslovy/slovy.h"

namespace {

using Pieces = std::vector<std::pair<std::uint64_t, std::uint64_t>>;  // haléře, count

constexpr unsigned char kGuard = 0xA5;

Pieces PiecesOf(const struct slovy_cash_list& cash) {
  Pieces pieces;
  for (std::size_t k = 0; k < cash.count; ++k) {
    if (cash.rows[k].pieces != 0) {
      pieces.emplace_back(cash.rows[k].denomination, cash.rows[k].pieces);
    }
  }
  return pieces;
}

struct slovy_cash_list EmptyTotals() {
  struct slovy_cash_list totals {};
  totals.size = sizeof totals;
  return totals;
}

// One line as the call should give it, written by hand.
struct ExpectedLine {
  std::size_t number;
  std::string_view label;
  std::string_view amount;
  int code;
  std::string_view reason;
  std::uint64_t amountHalere;
  std::uint64_t roundedHalere;
  Pieces pieces;
};

// Lines with ';' and with a TAB mixed in both orders, an amount alone, a line of blanks, a quote
// that opens on one line and closes on the next, CR LF and a lone CR, and each problem.
constexpr std::string_view kText =
    "Adámek Jan;28 450\n"
    "Dvořáková Lenka\t42 000,- Kč\n"
    "\n"
    "  \t \n"
    "500\n"
    "Orel Lukáš;-1 200\n"
    "\"Novák\n"
    "Jan\";100\r\n"
    "Kovář Martin;abc\r"
    "Zeman\t1 000 000 000 000 000\n"
    "Bartošová; Eva\t0,49\n"
    "Hruška\t12 €";

const std::vector<ExpectedLine> kLines = {
    {1,
     "Adámek Jan",
     "28 450",
     SLOVY_OK,
     "",
     2845000,
     2845000,
     {{500000, 5}, {200000, 1}, {100000, 1}, {20000, 2}, {5000, 1}}},
    {2,
     "Dvořáková Lenka",
     "42 000,- Kč",
     SLOVY_OK,
     "",
     4200000,
     4200000,
     {{500000, 8}, {200000, 1}}},
    {5, "", "500", SLOVY_OK, "", 50000, 50000, {{50000, 1}}},
    {6, "Orel Lukáš", "-1 200", SLOVY_ERROR_NEGATIVE, "záporná částka", 0, 0, {}},
    {7, "", "\"Novák", SLOVY_ERROR_SYNTAX, "není číslo", 0, 0, {}},
    {8, "Jan\"", "100", SLOVY_OK, "", 10000, 10000, {{10000, 1}}},
    {9, "Kovář Martin", "abc", SLOVY_ERROR_SYNTAX, "není číslo", 0, 0, {}},
    {10, "Zeman", "1 000 000 000 000 000", SLOVY_ERROR_RANGE, "příliš velká částka", 0, 0, {}},
    {11, "Bartošová; Eva", "0,49", SLOVY_OK, "", 49, 0, {}},
    {12, "Hruška", "12 €", SLOVY_ERROR_CURRENCY, "jiná měna", 0, 0, {}},
};

TEST(SlovyCashLines, EachLineWithWhereItLiesItsCodeAndItsList) {
  std::size_t count = 99;
  struct slovy_cash_list totals = EmptyTotals();
  ASSERT_EQ(slovy_cash_lines(kText.data(), kText.size(), nullptr, 0, &count, &totals),
            SLOVY_ERROR_BUFFER);
  ASSERT_EQ(count, kLines.size());

  std::vector<struct slovy_cash_line> lines(count);
  lines[0].size = sizeof(struct slovy_cash_line);
  ASSERT_EQ(
      slovy_cash_lines(kText.data(), kText.size(), lines.data(), lines.size(), &count, &totals),
      SLOVY_OK);
  ASSERT_EQ(count, kLines.size());
  for (std::size_t k = 0; k < kLines.size(); ++k) {
    const ExpectedLine& want = kLines[k];
    const struct slovy_cash_line& line = lines[k];
    SCOPED_TRACE(want.number);
    EXPECT_EQ(line.size, sizeof(struct slovy_cash_line));
    EXPECT_EQ(line.number, want.number);
    EXPECT_EQ(kText.substr(line.label_start, line.label_length), want.label);
    EXPECT_EQ(kText.substr(line.amount_start, line.amount_length), want.amount);
    EXPECT_EQ(line.code, want.code);
    EXPECT_EQ(std::string_view(line.reason), want.reason);
    EXPECT_EQ(line.list.size, sizeof(struct slovy_cash_list));
    EXPECT_EQ(line.list.negative, 0);
    EXPECT_EQ(line.list.amount, want.amountHalere);
    EXPECT_EQ(line.list.rounded, want.roundedHalere);
    EXPECT_EQ(line.list.count, want.code == SLOVY_OK ? 12u : 0u);
    EXPECT_EQ(PiecesOf(line.list), want.pieces);
  }
  // The first line's bytes, and an amount alone, whose label is empty where it starts.
  EXPECT_EQ(lines[0].label_start, 0u);
  EXPECT_EQ(lines[0].label_length, 11u);
  EXPECT_EQ(lines[0].amount_start, 12u);
  EXPECT_EQ(lines[0].amount_length, 6u);
  EXPECT_EQ(lines[2].label_start, lines[2].amount_start);

  EXPECT_EQ(totals.size, sizeof totals);
  EXPECT_EQ(totals.negative, 0);
  EXPECT_EQ(totals.amount, 7105000u);
  EXPECT_EQ(totals.rounded, 7105000u);
  EXPECT_EQ(totals.remainder, 0u);
  EXPECT_EQ(totals.count, 12u);
  EXPECT_EQ(
      PiecesOf(totals),
      (Pieces{
          {500000, 13}, {200000, 2}, {100000, 1}, {50000, 1}, {20000, 2}, {10000, 1}, {5000, 1}}));
}

// A text with no line to take: none found, and totals of nothing.
TEST(SlovyCashLines, NoLinesGiveTotalsOfNothing) {
  for (const std::string_view text : {std::string_view(""), std::string_view("\n\r\n \t\r")}) {
    std::size_t count = 99;
    struct slovy_cash_list totals = EmptyTotals();
    EXPECT_EQ(slovy_cash_lines(text.data(), text.size(), nullptr, 0, &count, &totals), SLOVY_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(totals.amount, 0u);
    EXPECT_EQ(totals.count, 12u);
    EXPECT_EQ(PiecesOf(totals), Pieces{});
  }
}

// Entries larger than this library's: each written at the caller's size, the bytes past this
// library's entry left alone.
TEST(SlovyCashLines, EntriesOfALaterSizeAreWrittenAtThatStride) {
  constexpr std::size_t kLater = sizeof(struct slovy_cash_line) + 24;
  alignas(struct slovy_cash_line) unsigned char bytes[2 * kLater];
  std::memset(bytes, kGuard, sizeof bytes);
  std::memcpy(bytes, &kLater, sizeof kLater);
  const std::string_view text = "Jan;100\n200";
  std::size_t count = 0;
  struct slovy_cash_list totals = EmptyTotals();
  ASSERT_EQ(slovy_cash_lines(text.data(), text.size(),
                             reinterpret_cast<struct slovy_cash_line*>(bytes), 2, &count, &totals),
            SLOVY_OK);
  EXPECT_EQ(count, 2u);
  struct slovy_cash_line second;
  std::memcpy(&second, bytes + kLater, sizeof second);
  EXPECT_EQ(second.size, kLater);
  EXPECT_EQ(second.number, 2u);
  EXPECT_EQ(second.list.amount, 20000u);
  for (const std::size_t gap : {sizeof(struct slovy_cash_line), kLater + sizeof second}) {
    EXPECT_TRUE(std::all_of(bytes + gap, bytes + std::min(gap + 24, sizeof bytes),
                            [](unsigned char b) { return b == kGuard; }));
  }
  EXPECT_EQ(totals.amount, 30000u);
}

// Sizes too small, and pointers missing: the code, and nothing written.
TEST(SlovyCashLines, SizesTooSmallAndNullPointers) {
  const std::string_view text = "Jan;100\nEva;200";
  struct slovy_cash_line lines[2];
  std::memset(lines, kGuard, sizeof lines);
  lines[0].size = sizeof(struct slovy_cash_line) - 1;
  std::size_t count = 99;
  struct slovy_cash_list totals = EmptyTotals();
  EXPECT_EQ(slovy_cash_lines(text.data(), text.size(), lines, 2, &count, &totals),
            SLOVY_ERROR_BUFFER);
  EXPECT_EQ(count, 0u);
  const auto* first = reinterpret_cast<const unsigned char*>(lines) + sizeof lines[0].size;
  EXPECT_TRUE(std::all_of(first, first + sizeof lines - sizeof lines[0].size,
                          [](unsigned char b) { return b == kGuard; }));

  lines[0].size = sizeof(struct slovy_cash_line);
  EXPECT_EQ(slovy_cash_lines(text.data(), text.size(), lines, 1, &count, &totals),
            SLOVY_ERROR_BUFFER);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(lines[0].number, static_cast<std::size_t>(0xA5A5A5A5A5A5A5A5u));
  EXPECT_EQ(totals.amount, 0u);

  struct slovy_cash_list small = EmptyTotals();
  small.size = offsetof(struct slovy_cash_list, rows) - 1;
  EXPECT_EQ(slovy_cash_lines(text.data(), text.size(), lines, 2, &count, &small),
            SLOVY_ERROR_BUFFER);
  EXPECT_EQ(count, 0u);

  EXPECT_EQ(slovy_cash_lines(nullptr, 0, lines, 2, &count, &totals), SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_cash_lines(text.data(), text.size(), lines, 2, &count, nullptr),
            SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_cash_lines(text.data(), text.size(), nullptr, 2, &count, &totals),
            SLOVY_ERROR_NULL);
}

// Totals past 2^64 haléře: the range code, each line still given its list.
TEST(SlovyCashLines, TotalsPast64BitsAreOutOfRange) {
  std::string text;
  for (int k = 0; k < 200; ++k) text += "999 999 999 999 999\n";
  std::vector<struct slovy_cash_line> lines(200);
  lines[0].size = sizeof(struct slovy_cash_line);
  std::size_t count = 0;
  struct slovy_cash_list totals = EmptyTotals();
  EXPECT_EQ(slovy_cash_lines(text.data(), text.size(), lines.data(), lines.size(), &count, &totals),
            SLOVY_ERROR_RANGE);
  EXPECT_EQ(count, 200u);
  EXPECT_EQ(lines[199].list.rounded, 99999999999999900u);
  EXPECT_EQ(totals.amount, 0u);
}

}  // namespace
