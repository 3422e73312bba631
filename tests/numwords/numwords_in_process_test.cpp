#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "number_entry/number_entry.h"
#include "numwords/hundreds_style.h"
#include "numwords/run_numwords.h"
#include "platform/error_numbers.h"
#include "platform/services.h"
#include "request/number_to_words.h"
#include "tests/support/czech_text.h"
#include "tests/support/fake_services.h"
#include "tests/support/in_process_run.h"
#include "tests/support/kept_value.h"
#include "tests/support/text_of.h"
#include "tests/support/usage_error_text.h"

namespace {

// The first clock reading of the day whose draw sets the hundreds style, or the first whose draw
// does not. A draw that never, or always, sets it leaves one of them unfound.
platform::ClockTime ClockWhoseDrawIs(bool hundredsStyle) {
  for (std::uint8_t second = 0; second < 60; ++second) {
    for (std::uint8_t hundredths = 0; hundredths < 100; ++hundredths) {
      const platform::ClockTime time{0, 0, second, hundredths};
      if (DrawHundredsStyle(time) == hundredsStyle) return time;
    }
  }
  ADD_FAILURE() << "no clock reading in the first minute draws " << hundredsStyle;
  return {};
}

enum class Draw { kPlain, kHundredsStyle };

std::string ManyLines(const std::string& line, int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += line;
  return lines;
}

std::string Prompt(TestAlphabet alphabet) {
  return CzechText("Číslo: ", alphabet);
}

std::string ResultLine(const char* words, TestAlphabet alphabet) {
  return "Slovy: " + CzechText(words, alphabet) + "\r\n";
}

// Runs the cases through the program's own path, from its start-up on, the clock included.
class NumwordsInProcess : public testing::Test {
 protected:
  static void Check(const InProcessRun& run, Draw draw = Draw::kPlain) {
    ExpectInProcessRun(RunNumwords, run, ClockWhoseDrawIs(draw == Draw::kHundredsStyle));
  }

