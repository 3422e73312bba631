// numwords --with-one, run as a user runs it: today's spelling with the one written out before
// every group word and before sto, as a number, as an amount, in a column and in a spreadsheet.
// The words are UTF-8 literals; with ALPHABET=U they are the very bytes written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

ProgramRun Numwords(const std::vector<std::string>& arguments, const std::string& input = "") {
  return RunWithUtf8Text(NumwordsPath(), arguments, input);
}

struct WordsCase {
  std::vector<std::string> arguments;
  std::string words;
};

void ExpectWords(const WordsCase& c) {
  SCOPED_TRACE(c.arguments.back());
  const ProgramRun run = Numwords(c.arguments);
  EXPECT_EQ(run.standardOutput, "Slovy: " + c.words + "\n");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

// The handbook writes the one out, and sto with its count in brackets: "dva tisíce (jedno) sto
// šedesát osm", "jeden milion tři sta tisíc sedm set šedesát osm"
// (https://prirucka.ujc.cas.cz/?id=791). The count of one before a group word agrees with its
// gender (jeden tisíc, jeden milion, jeden bilion; jedna miliarda, jedna biliarda) and before sto
// is neuter (jedno sto: https://www.montessorislanydoma.cz/l/cislovky-dve-obe/, "sto se
// skloňuje podle město"); said alone it is jedna.
TEST(NumwordsWithOne, WritesTheOneBeforeEveryGroupWordAndSto) {
  const WordsCase cases[] = {
      {{"--with-one", "1300768"}, "jeden milion tři sta tisíc sedm set šedesát osm"},
      {{"--with-one", "2168"}, "dva tisíce jedno sto šedesát osm"},
      {{"--modern", "--with-one", "1300000"}, "jeden milion tři sta tisíc"},
      {{"--with-one", "1"}, "jedna"},
      {{"--with-one", "2"}, "dva"},
      {{"--with-one", "4"}, "čtyři"},
      {{"--with-one", "5"}, "pět"},
      {{"--with-one", "21"}, "dvacet jedna"},
      {{"--with-one", "22"}, "dvacet dva"},
      {{"--with-one", "25"}, "dvacet pět"},
      {{"--with-one", "100"}, "jedno sto"},
      {{"--with-one", "101"}, "jedno sto jedna"},
      {{"--with-one", "1000"}, "jeden tisíc"},
      {{"--with-one", "1001"}, "jeden tisíc jedna"},
      {{"--with-one", "1100"}, "jeden tisíc jedno sto"},
      {{"--with-one", "2000"}, "dva tisíce"},
      {{"--with-one", "100000"}, "jedno sto tisíc"},
      {{"--with-one", "1000000"}, "jeden milion"},
      {{"--with-one", "1000000000"}, "jedna miliarda"},
      {{"--with-one", "1000000000000"}, "jeden bilion"},
      {{"--with-one", "1000000000000000"}, "jedna biliarda"},
      {{"--with-one", "1001001001001001"},
       "jedna biliarda jeden bilion jedna miliarda jeden milion jeden tisíc jedna"},
      {{"--with-one", "999999999999999999"},
       "devět set devadesát devět biliard devět set devadesát devět bilionů devět set "
       "devadesát devět miliard devět set devadesát devět milionů devět set devadesát devět "
       "tisíc devět set devadesát devět"},
      {{"--with-one", "--", "-1000"}, "minus jeden tisíc"},
      {{"--with-one", "--joined", "1100"}, "jedentisícjednosto"},
      {{"--with-one", "--capital", "1000"}, "Jeden tisíc"},
  };
  for (const WordsCase& c : cases) ExpectWords(c);
}

// An amount: the crowns and haléře take their forms as without the option.
TEST(NumwordsWithOne, Amounts) {
  const WordsCase cases[] = {
      {{"--money", "--with-one", "1000"}, "jeden tisíc korun"},
      {{"--with-one", "--money", "100.01"}, "jedno sto korun jeden haléř"},
      {{"--with-one", "--money", "1.5"}, "jedna koruna padesát haléřů"},
      {{"--with-one", "--full-name", "1001"}, "jeden tisíc jedna koruna česká"},
      {{"--with-one", "--currency=EUR", "1000000"}, "jeden milion eur"},
      {{"--with-one", "--fraction", "1000000000"}, "jedna miliarda korun 00/100"},
  };
  for (const WordsCase& c : cases) ExpectWords(c);
}

// The DOS spelling writes the one anyway; the option asks for today's.
TEST(NumwordsWithOne, TodaysSpellingNotTheDos) {
  ExpectWords({{"1000"}, "jeden tisíc"});
  ExpectWords({{"--with-one", "1000000000"}, "jedna miliarda"});
  const ProgramRun run = Numwords({"--with-one", "12a"});
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "numwords: not a number: '12a'\n");
  EXPECT_EQ(run.exitCode, 1);
}

TEST(NumwordsWithOne, ColumnsAndSpreadsheets) {
  ProgramRun run = Numwords({"--with-one", "--lines"}, "1000\n100\n1e18\n");
  EXPECT_EQ(run.standardOutput, "jeden tisíc\njedno sto\n\n");
  EXPECT_EQ(run.standardError, "numwords: line 3: number too large: '1e18'\n");
  EXPECT_EQ(run.exitCode, 1);
  run = Numwords({"--money", "--with-one", "--csv=2"}, "x;1000\ny;1 000 000,50\n");
  EXPECT_EQ(run.standardOutput,
            "x;1000;jeden tisíc korun\ny;1 000 000,50;jeden milion korun padesát haléřů\n");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
  run = Numwords({"--with-one", "--csv=1"}, "1000\n");
  EXPECT_EQ(run.standardOutput, "1000;jeden tisíc\n");
  EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
