#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cash_list_text.h"
#include "tests/support/run_program.h"

// The currency written with an amount is the one asked for, or the amount is refused: euros with
// --currency=EUR, crowns otherwise; a number has no currency, so it is read whatever is written.
// UTF-8 text, so the words are the very bytes written.
namespace {

struct Run {
  std::vector<std::string> arguments;
  std::string standardInput;
  std::string standardOutput;
  std::string standardError;
  int exitCode;
};

void ExpectRuns(const std::string& path, const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    SCOPED_TRACE(run.arguments.back() + " " + run.standardInput);
    const ProgramRun result = RunProgram(path, {.arguments = run.arguments,
                                                .standardInput = run.standardInput,
                                                .environment = {"LC_ALL=C", "ALPHABET=U"}});
    EXPECT_EQ(result.standardOutput, run.standardOutput);
    EXPECT_EQ(result.standardError, run.standardError);
    EXPECT_EQ(result.exitCode, run.exitCode);
  }
}

TEST(WrittenCurrency, NumwordsSaysAnAmountInTheCurrencyAskedFor) {
  const std::string euros = "Slovy: tisíc dvě stě třicet čtyři eura padesát šest centů\n";
  ExpectRuns(NumwordsPath(),
             {
                 {{"--currency=EUR", "1 234,56 €"}, "", euros, "", 0},
                 {{"--currency=EUR", "EUR 1234,56"}, "", euros, "", 0},
                 {{"--currency=EUR", "1234,56"}, "", euros, "", 0},
                 {{"--currency=EUR", "€ 2.000"}, "", "Slovy: dva tisíce eur\n", "", 0},
                 {{"--money", "12 Kč"}, "", "Slovy: dvanáct korun\n", "", 0},
                 {{"--money", "CZK 12"}, "", "Slovy: dvanáct korun\n", "", 0},
                 {{"--fraction", "Kč 12"}, "", "Slovy: dvanáct korun 00/100\n", "", 0},
             });
}

TEST(WrittenCurrency, NumwordsRefusesAnAmountInTheOtherCurrency) {
  ExpectRuns(
      NumwordsPath(),
      {
          {{"--currency=EUR", "12 Kč"}, "", "", "numwords: currency does not match: '12 Kč'\n", 1},
          {{"--currency=EUR", "12 CZK"},
           "",
           "",
           "numwords: currency does not match: '12 CZK'\n",
           1},
          {{"--currency=EUR", "Kč. 12"},
           "",
           "",
           "numwords: currency does not match: 'Kč. 12'\n",
           1},
          {{"--money", "12 €"}, "", "", "numwords: currency does not match: '12 €'\n", 1},
          {{"--money", "EUR 12"}, "", "", "numwords: currency does not match: 'EUR 12'\n", 1},
          {{"--full-name", "-€5"}, "", "", "numwords: currency does not match: '-€5'\n", 1},
      });
}

TEST(WrittenCurrency, NumwordsReadsANumberWhateverCurrencyItIsWrittenWith) {
  ExpectRuns(NumwordsPath(), {
                                 {{"--modern", "12 €"}, "", "Slovy: dvanáct\n", "", 0},
                                 {{"--modern", "Kč 12"}, "", "Slovy: dvanáct\n", "", 0},
                             });
}

TEST(WrittenCurrency, NumwordsNamesTheLineOrRowInTheOtherCurrency) {
  ExpectRuns(NumwordsPath(), {
                                 {{"--money", "--lines"},
                                  "12 €\n12 Kč\n",
                                  "\ndvanáct korun\n",
                                  "numwords: line 1: currency does not match: '12 €'\n",
                                  1},
                                 {{"--currency=EUR", "--csv=2"},
                                  "a;b\nx;12 Kč\ny;12 €\n",
                                  "a;b;slovy\nx;12 Kč;\ny;12 €;dvanáct eur\n",
                                  "numwords: row 2: currency does not match: '12 Kč'\n",
                                  1},
                             });
}

TEST(WrittenCurrency, CashsplitRefusesAnAmountInEuros) {
  const std::string twelve =
      CashListText({"  12.00", "", {"  10.00    1    10.00", "   2.00    1     2.00"}, ""}, "\n");
  ExpectRuns(
      CashsplitPath(),
      {
          {{"--current", "12 €"}, "", "", "cashsplit: currency does not match: '12 €'\n", 1},
          {{"--current", "EUR 12"}, "", "", "cashsplit: currency does not match: 'EUR 12'\n", 1},
          {{"--current", "12 Kč"}, "", twelve, "", 0},
      });
}

TEST(WrittenCurrency, CashsplitLeavesOutTheLineOrRowInEuros) {
  const std::string five = CashListText({"   5.00", "", {"   5.00    1     5.00"}, ""}, "\n");
  const std::string totals = TotalsListText({"   5.00", "", {"   5.00    1     5.00"}, ""}, "\n");
  ExpectRuns(CashsplitPath(),
             {
                 {{"--current", "--lines"},
                  "12 €\n5 Kč\n",
                  "\nŘádek 1: jiná měna\n" + five + totals + "Vynecháno řádků: 1\n",
                  "cashsplit: line 1: currency does not match: '12 €'\n",
                  1},
                 {{"--current", "--csv=2"},
                  "a;b\nx;12 €\ny;5\n",
                  "a;b;5000;2000;1000;500;200;100;50;20;10;5;2;1;Zaokrouhleno\n"
                  "x;12 €;;;;;;;;;;;;;\n"
                  "y;5;0;0;0;0;0;0;0;0;0;1;0;0;5.00\n"
                  "Celkem;;0;0;0;0;0;0;0;0;0;1;0;0;5.00\n",
                  "cashsplit: row 2: currency does not match: '12 €'\n",
                  1},
             });
}

}  // namespace