 private:
  // The program sets HundredsStyle from the draw; the fixture puts it back.
  KeptValue<bool> hundredsStyle_{HundredsStyle};
};

// 1234 and the other numbers from 1100 to 1999 after the millions change with the draw; the
// clock is all that tells the two runs apart.
TEST_F(NumwordsInProcess, SaysTheHundredsStyleExactlyWhenTheClockDrawsIt) {
  const TestAlphabet cp437 = TestAlphabet::kCp437;
  const struct {
    Draw draw;
    InProcessRun run;
  } cases[] = {
      {Draw::kPlain,
       {.label = "1234, a clock that does not draw the style",
        .commandTail = "1234",
        .standardOutput = ResultLine("jeden tisíc dvěstě třicet čtyři", cp437)}},
      {Draw::kHundredsStyle,
       {.label = "1234, a clock that draws the style",
        .commandTail = "1234",
        .standardOutput = ResultLine("dvanáctset třicet čtyři", cp437)}},
      {Draw::kHundredsStyle,
       {.label = "1999 from the prompt, drawn",
        .input = "1999\n",
        .environment = {"ALPHABET=K"},
        .standardOutput = Prompt(TestAlphabet::kKamenicky) +
                          ResultLine("devatenáctset devadesát devět", TestAlphabet::kKamenicky)}},
      {Draw::kHundredsStyle,
       {.label = "3001234, drawn: the remainder after the millions",
        .commandTail = "3001234",
        .codePage = 852,
        .standardOutput =
            ResultLine("tři milióny dvanáctset třicet čtyři", TestAlphabet::kLatin2)}},
      {Draw::kPlain,
       {.label = "3001234, not drawn",
        .commandTail = "3001234",
        .codePage = 852,
        .standardOutput =
            ResultLine("tři milióny jeden tisíc dvěstě třicet čtyři", TestAlphabet::kLatin2)}},
      {Draw::kHundredsStyle,
       {.label = "1234000, drawn: no remainder from 1100 to 1999",
        .commandTail = "1234000",
        .standardOutput = ResultLine("jeden milión dvěstě třicet čtyři tisíce", cp437)}},
      {Draw::kHundredsStyle,
       {.label = "2000, drawn",
        .commandTail = "2000",
        .standardOutput = ResultLine("dva tisíce", cp437)}},
  };
  for (const auto& c : cases) Check(c.run, c.draw);
}

TEST_F(NumwordsInProcess, WritesTheResultLineInTheAlphabetOfCodePageAndEnvironment) {
  const InProcessRun cases[] = {
      {.label = "code page 1250",
       .commandTail = "5000000",
       .codePage = 1250,
       .standardOutput = ResultLine("pět miliónů", TestAlphabet::kWindowsCz)},
      {.label = "code page 895",
       .commandTail = "22000",
       .codePage = 895,
       .standardOutput = ResultLine("dvacet dva tisíce", TestAlphabet::kKamenicky)},
      {.label = "code page 65001: UTF-8 text with LF",
       .commandTail = "5000000",
       .codePage = 65001,
       .standardOutput = "Slovy: pět miliónů\n"},
      {.label = "ALPHABET overrides code page 65001",
       .commandTail = "5000000",
       .environment = {"ALPHABET=K"},
       .codePage = 65001,
       .standardOutput = ResultLine("pět miliónů", TestAlphabet::kKamenicky)},
      {.label = "ALPHABET overrides the code page",
       .commandTail = "-1000000",
       .environment = {"PATH=/bin", "ALPHABET=ascii"},
       .codePage = 852,
       .standardOutput = ResultLine("mínus jeden milión", TestAlphabet::kAscii)},
      {.label = "two arguments joined are no number",
       .commandTail = "12 345",
       .standardOutput = ResultLine("nula", TestAlphabet::kCp437)},
      {.label = "a billion",
       .commandTail = "1e9",
       .standardOutput = ResultLine("Sorry!", TestAlphabet::kCp437)},
      {.label = "empty lines prompt again",
       .input = "\n\r\n1100\r\n",
       .environment = {"ALPHABET=W"},
       .standardOutput = Prompt(TestAlphabet::kWindowsCz) + Prompt(TestAlphabet::kWindowsCz) +
                         Prompt(TestAlphabet::kWindowsCz) +
                         ResultLine("jeden tisíc jedno sto", TestAlphabet::kWindowsCz)},
  };
  for (const InProcessRun& run : cases) Check(run);
}

// Every option leaves the hundreds style out, even when the clock draws it, as it does for every
// row here; "--" is no option.
TEST_F(NumwordsInProcess, OptionsNeverSayTheHundredsStyle) {
  const TestAlphabet kamenicky = TestAlphabet::kKamenicky;
  const std::vector<std::string> environment = {"ALPHABET=K"};
  const InProcessRun cases[] = {
      {.label = "--modern",
       .commandTail = "--modern 1234",
       .environment = environment,
       .standardOutput = ResultLine("tisíc dvě stě třicet čtyři", kamenicky)},
      {.label = "--joined",
       .commandTail = "--joined 1234",
       .environment = environment,
       .standardOutput = ResultLine("jedentisícdvěstětřicetčtyři", kamenicky)},
      {.label = "--money",
       .commandTail = "--money 1999",
       .environment = environment,
       .standardOutput = ResultLine("tisíc devět set devadesát devět korun", kamenicky)},
      {.label = "--lines",
       .commandTail = "--lines",
       .input = "1234\n3001234\n",
       .environment = environment,
       .standardOutput = KamenickyBytes("jeden tisíc dvěstě třicet čtyři\r\n"
                                        "tři milióny jeden tisíc dvěstě třicet čtyři\r\n")},
      {.label = "-- alone is no option: the plain words are drawn as ever",
       .commandTail = "-- 1234",
       .environment = environment,
       .standardOutput = ResultLine("dvanáctset třicet čtyři", kamenicky)},
  };
  for (const InProcessRun& run : cases) Check(run, Draw::kHundredsStyle);
}

// Options stand anywhere before "--", and the operands form the input line in their order;
// after "--" every argument is an operand. An unknown option anywhere before "--" is the usage
// error, even beside --help, and so is an operand beside --lines, wherever it stands.
TEST_F(NumwordsInProcess, OptionsStandAnywhereBeforeTheDoubleDash) {
  const TestAlphabet kamenicky = TestAlphabet::kKamenicky;
  const std::vector<std::string> environment = {"ALPHABET=K"};
  const std::string money = ResultLine("tisíc dvě stě třicet čtyři koruny", kamenicky);
  const std::string linesError =
      UsageErrorText("numwords", "--lines takes its numbers from standard input");
  const InProcessRun cases[] = {
      {.label = "1234 --money",
       .commandTail = "1234 --money",
       .environment = environment,
       .standardOutput = money},
      {.label = "--money 1234",
       .commandTail = "--money 1234",
       .environment = environment,
       .standardOutput = money},
      {.label = "1234 --modern --joined",
       .commandTail = "1234 --modern --joined",
       .environment = environment,
       .standardOutput = ResultLine("tisícdvěstětřicetčtyři", kamenicky)},
      {.label = "12 --joined 345: the line 12 345, no number",
       .commandTail = "12 --joined 345",
       .environment = environment,
       .standardOutput = ResultLine("nula", kamenicky)},
      {.label = "-- --money: an operand, no number",
       .commandTail = "-- --money",
       .environment = environment,
       .standardOutput = ResultLine("nula", kamenicky)},
      {.label = "-5 --money: a number, then an option",
       .commandTail = "-5 --money",
       .environment = environment,
       .standardOutput = ResultLine("minus pět korun", kamenicky)},
      {.label = "1234 --foo",
       .commandTail = "1234 --foo",
       .standardError = UsageErrorText("numwords", "unknown option '--foo'"),
       .exitCode = 2},
      {.label = "--help --foo",
       .commandTail = "--help --foo",
       .standardError = UsageErrorText("numwords", "unknown option '--foo'"),
       .exitCode = 2},
      {.label = "--lines 5",
       .commandTail = "--lines 5",
       .standardError = linesError,
       .exitCode = 2},
      {.label = "5 --lines",
       .commandTail = "5 --lines",
       .standardError = linesError,
       .exitCode = 2},
  };
  for (const InProcessRun& run : cases) Check(run, Draw::kHundredsStyle);
}

// The operands are joined by single blanks in their order, the options between them left out.
TEST_F(NumwordsInProcess, JoinsTheOperandsAroundTheOptions) {
  FakeServices fake;
  fake.SetCommandTail("12 --joined 345 -- --money 6");
  EXPECT_EQ(RunProgramBody(RunNumwords, fake), 0);
  EXPECT_EQ(TextOf(InputLine), "12 345 --money 6");
}

// UTF-8 text is UTF-8 already, so a UTF-8 terminal is told nothing to show.
TEST_F(NumwordsInProcess, WritesUtf8TextAsItIsToAUtf8Terminal) {
  FakeServices fake;
  fake.SetCommandTail("--modern 2");
  fake.environment = {"ALPHABET=U"};
  fake.utf8Terminal = true;
  fake.outputIsDevice = true;
  EXPECT_EQ(RunProgramBody(RunNumwords, fake), 0);
  EXPECT_EQ(fake.standardOutput, "Slovy: dva\n");
  EXPECT_FALSE(fake.shownCharacters.has_value());

  FakeServices file;
  file.SetCommandTail("-1000000");
  file.environment = {"ALPHABET=U"};
  EXPECT_EQ(RunProgramBody(RunNumwords, file), 0);
  EXPECT_EQ(file.standardOutput, "Slovy: mínus jeden milión\n");
}

TEST_F(NumwordsInProcess, EndsWithTheRunTimeErrorWhenInputOrOutputFails) {
  const InProcessRun cases[] = {
      {.label = "a full device: found after the result line",
       .commandTail = "5",
       .outputIsDevice = true,
       .writeFailure = WriteFailure{0, 0},
       .console = "Runtime error 101 at 0003:0001.\r\n",
       .exitCode = 101},
      {.label = "a file that fails: found by the final write",
       .commandTail = "5",
       .writeFailure = WriteFailure{3, platform::kWriteFault},
       .standardOutput = "Slo",
       .console = "Runtime error 029 at 0001:0001.\r\n",
       .exitCode = 29},
      {.label = "a failed read after the prompt",
       .inputError = platform::kReadFault,
       .standardOutput = Prompt(TestAlphabet::kCp437),
       .console = "Runtime error 030 at 0002:0002.\r\n",
       .exitCode = 30},
      {.label = "--lines: a full device, found at the end of the column",
       .commandTail = "--lines",
       .input = "5\n6\n",
       .outputIsDevice = true,
       .writeFailure = WriteFailure{0, 0},
       .console = "Runtime error 101 at 0001:0001.\r\n",
       .exitCode = 101},
      {.label = "--lines: a full file, found at the line whose end filled the buffer",
       .commandTail = "--lines",
       .input = ManyLines("5\n", 20000),  // 5 bytes of words each: 64 KB within line 13108
       .writeFailure = WriteFailure{0, 0},
       .console = "Runtime error 101 at 0003:0003.\r\n",
       .exitCode = 101},
      {.label = "--lines: a failed read after a line",
       .commandTail = "--lines",
       .input = "5\n",
       .inputError = platform::kReadFault,
       .standardOutput = "pet\r\n",  // CP 437 has no ě
       .console = "Runtime error 030 at 0003:0002.\r\n",
       .exitCode = 30},
      {.label = "--lines: a file that fails, found at the end",
       .commandTail = "--lines",
       .input = "5\n",
       .writeFailure = WriteFailure{2, platform::kWriteFault},
       .standardOutput = "pe",
       .console = "Runtime error 029 at 0001:0001.\r\n",
       .exitCode = 29},
  };
  for (const InProcessRun& run : cases) Check(run);
}

// The byte of č in each alphabet shows as č on a UTF-8 terminal; elsewhere nothing is told.
TEST_F(NumwordsInProcess, TellsAUtf8TerminalWhatTheBytesOfTheAlphabetShow) {
  const struct {
    const char* alphabetVariable;
    TestAlphabet alphabet;
  } alphabets[] = {
      {"ALPHABET=K", TestAlphabet::kKamenicky},
      {"ALPHABET=L", TestAlphabet::kLatin2},
      {"ALPHABET=W", TestAlphabet::kWindowsCz},
  };
  for (const auto& a : alphabets) {
    SCOPED_TRACE(a.alphabetVariable);
    FakeServices fake;
    fake.SetCommandTail("4");
    fake.environment = {a.alphabetVariable};
    fake.utf8Terminal = true;
    EXPECT_EQ(RunProgramBody(RunNumwords, fake), 0);
    EXPECT_EQ(fake.standardOutput, "Slovy: " + CzechText("čtyři", a.alphabet) + "\r\n");
    ASSERT_TRUE(fake.shownCharacters.has_value());
    const platform::Utf8Character& shown =
        (*fake.shownCharacters)[static_cast<std::uint8_t>(CzechText("č", a.alphabet)[0])];
    EXPECT_EQ(std::string(shown.bytes.begin(), shown.bytes.begin() + shown.length), "č");
  }
  FakeServices fake;
  fake.SetCommandTail("4");
  EXPECT_EQ(RunProgramBody(RunNumwords, fake), 0);
  EXPECT_FALSE(fake.shownCharacters.has_value());
}

// The messages are Czech when the environment names Czech, or names no language and the system's
// user interface is Czech (as Windows tells it); a language the environment names wins.
TEST_F(NumwordsInProcess, SpeaksTheLanguageOfTheUserInterfaceWhenTheEnvironmentNamesNone) {
  const struct {
    std::vector<std::string> environment;
    bool userInterfaceCzech;
    std::string message;
  } cases[] = {
      {{"ALPHABET=U"}, true, "numwords: nen\u00ed \u010d\u00edslo: '12a'\n"},
      {{"ALPHABET=U", "LANG=cs_CZ.UTF-8"}, false, "numwords: nen\u00ed \u010d\u00edslo: '12a'\n"},
      {{"ALPHABET=U", "LANG=en_GB.UTF-8"}, true, "numwords: not a number: '12a'\n"},
      {{"ALPHABET=U", "LC_ALL=C"}, true, "numwords: not a number: '12a'\n"},
      {{"ALPHABET=U"}, false, "numwords: not a number: '12a'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment.back() + (c.userInterfaceCzech ? ", Czech" : ", not Czech"));
    FakeServices fake;
    fake.SetCommandTail("--modern 12a");
    fake.environment = c.environment;
    fake.userInterfaceCzech = c.userInterfaceCzech;
    EXPECT_EQ(RunProgramBody(RunNumwords, fake), 1);
    EXPECT_EQ(fake.standardError, c.message);
  }
}

}  // namespace
