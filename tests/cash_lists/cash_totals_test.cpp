#include "cash_lists/cash_totals.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cash_lists/cash_list.h"
#include "tests/support/exact_breakdown.h"

namespace {

SignedCount Halere(bool negative, const char* digits) {
  return {negative, ExactCountOf(mpz_class(digits))};
}

CashRow Row(std::uint64_t denomination, const char* count, const char* value) {
  return {denomination, ExactCountOf(mpz_class(count)), ExactCountOf(mpz_class(value))};
}

// A list of one amount with its rows and, when not nullptr, its remainder.
CashList List(SignedCount echo, const std::vector<CashRow>& rows, const char* remainder) {
  CashList list;
  list.echoAmount = echo;
  for (const CashRow& row : rows) list.AddRow(row);
  if (remainder != nullptr) list.remainder = ExactCountOf(mpz_class(remainder));
  return list;
}

std::string Text(const SignedCount& halere) {
  std::string text = halere.negative ? "-" : "";
  return text += ExactCountValue(halere.magnitude).get_str();
}

// "denomination count value" of each row.
std::vector<std::string> RowsOf(const CashList& list) {
  std::vector<std::string> rows;
  for (const CashRow& row : list.Rows()) {
    rows.push_back(std::to_string(row.denomination) + " " + ExactCountValue(row.count).get_str() +
                   " " + ExactCountValue(row.value).get_str());
  }
  return rows;
}

TEST(CashTotals, NothingAddedIsAListOfZero) {
  const CashList totals = CashTotals().List();
  EXPECT_TRUE(totals.totals);
  EXPECT_EQ(Text(totals.echoAmount), "0");
  EXPECT_FALSE(totals.rounding.has_value());
  EXPECT_TRUE(totals.Rows().empty());
  EXPECT_FALSE(totals.remainder.has_value());
}

// The pieces merged by denomination, from the largest down, each valued anew at its exact count;
// the remainders shown; and the sum what those rows and remainders make, whatever the lists'
// first lines showed.
TEST(CashTotals, SumTheAmountsThePiecesAndTheRemainders) {
  CashTotals totals;
  totals.Add(
      List(Halere(false, "123456"), {Row(100000, "1", "100000"), Row(200, "2", "400")}, "6"));
  totals.Add(List(Halere(true, "700"), {}, nullptr));
  CashList rounded =
      List(Halere(false, "249"), {Row(200, "1", "200"), Row(100, "1", "100")}, nullptr);
  rounded.rounding = CashRounding{Halere(false, "300"), true};
  totals.Add(rounded);
  totals.Add(List(Halere(true, "0"), {}, "9"));
  // A row whose value the type rounded to 11 digits: the totals count its pieces exactly.
  totals.Add(List(Halere(false, "10000000000000000000000000000000000000000"),
                  {Row(500000, "19999999999998363722012298646104781",
                       "10000000000000000000000000000000000000000")},
                  nullptr));
  const CashList list = totals.List();
  EXPECT_TRUE(list.totals);
  EXPECT_EQ(Text(list.echoAmount), "9999999999999181861006149323052390600715");
  EXPECT_EQ(RowsOf(list), (std::vector<std::string>{"500000 19999999999998363722012298646104781 "
                                                    "9999999999999181861006149323052390500000",
                                                    "100000 1 100000", "200 3 600", "100 1 100"}));
  ASSERT_TRUE(list.remainder.has_value());
  EXPECT_EQ(ExactCountValue(*list.remainder), 15);
}

// Three of the largest counts a list can have, far past 128 bits together.
TEST(CashTotals, CountPastOneHundredAndTwentyEightBits) {
  const std::string largest = mpz_class((mpz_class(1) << 127) - 1).get_str();
  CashTotals totals;
  for (int n = 0; n < 3; ++n) {
    totals.Add(List(Halere(false, "0"), {Row(500000, largest.c_str(), "0")}, nullptr));
  }
  EXPECT_EQ(RowsOf(totals.List()),
            (std::vector<std::string>{"500000 510423550381407695195061911147652317181 "
                                      "255211775190703847597530955573826158590500000"}));
}

}  // namespace
