#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"

namespace {

ProgramRun RunWith(const std::string& path, std::vector<std::string> arguments, std::string input) {
  ProgramInput program;
  program.arguments = std::move(arguments);
  program.standardInput = std::move(input);
  return RunProgram(path, program);
}

ProgramRun Numwords(std::vector<std::string> arguments, std::string input) {
  return RunWith(NumwordsPath(), std::move(arguments), std::move(input));
}

ProgramRun Cashsplit(std::vector<std::string> arguments, std::string input) {
  return RunWith(CashsplitPath(), std::move(arguments), std::move(input));
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The words are the hand-written ones of the amounts; every other byte is the input's own.
TEST(NumwordsCsv, WritesEveryRowBackWithTheWordsAddedAndTheHeaderGetsSlovy) {
  const std::string input =
      "\xEF\xBB\xBF"
      "\xC4\x8D\xC3\xADslo;firma;pozn\xC3\xA1mka;\xC4\x8D\xC3\xA1stka\r\n"
      "1;\"Nov\xC3\xA1k; s.r.o.\";\"\xC5\x99\x65kl \"\"dv\xC4\x9B\"\"\";1 234,56\r\n"
      "2;\"Two\r\nlines\";;21\r\n"
      "3;x;y;0,5\r\n"
      "4;x;y;\"2,-\"\r\n";
  const ProgramRun run = Numwords({"--money", "--csv=4"}, input);
  EXPECT_EQ(run.standardOutput,
            "\xEF\xBB\xBF"
            "\xC4\x8D\xC3\xADslo;firma;pozn\xC3\xA1mka;\xC4\x8D\xC3\xA1stka;slovy\r\n"
            "1;\"Nov\xC3\xA1k; s.r.o.\";\"\xC5\x99\x65kl \"\"dv\xC4\x9B\"\"\";1 234,56;"
            "tis\xC3\xAD"
            "c dv\xC4\x9B st\xC4\x9B t\xC5\x99icet \xC4\x8Dty\xC5\x99i koruny "
            "pades\xC3\xA1t \xC5\xA1"
            "est hal\xC3\xA9\xC5\x99\xC5\xAF\r\n"
            "2;\"Two\r\nlines\";;21;dvacet jedna koruna\r\n"
            "3;x;y;0,5;pades\xC3\xA1t hal\xC3\xA9\xC5\x99\xC5\xAF\r\n"
            "4;x;y;\"2,-\";dv\xC4\x9B koruny\r\n");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(NumwordsCsv, WordingOptionsAndStylesApplyToEveryRow) {
  struct Case {
    std::vector<std::string> arguments;
    std::string input;
    std::string output;
  };
  const Case cases[] = {
      // A first row whose field is a number is no header; LF stays LF. A file of one column gets
      // its words after a semicolon.
      {{"--csv=1", "--modern"},
       "21\n1000\n",
       "21;dvacet jedna\n1000;tis\xC3\xAD"
       "c\n"},
      {{"--csv=2", "--modern"}, "a,21\n", "a,21,dvacet jedna\n"},
      // Without --modern the words are today's too: a column is never DOS input.
      {{"--csv=2"},
       "a\t1234\n",
       "a\t1234\ttis\xC3\xAD"
       "c dv\xC4\x9B st\xC4\x9B t\xC5\x99i"
       "cet \xC4\x8Dty\xC5\x99i\n"},
      {{"--csv=1", "--fraction", "--capital"},
       "1234.56\n",
       "1234.56;Tis\xC3\xAD"
       "c dv\xC4\x9B st\xC4\x9B t\xC5\x99icet \xC4\x8Dty\xC5\x99i koruny 56/100\n"},
      {{"--csv=1", "--currency=EUR"}, "21\n", "21;dvacet jedno euro\n"},
      // Words that hold the delimiter are quoted.
      {{"--csv=1", "--modern", "--delimiter=a"}, "21\n", "21a\"dvacet jedna\"\n"},
      // A last row without a line end gets none.
      {{"--csv=2", "--modern"}, "a;5", "a;5;p\xC4\x9Bt"},
      // An empty row goes out as it came.
      {{"--csv=1", "--modern"}, "1\n\n2\n", "1;jedna\n\n2;dva\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const ProgramRun run = Numwords(c.arguments, c.input);
    EXPECT_EQ(run.standardOutput, c.output);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

TEST(NumwordsCsv, ARowWithoutANumberGetsAnEmptyFieldAndAMessageAndTheRestGoesOn) {
  const ProgramRun run =
      Numwords({"--csv=2", "--modern"}, "name;n\na;7\nb;12a\nc\nd;\"x\"\"\"\ne;8\n");
  EXPECT_EQ(run.standardOutput, "name;n;slovy\na;7;sedm\nb;12a;\nc;\nd;\"x\"\"\";\ne;8;osm\n");
  EXPECT_EQ(run.standardError,
            "numwords: row 3: not a number: '12a'\n"
            "numwords: row 4: no column 2\n"
            "numwords: row 5: not a number: 'x\"'\n");
  EXPECT_EQ(run.exitCode, 1);
}

TEST(NumwordsCsv, AnOpenQuoteOrBrokenUtf8EndsTheReadingAfterTheRowsBefore) {
  struct Case {
    std::string input;
    std::string output;
    std::string error;
  };
  const Case cases[] = {
      {"1\n2\n\"3\n4\n", "1;jedna\n2;dva\n", "numwords: row 3: a quoted field does not end\n"},
      {"1\n2\xC4\n3\n", "1;jedna\n",
       "numwords: row 2: not valid UTF-8 (files that Excel saves as CSV are usually cp1250: add "
       "--encoding=cp1250)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const ProgramRun run = Numwords({"--csv=1", "--modern"}, c.input);
    EXPECT_EQ(run.standardOutput, c.output);
    EXPECT_EQ(run.standardError, c.error);
    EXPECT_EQ(run.exitCode, 1);
  }
}

TEST(NumwordsCsv, Windows1250FilesGetWindows1250Words) {
  const std::string input = CzechText("Dvořák;1234,56\r\n", TestAlphabet::kWindowsCz);
  const ProgramRun run = Numwords({"--money", "--csv=2", "--encoding=cp1250"}, input);
  EXPECT_EQ(run.standardOutput,
            CzechText("Dvořák;1234,56;tisíc dvě stě třicet čtyři koruny padesát šest haléřů\r\n",
                      TestAlphabet::kWindowsCz));
  EXPECT_EQ(run.exitCode, 0);
  // The same bytes without the option are no UTF-8.
  EXPECT_EQ(Numwords({"--money", "--csv=2"}, input).exitCode, 1);
}

// Random rows of quoted and plain fields, line breaks inside quotes, CR LF and LF: each comes back
// byte for byte with the words of its amount after it.
TEST(NumwordsCsv, EveryRowComesBackByteForByteApartFromTheAddedField) {
  struct Amount {
    std::string text;
    std::string words;
  };
  const Amount amounts[] = {{"7", "sedm"},
                            {"21", "dvacet jedna"},
                            {"100", "sto"},
                            {"\"2 000\"",
                             "dva tis\xC3\xAD"
                             "ce"},
                            {"1000",
                             "tis\xC3\xAD"
                             "c"}};
  const std::string pieces[] = {"a", "\"b;c\"", "\"d\"\"e\"", "\"f\r\ng\"", "", "\xC5\x99", "h i"};
  std::mt19937 random(4180);
  for (int round = 0; round < 20; ++round) {
    std::string input;
    std::string output;
    for (int row = 0; row < 30; ++row) {
      const Amount& amount = amounts[random() % std::size(amounts)];
      const std::string lineEnd = random() % 2 == 0 ? "\r\n" : "\n";
      std::string text = amount.text;
      for (std::size_t k = random() % 4; k > 0; --k)
        text += ";" + pieces[random() % std::size(pieces)];
      input += text + lineEnd;
      output += text + ";" + amount.words + lineEnd;
    }
    const ProgramRun run = Numwords({"--modern", "--csv=1", "--delimiter=;"}, input);
    ASSERT_EQ(run.standardOutput, output) << input;
    ASSERT_EQ(run.exitCode, 0);
  }
}

TEST(CsvOptions, AMistakeInThemIsTheUsageError) {
  const std::vector<std::vector<std::string>> mistakes = {
      {"--csv=0"},
      {"--csv=x"},
      {"--csv="},
      {"--csv=2", "--delimiter=ab"},
      {"--csv=2", "--delimiter=\""},
      {"--csv=1", "--encoding=latin2"},
      {"--delimiter=;"},
      {"--encoding=cp1250"},
      {"--csv=1", "--lines"},
      {"--csv=1", "5"},
  };
  for (const std::string& path : {NumwordsPath(), CashsplitPath()}) {
    for (const std::vector<std::string>& arguments : mistakes) {
      SCOPED_TRACE(path + " " + arguments[0]);
      const ProgramRun run = RunWith(path, arguments, "1\n");
      EXPECT_EQ(run.standardOutput, "");
      EXPECT_NE(run.standardError, "");
      EXPECT_EQ(run.exitCode, 2);
    }
  }
}

// 23 456,50 rounds to 23 457: 4 x 5000, 2000, 1000, 2 x 200, 50, 5, 2. 1234: 1000, 200, 20, 10,
// 2 x 2.
TEST(CashsplitCsv, AddsTheCountsOfTodaysListAndTheTotalsRow) {
  const ProgramRun run = Cashsplit({"--current", "--csv=2"},
                                   "jm\xC3\xA9no;\xC4\x8D\xC3\xA1stka\r\nNov\xC3\xA1k Jan;23 "
                                   "456,50\r\nDvo\xC5\x99\xC3\xA1k;12a\r\n"
                                   "Svoboda;1234\r\nKr\xC3\xA1l;-5\r\n");
  EXPECT_EQ(run.standardOutput,
            "jm\xC3\xA9no;\xC4\x8D\xC3\xA1stka;5000;2000;1000;500;200;100;50;20;10;5;2;1;"
            "Zaokrouhleno\r\n"
            "Nov\xC3\xA1k Jan;23 456,50;4;1;1;0;2;0;1;0;0;1;1;0;23457,00\r\n"
            "Dvo\xC5\x99\xC3\xA1k;12a;;;;;;;;;;;;;\r\n"
            "Svoboda;1234;0;0;1;0;1;0;0;1;1;0;2;0;1234.00\r\n"
            "Kr\xC3\xA1l;-5;;;;;;;;;;;;;\r\n"
            "Celkem;;4;1;2;0;3;0;1;1;1;1;3;0;24691,00\r\n");
  EXPECT_EQ(run.standardError,
            "cashsplit: row 3: not a number: '12a'\ncashsplit: row 5: negative amount: '-5'\n");
  EXPECT_EQ(run.exitCode, 1);
}

// 100.55: 100, 0.50 and 0.05 left; 0.30: 0.20 and 0.10. Without a header the header has empty
// names for the input's fields.
TEST(CashsplitCsv, AddsTheCountsOfTheDosListWithItsRemainder) {
  const ProgramRun run = Cashsplit({"--csv=1"}, "100.55,a\n0.30,b");
  EXPECT_EQ(run.standardOutput,
            ",,5000,2000,1000,500,200,100,50,20,10,5,2,1,0.50,0.20,0.10,Zbytek\n"
            "100.55,a,0,0,0,0,0,1,0,0,0,0,0,0,1,0,0,0.05\n"
            "0.30,b,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,0.00\n"
            "Celkem,,0,0,0,0,0,1,0,0,0,0,0,0,1,1,1,0.05\n");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(CashsplitLines, ALabelBeforeTheLastTabFollowsTheAmount) {
  ProgramInput program;
  program.arguments = {"--current", "--lines"};
  program.environment = {"ALPHABET=U"};
  program.standardInput = "Nov\xC3\xA1k Jan\t23456\n\t5\n";
  const ProgramRun run = RunProgram(CashsplitPath(), program);
  EXPECT_NE(
      run.standardOutput.find("\n\xC4\x8C\xC3\xA1stka: 23456.00 K\xC4\x8D  Nov\xC3\xA1k Jan\n"),
      std::string::npos);
  EXPECT_NE(run.standardOutput.find("\n\xC4\x8C\xC3\xA1stka:    5.00 K\xC4\x8D\n"),
            std::string::npos);
  EXPECT_EQ(run.exitCode, 0);
}

// The spreadsheet examples of the README, each command run as it is written there, in a folder
// with the fixture files; each writes the expected file of its name.
std::vector<std::string> ReadmeCsvCommands() {
  std::ifstream readme(README_PATH);
  std::vector<std::string> commands;
  for (std::string line; std::getline(readme, line);) {
    const std::string prompt = "    $ ";
    if (line.starts_with(prompt) && line.find("--csv=") != std::string::npos &&
        line.find(" > ") != std::string::npos) {
      commands.push_back(line.substr(prompt.size()));
    }
  }
  return commands;
}

TEST(CsvFixtures, TheReadmeExamplesWriteTheExpectedFiles) {
  const std::vector<std::string> commands = ReadmeCsvCommands();
  ASSERT_EQ(commands.size(), 3u);
  const std::string folder = ::testing::TempDir() + "csv_fixtures";
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const std::string output = command.substr(command.rfind(" > ") + 3);
    ProgramInput shell;
    shell.arguments = {"-c", "set -e; rm -rf '" + folder + "'; mkdir -p '" + folder +
                                 "'; cp " FIXTURES_DIR "/*.csv '" + folder + "'; cd '" + folder +
                                 "'; rm -f '" + output + "'; " + command};
    shell.environment = {"PATH=" PROGRAMS_DIR ":/usr/bin:/bin", "LC_ALL=C"};
    const ProgramRun run = RunProgram("/bin/sh", shell);
    EXPECT_EQ(run.standardError, "");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(FileText(folder + "/" + output), FileText(FIXTURES_DIR "/" + output));
  }
}

// A few rows of the expected files, worked out by hand from the rules.
TEST(CsvFixtures, TheExpectedFilesHoldTheRowsWorkedOutByHand) {
  const std::string invoices = FileText(FIXTURES_DIR "/faktury-slovy.csv");
  const std::string rows[] = {
      "\r\n20260007;\xC4\x8C"
      "ern\xC3\xA1 & B\xC3\xADl\xC3\xA1, v.o.s.;5.11.2026;1 234,56;"
      "tis\xC3\xAD"
      "c dv\xC4\x9B st\xC4\x9B t\xC5\x99icet \xC4\x8Dty\xC5\x99i koruny \xC4\x8D"
      "esk\xC3\xA9 "
      "pades\xC3\xA1t \xC5\xA1"
      "est hal\xC3\xA9\xC5\x99\xC5\xAF\r\n",
      ";1,00;jedna koruna \xC4\x8D"
      "esk\xC3\xA1\r\n",
      ";21,00;dvacet jedna koruna \xC4\x8D"
      "esk\xC3\xA1\r\n",
  };
  for (const std::string& row : rows) EXPECT_NE(invoices.find(row), std::string::npos) << row;
  EXPECT_TRUE(invoices.starts_with(
      "\xC4\x8D\xC3\xADslo faktury;odb\xC4\x9Bratel;splatnost;\xC4\x8D\xC3\xA1stka;slovy\r\n"));
  // 23 456,50 rounds to 23 457: 4 x 5000, 2000, 1000, 2 x 200, 50, 5, 2; 18 000,49 to 18 000.
  const std::string payroll = FileText(FIXTURES_DIR "/mzdy-vycetka.csv");
  EXPECT_NE(payroll.find("\r\n101;Pokorn\xC3\xBD Tom\xC3\xA1\xC5\xA1;23 456,50;"
                         "4;1;1;0;2;0;1;0;0;1;1;0;23457,00\r\n"),
            std::string::npos);
  EXPECT_NE(payroll.find(";18 000,49;3;1;1;0;0;0;0;0;0;0;0;0;18000,00\r\n"), std::string::npos);
  EXPECT_TRUE(payroll.ends_with("\r\n"));
  EXPECT_NE(payroll.rfind("\r\nCelkem;;;"), std::string::npos);
}

}  // namespace
