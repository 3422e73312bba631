// numwords past 10^12, run as a user runs it: bilion (10^12) and biliarda (10^15) after each
// count, as a number, as an amount, in a column and in a spreadsheet, and the DOS spelling's
// "Sorry!" from 10^9 on. The words are UTF-8 literals; with ALPHABET=U they are the very bytes
// written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

ProgramRun Numwords(const std::vector<std::string>& arguments, const std::string& input = "") {
  return RunWithUtf8Text(NumwordsPath(), arguments, input);
}

struct CountCase {
  std::string count;  // the digits of the count before the group word
  std::string words;
};

void ExpectWords(const std::vector<std::string>& arguments, const std::string& words) {
  SCOPED_TRACE(arguments.back());
  const ProgramRun run = Numwords(arguments);
  EXPECT_EQ(run.standardOutput, "Slovy: " + words + "\n");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

// Bilion is masculine inanimate and declines like milion (hrad): jeden bilion, dva biliony,
// pět bilionů; the count of one is left out where the number starts, as with milion. The forms:
// https://unicode.org/cldr/cldr-aux/charts/29/verify/numbers/cs.html (1 bilion, 2 biliony,
// 5 bilionů, 100 bilionů), the pattern hrad: http://prirucka.ujc.cas.cz/?id=potok (potok,
// potoky, potoků), the agreement of the counts: https://mluvtecesky.net/cs/grammar/numbers
// (after 1 the nominative singular, after 2 to 4 the nominative plural, after 5 and more the
// genitive plural).
TEST(NumwordsPastTrillions, BilionAfterEachCount) {
  const CountCase cases[] = {
      {"1", "bilion"},
      {"2", "dva biliony"},
      {"4", "čtyři biliony"},
      {"5", "pět bilionů"},
      {"21", "dvacet jeden bilion"},
      {"22", "dvacet dva biliony"},
      {"25", "dvacet pět bilionů"},
      {"100", "sto bilionů"},
      {"101", "sto jeden bilion"},
      {"999", "devět set devadesát devět bilionů"},
  };
  for (const CountCase& c : cases) {
    ExpectWords({"--modern", c.count + "000000000000"}, c.words);
    ExpectWords({"--modern", c.count + "000000000001"}, c.words + " jedna");
  }
}

// Biliarda is feminine and declines like miliarda (žena): jedna biliarda, dvě biliardy, pět
// biliard. The pattern žena of miliarda: https://www.montessorislanydoma.cz/l/cislovky-dve-obe/
// (miliarda bez miliardy jako žena bez ženy), the gender of one and two before a feminine noun:
// https://mluvtecesky.net/cs/grammar/numbers (jedna, dvě).
TEST(NumwordsPastTrillions, BiliardaAfterEachCount) {
  const CountCase cases[] = {
      {"1", "biliarda"},
      {"2", "dvě biliardy"},
      {"4", "čtyři biliardy"},
      {"5", "pět biliard"},
      {"21", "dvacet jedna biliarda"},
      {"22", "dvacet dvě biliardy"},
      {"25", "dvacet pět biliard"},
      {"100", "sto biliard"},
      {"101", "sto jedna biliarda"},
      {"999", "devět set devadesát devět biliard"},
  };
  for (const CountCase& c : cases) {
    ExpectWords({"--modern", c.count + "000000000000000"}, c.words);
    ExpectWords({"--modern", c.count + "001000000000000"}, c.words + " jeden bilion");
  }
}

// Every group word after the first says its count of one, and the groups between come in
// order: biliarda, bilion, miliarda, milion, tisíc.
TEST(NumwordsPastTrillions, EveryGroupInItsPlace) {
  const CountCase cases[] = {
      {"1000000000000", "bilion"},
      {"1001000000000", "bilion jedna miliarda"},
      {"2000000000000", "dva biliony"},
      {"1000000000000000", "biliarda"},
      {"1000001000000000", "biliarda jedna miliarda"},
      {"1000000001000000", "biliarda jeden milion"},
      {"1000000000001000", "biliarda jeden tisíc"},
      {"5000000000000000", "pět biliard"},
      {"2002002002002002", "dvě biliardy dva biliony dvě miliardy dva miliony dva tisíce dva"},
      {"999999999999999999",
       "devět set devadesát devět biliard devět set devadesát devět bilionů devět set "
       "devadesát devět miliard devět set devadesát devět milionů devět set devadesát devět "
       "tisíc devět set devadesát devět"},
  };
  for (const CountCase& c : cases) ExpectWords({"--modern", c.count}, c.words);
  ExpectWords({"--modern", "--", "-2000000000000"}, "minus dva biliony");
  ExpectWords({"--modern", "--joined", "21000000000000"}, "dvacetjedenbilion");
  ExpectWords({"--modern", "--capital", "1e15"}, "Biliarda");
}

// An amount past 10^12, exact to the haléř; the crowns after a group word take the form of a
// count of 0.
TEST(NumwordsPastTrillions, Amounts) {
  ExpectWords({"--money", "2000000000000.5"}, "dva biliony korun padesát haléřů");
  ExpectWords({"--money", "1 000 000 000 001,01 Kč"}, "bilion jedna koruna jeden haléř");
  ExpectWords({"--money", "5000000000000000"}, "pět biliard korun");
  ExpectWords({"--money", "999999999999999999.99"},
              "devět set devadesát devět biliard devět set devadesát devět bilionů devět set "
              "devadesát devět miliard devět set devadesát devět milionů devět set devadesát "
              "devět tisíc devět set devadesát devět korun devadesát devět haléřů");
  ExpectWords({"--full-name", "22000000000000"}, "dvacet dva biliony korun českých");
  ExpectWords({"--currency=EUR", "21000000000000000"}, "dvacet jedna biliarda eur");
  ExpectWords({"--fraction", "1e15"}, "biliarda korun 00/100");
}

// The DOS spelling has no words from 10^9 on, whatever the number.
TEST(NumwordsPastTrillions, TheDosSpellingSaysSorry) {
  for (const char* number : {"1000000000", "2000000000000", "5000000000000000"}) {
    ExpectWords({number}, "Sorry!");
  }
  const ProgramRun run = Numwords({"--lines"}, "2000000000000\n");
  EXPECT_EQ(run.standardOutput, "Sorry!\n");
  EXPECT_EQ(run.exitCode, 0);
}

// A column and a spreadsheet say the same words.
TEST(NumwordsPastTrillions, ColumnsAndSpreadsheets) {
  ProgramRun run = Numwords({"--modern", "--lines"}, "2000000000000\n5e15\n1e18\n");
  EXPECT_EQ(run.standardOutput, "dva biliony\npět biliard\n\n");
  EXPECT_EQ(run.standardError, "numwords: line 3: number too large: '1e18'\n");
  EXPECT_EQ(run.exitCode, 1);
  run = Numwords({"--money", "--csv=2"}, "x;2000000000000,50\ny;1e15\n");
  EXPECT_EQ(run.standardOutput,
            "x;2000000000000,50;dva biliony korun padesát haléřů\ny;1e15;biliarda korun\n");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
  // Windows-1250: á E1, é E9, ř F8, ů F9.
  run = Numwords({"--money", "--csv=1", "--encoding=cp1250"}, "2000000000000,5\n");
  EXPECT_EQ(run.standardOutput, "2000000000000,5;dva biliony korun pades\xE1t hal\xE9\xF8\xF9\n");
  EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
