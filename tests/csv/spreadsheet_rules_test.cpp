#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"

namespace {

enum class Program { kNumwords, kCashsplit };

struct Case {
  Program program;
  std::vector<std::string> arguments;
  std::string input;
  std::string output;
  std::string error;
  int exitCode;
};

ProgramRun Run(const Case& c) {
  ProgramInput input;
  input.arguments = c.arguments;
  input.standardInput = c.input;
  return RunProgram(c.program == Program::kNumwords ? NumwordsPath() : CashsplitPath(), input);
}

void ExpectRuns(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back() + " " + c.input);
    const ProgramRun run = Run(c);
    EXPECT_EQ(run.standardOutput, c.output);
    EXPECT_EQ(run.standardError, c.error);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

const std::string kTodaysHeader = "5000;2000;1000;500;200;100;50;20;10;5;2;1;Zaokrouhleno";

// The counts of today's list are worked out by hand: 1234,56 rounds to 1235 (1000, 200, 20, 10,
// 5), 99,90 to 100.
TEST(SpreadsheetRows, TheDelimiterComesFromTheFirstRowAndADecimalCommaIsNone) {
  ExpectRuns({
      {Program::kCashsplit,
       {"--current", "--csv=1"},
       "castka\n1234,56\n99,90\n",
       "castka;" + kTodaysHeader +
           "\n"
           "1234,56;0;0;1;0;1;0;0;1;1;1;0;0;1235,00\n"
           "99,90;0;0;0;0;0;1;0;0;0;0;0;0;100,00\n"
           "Celkem;0;0;1;0;1;1;0;1;1;1;0;0;1335,00\n",
       "",
       0},
      {Program::kNumwords,
       {"--money", "--csv=1"},
       "castka\n1234,56\n99,90\n",
       "castka;slovy\n"
       "1234,56;tis\xC3\xAD"
       "c dv\xC4\x9B st\xC4\x9B t\xC5\x99icet \xC4\x8Dty\xC5\x99i koruny pades\xC3\xA1t \xC5\xA1"
       "est hal\xC3\xA9\xC5\x99\xC5\xAF\n"
       "99,90;devades\xC3\xA1t dev\xC4\x9Bt korun devades\xC3\xA1t hal\xC3\xA9\xC5\x99\xC5\xAF\n",
       "",
       0},
      // A first row of amounts with decimal commas is one column too, and no header.
      {Program::kCashsplit,
       {"--current", "--csv=1"},
       "5,50\n",
       ";" + kTodaysHeader +
           "\n5,50;0;0;0;0;0;0;0;0;0;1;0;1;6,00\nCelkem;0;0;0;0;0;0;0;0;0;1;0;1;6,00\n",
       "",
       0},
      // A comma that is not between two digits splits the fields.
      {Program::kNumwords,
       {"--modern", "--csv=2"},
       "a,b\nx,21\n",
       "a,b,slovy\nx,21,dvacet jedna\n",
       "",
       0},
      // A TAB before a comma, a semicolon before both.
      {Program::kNumwords,
       {"--modern", "--csv=2"},
       "a\tb,c\nx\t21,5\n",
       "a\tb,c\tslovy\nx\t21,5\t\n",
       "numwords: row 2: has a fraction: add --money\n",
       1},
      {Program::kNumwords,
       {"--modern", "--csv=2"},
       "a\tb;c\nx\ty;21\n",
       "a\tb;c;slovy\nx\ty;21;dvacet jedna\n",
       "",
       0},
  });
}

TEST(SpreadsheetRows, AQuoteOpensAFieldOnlyAtItsStart) {
  ExpectRuns({
      {Program::kCashsplit,
       {"--current", "--csv=3"},
       "id;popis;castka\n1;monitor 27\";100\n2;kabel;200\n3;TV 55\";300\n",
       "id;popis;castka;" + kTodaysHeader +
           "\n"
           "1;monitor 27\";100;0;0;0;0;0;1;0;0;0;0;0;0;100.00\n"
           "2;kabel;200;0;0;0;0;1;0;0;0;0;0;0;0;200.00\n"
           "3;TV 55\";300;0;0;0;0;1;1;0;0;0;0;0;0;300.00\n"
           "Celkem;;;0;0;0;0;2;2;0;0;0;0;0;0;600.00\n",
       "",
       0},
      // At the start of a field it still holds the delimiter and a line end.
      {Program::kNumwords,
       {"--modern", "--csv=2"},
       "\"a;\nb\";7\nc\"d;8\n",
       "\"a;\nb\";7;sedm\nc\"d;8;osm\n",
       "",
       0},
  });
}

TEST(SpreadsheetRows, CrLfLfAndALoneCrEachEndARow) {
  ExpectRuns({
      {Program::kCashsplit,
       {"--current", "--csv=3"},
       "id;jmeno;castka\r1;Jan;100\r2;Eva;200\r",
       "id;jmeno;castka;" + kTodaysHeader +
           "\r"
           "1;Jan;100;0;0;0;0;0;1;0;0;0;0;0;0;100.00\r"
           "2;Eva;200;0;0;0;0;1;0;0;0;0;0;0;0;200.00\r"
           "Celkem;;;0;0;0;0;1;1;0;0;0;0;0;0;300.00\r",
       "",
       0},
      // Each row keeps its own line end; the written rows take the first row's.
      {Program::kNumwords,
       {"--modern", "--csv=1"},
       "n\r5\n6\r\n\r7",
       "n;slovy\r5;p\xC4\x9Bt\n6;\xC5\xA1\x65st\r\n\r7;sedm",
       "",
       0},
      {Program::kCashsplit,
       {"--current", "--csv=2"},
       "a;n\r\n\rb;5\r",
       "a;n;" + kTodaysHeader +
           "\r\n\rb;5;0;0;0;0;0;0;0;0;0;1;0;0;5.00\rCelkem;;0;0;0;0;0;0;0;0;0;1;0;0;5.00\r\n",
       "",
       0},
  });
}

TEST(SpreadsheetRows, AFirstRowWithANegativeOrTooLargeAmountIsARowWithItsProblem) {
  const std::string emptyAdded = ";;;;;;;;;;;;;";
  ExpectRuns({
      {Program::kCashsplit,
       {"--current", "--csv=3"},
       "1;Jan;-5\n2;Eva;200\n",
       ";;;" + kTodaysHeader + "\n1;Jan;-5" + emptyAdded +
           "\n2;Eva;200;0;0;0;0;1;0;0;0;0;0;0;0;200.00\nCelkem;;;0;0;0;0;1;0;0;0;0;0;0;0;200.00\n",
       "cashsplit: row 1: negative amount: '-5'\n",
       1},
      {Program::kCashsplit,
       {"--current", "--csv=2"},
       "Jan;1e15\nEva;5\n",
       ";;" + kTodaysHeader + "\nJan;1e15" + emptyAdded +
           "\nEva;5;0;0;0;0;0;0;0;0;0;1;0;0;5.00\nCelkem;;0;0;0;0;0;0;0;0;0;1;0;0;5.00\n",
       "cashsplit: row 1: amount too large: '1e15'\n",
       1},
      // The same row second is the same problem.
      {Program::kCashsplit,
       {"--current", "--csv=3"},
       "2;Eva;200\n1;Jan;-5\n",
       ";;;" + kTodaysHeader + "\n2;Eva;200;0;0;0;0;1;0;0;0;0;0;0;0;200.00\n1;Jan;-5" + emptyAdded +
           "\nCelkem;;;0;0;0;0;1;0;0;0;0;0;0;0;200.00\n",
       "cashsplit: row 2: negative amount: '-5'\n",
       1},
      {Program::kCashsplit,
       {"--csv=1"},
       "-5\n",
       ";5000;2000;1000;500;200;100;50;20;10;5;2;1;0.50;0.20;0.10;Zbytek\n"
       "-5;;;;;;;;;;;;;;;;\n"
       "Celkem;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0.00\n",
       "cashsplit: row 1: negative amount: '-5'\n",
       1},
      {Program::kNumwords,
       {"--modern", "--csv=1"},
       "1e18\n",
       "1e18;\n",
       "numwords: row 1: number too large: '1e18'\n",
       1},
  });
}

// Without --money the column is read in the Czech notation too and spelt in today's words.
TEST(SpreadsheetRows, AColumnIsReadInTheCzechNotationWhateverTheOptions) {
  ExpectRuns({
      {Program::kNumwords,
       {"--csv=4"},
       "\xC4\x8D\xC3\xADslo;firma;splatnost;\xC4\x8D\xC3\xA1stka\n"
       "1;A;5.11.2026;1 234,56 K\xC4\x8D\n"
       "2;B;6.11.2026;1 234 K\xC4\x8D\n"
       "3;C;7.11.2026;2.000 K\xC4\x8D\n"
       "4;D;8.11.2026;1 000,00\n"
       "5;E;9.11.2026;1234\n",
       "\xC4\x8D\xC3\xADslo;firma;splatnost;\xC4\x8D\xC3\xA1stka;slovy\n"
       "1;A;5.11.2026;1 234,56 K\xC4\x8D;\n"
       "2;B;6.11.2026;1 234 K\xC4\x8D;tis\xC3\xAD"
       "c dv\xC4\x9B st\xC4\x9B t\xC5\x99icet \xC4\x8Dty\xC5\x99i\n"
       "3;C;7.11.2026;2.000 K\xC4\x8D;dva tis\xC3\xAD"
       "ce\n"
       "4;D;8.11.2026;1 000,00;tis\xC3\xAD"
       "c\n"
       "5;E;9.11.2026;1234;tis\xC3\xAD"
       "c dv\xC4\x9B st\xC4\x9B t\xC5\x99icet \xC4\x8Dty\xC5\x99i\n",
       "numwords: row 2: has a fraction: add --money\n",
       1},
      // Nor does the DOS spelling's default, whose hundreds the clock may draw.
      {Program::kNumwords,
       {"--csv=1"},
       "1 100\n",
       "1 100;tis\xC3\xAD"
       "c sto\n",
       "",
       0},
      // cashsplit keeps the DOS list: 1234.56 is 1000, 200, 20, 10, 2 x 2, 0.50, and 0.06 left.
      {Program::kCashsplit,
       {"--csv=2"},
       "x;1 234,56\n",
       ";;5000;2000;1000;500;200;100;50;20;10;5;2;1;0.50;0.20;0.10;Zbytek\n"
       "x;1 234,56;0;0;1;0;1;0;0;1;1;0;2;0;1;0;0;0,06\n"
       "Celkem;;0;0;1;0;1;0;0;1;1;0;2;0;1;0;0;0,06\n",
       "",
       0},
  });
}

TEST(SpreadsheetRows, ACp1250FileWithoutTheOptionGetsAHintAndTheTabIsADelimiter) {
  const std::string cp1250 = CzechText("Dvořák;5\r\n", TestAlphabet::kWindowsCz);
  ExpectRuns({
      {Program::kNumwords,
       {"--money", "--csv=2"},
       cp1250,
       "",
       "numwords: row 1: not valid UTF-8 (files that Excel saves as CSV are usually cp1250: add "
       "--encoding=cp1250)\n",
       1},
      {Program::kCashsplit,
       {"--current", "--csv=2"},
       "a;5\n" + cp1250,
       ";;" + kTodaysHeader + "\na;5;0;0;0;0;0;0;0;0;0;1;0;0;5.00\n",
       "cashsplit: row 2: not valid UTF-8 (files that Excel saves as CSV are usually cp1250: add "
       "--encoding=cp1250)\n",
       1},
      {Program::kNumwords,
       {"--modern", "--csv=2", "--delimiter=TAB"},
       "a;b\t5\n",
       "a;b\t5\tp\xC4\x9Bt\n",
       "",
       0},
      {Program::kNumwords,
       {"--modern", "--csv=2", "--delimiter=\t"},
       "a;b\t5\n",
       "a;b\t5\tp\xC4\x9Bt\n",
       "",
       0},
  });
}

// The rows are counted with the empty ones, so a message names the row a spreadsheet shows.
TEST(SpreadsheetRows, EmptyRowsAreCountedInTheRowsAMessageNames) {
  ExpectRuns({
      {Program::kNumwords,
       {"--modern", "--csv=2"},
       "\nid;n\n\n1;5\n\n\n2;abc\n",
       "\nid;n;slovy\n\n1;5;p\xC4\x9Bt\n\n\n2;abc;\n",
       "numwords: row 7: not a number: 'abc'\n",
       1},
      {Program::kCashsplit,
       {"--current", "--csv=2"},
       "id;n\r\n\r\n1;-5\r\n",
       "id;n;" + kTodaysHeader +
           "\r\n\r\n1;-5;;;;;;;;;;;;;\r\nCelkem;;0;0;0;0;0;0;0;0;0;0;0;0;0.00\r\n",
       "cashsplit: row 3: negative amount: '-5'\n",
       1},
  });
}

// A file whose first row holds no delimiter is one column, and its rows get the added fields
// after a ";": a later row that holds a ";" outside quotes goes back as one quoted field, every
// other row as it came.
TEST(SpreadsheetRows, AOneColumnRowWithASemicolonStaysOneField) {
  ExpectRuns({
      {Program::kNumwords,
       {"--modern", "--csv=1"},
       "castka\n5\nNovak; Jan\n\"a;b\"\nmonitor 27\"; kabel\n\"a\"\"b\"c;d\n12\n",
       "castka;slovy\n5;p\xC4\x9Bt\n\"Novak; Jan\";\n\"a;b\";\n\"monitor 27\"\"; kabel\";\n"
       "\"a\"\"bc;d\";\n12;dvan\xC3\xA1\x63t\n",
       "numwords: row 3: not a number: 'Novak; Jan'\n"
       "numwords: row 4: not a number: 'a;b'\n"
       "numwords: row 5: not a number: 'monitor 27\"; kabel'\n"
       "numwords: row 6: not a number: 'a\"bc;d'\n",
       1},
      {Program::kCashsplit,
       {"--current", "--csv=1"},
       "\xEF\xBB\xBF"
       "5\r\n1;2\r\n7\r\n",
       ";" + kTodaysHeader +
           "\r\n\xEF\xBB\xBF"
           "5;0;0;0;0;0;0;0;0;0;1;0;0;5.00\r\n\"1;2\";;;;;;;;;;;;;\r\n"
           "7;0;0;0;0;0;0;0;0;0;1;1;0;7.00\r\nCelkem;0;0;0;0;0;0;0;0;0;2;1;0;12.00\r\n",
       "cashsplit: row 2: not a number: '1;2'\n",
       1},
      // With the delimiter given, the file is not one column, and its rows go back as they came.
      {Program::kNumwords,
       {"--modern", "--csv=1", "--delimiter=|"},
       "5\nx;y\n",
       "5|p\xC4\x9Bt\nx;y|\n",
       "numwords: row 2: not a number: 'x;y'\n",
       1},
  });
}

// A row that ends the reading ends the output too: the rows before it and no Celkem.
TEST(SpreadsheetRows, NoCelkemAfterARowThatEndedTheReading) {
  ExpectRuns({
      {Program::kCashsplit,
       {"--current", "--csv=2"},
       "id;n\n1;5\n2;\"6\n3;7\n",
       "id;n;" + kTodaysHeader + "\n1;5;0;0;0;0;0;0;0;0;0;1;0;0;5.00\n",
       "cashsplit: row 3: a quoted field does not end\n",
       1},
      {Program::kCashsplit,
       {"--csv=2"},
       "id;n\n1;5\n2;\xC4\n3;7\n",
       "id;n;5000;2000;1000;500;200;100;50;20;10;5;2;1;0.50;0.20;0.10;Zbytek\n"
       "1;5;0;0;0;0;0;0;0;0;0;1;0;0;0;0;0;0.00\n",
       "cashsplit: row 3: not valid UTF-8 (files that Excel saves as CSV are usually cp1250: add "
       "--encoding=cp1250)\n",
       1},
  });
}

}  // namespace
