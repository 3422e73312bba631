#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/terminal_session.h"
#include "tests/support/cash_list_text.h"
#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"

namespace {

// The list of 0.30 Kč, the amount typed at the prompt.
const ExpectedList kThirtyHaleruList = {
    "   0.30", "", {"   0.20    1     0.20", "   0.10    1     0.10"}, ""};

// The number whose words the hundreds style changes, so each line comes in two forms.
struct ShownWords {
  std::string thousands;
  std::string hundreds;
};

// A UTF-8 terminal shows the bytes of the alphabet that ALPHABET selects as the characters they
// stand for.
TEST(Utf8Terminal, ShowsTheWordsInTheSelectedAlphabet) {
  struct Case {
    std::vector<std::string> environment;
    ShownWords shown;
  };
  const ShownWords czech = {"jeden tisíc dvěstě třicet čtyři", "dvanáctset třicet čtyři"};
  const ShownWords cp437 = {"jeden tisíc dveste tricet ctyri", "dvanáctset tricet ctyri"};
  const Case cases[] = {
      {{"LANG=C.UTF-8", "ALPHABET=K"}, czech},
      {{"LANG=C.UTF-8", "ALPHABET=W"}, czech},
      {{"LANG=C.UTF-8", "ALPHABET=L"}, czech},
      {{"LANG=C.UTF-8", "ALPHABET=4"}, cp437},
      {{"LANG=C.UTF-8", "ALPHABET=X"}, cp437},
      {{"LANG=C.UTF-8", "ALPHABET=A"},
       {"jeden tisic dveste tricet ctyri", "dvanactset tricet ctyri"}},
      {{"LC_CTYPE=cs_CZ.utf8", "ALPHABET=L"}, czech},
      // LC_CTYPE before LANG: a UTF-8 character type makes it a UTF-8 terminal.
      {{"LANG=C", "LC_CTYPE=C.UTF-8", "ALPHABET=L"}, czech},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment.front() + " " + c.environment.back());
    TerminalInput input;
    input.arguments = {"1234"};
    input.environment = c.environment;
    const TerminalRun run = RunOnTerminal(NumwordsPath(), input);
    EXPECT_TRUE(run.shown == "Slovy: " + c.shown.thousands + "\r\n" ||
                run.shown == "Slovy: " + c.shown.hundreds + "\r\n")
        << run.shown;
    EXPECT_EQ(run.exitCode, 0);
  }
}

// A pipe gets the bytes of the alphabet that ALPHABET selects, or outside a UTF-8 locale those of
// the code page.
TEST(Utf8Terminal, OtherLocalesAndPipesGetTheCodePageBytes) {
  struct Case {
    std::vector<std::string> environment;
    TestAlphabet alphabet;
  };
  const Case cases[] = {
      {{"LANG=C.UTF-8", "ALPHABET=K"}, TestAlphabet::kKamenicky},
      {{"LANG=C.UTF-8", "ALPHABET=L"}, TestAlphabet::kLatin2},
      {{"LANG=C.UTF-8", "ALPHABET=W"}, TestAlphabet::kWindowsCz},
      {{"LANG=C.UTF-8", "ALPHABET=A"}, TestAlphabet::kAscii},
      {{"LANG=C.UTF-8", "LC_ALL=C"}, TestAlphabet::kCp437},
      {{"LANG=POSIX"}, TestAlphabet::kCp437},
  };
  const std::string words = "šest miliónů čtyřista padesát pět tisíc dvěstě třináct";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment.back());
    const std::string expected = "Slovy: " + CzechText(words, c.alphabet) + "\r\n";

    ProgramInput piped;
    piped.arguments = {"6455213"};
    piped.environment = c.environment;
    const ProgramRun pipeRun = RunProgram(NumwordsPath(), piped);
    EXPECT_EQ(pipeRun.standardOutput, expected);
    EXPECT_EQ(pipeRun.standardError, "");
    EXPECT_EQ(pipeRun.exitCode, 0);
  }
}

// A terminal in the C or POSIX locale shows ASCII alone, so it gets the ASCII alphabet unless
// ALPHABET chooses; its 8-bit bytes would be invalid UTF-8 on a terminal of today.
TEST(Utf8Terminal, TheCLocaleAtATerminalGetsAscii) {
  struct Case {
    std::vector<std::string> environment;
    TestAlphabet alphabet;
  };
  const Case cases[] = {
      {{"LC_ALL=C"}, TestAlphabet::kAscii},
      {{"LANG=C.UTF-8", "LC_ALL=C"}, TestAlphabet::kAscii},
      {{"LANG=POSIX"}, TestAlphabet::kAscii},
      {{"LC_CTYPE=C", "LANG=C.UTF-8"}, TestAlphabet::kAscii},
      {{"TERM=xterm"}, TestAlphabet::kAscii},  // no locale at all is the C locale
      {{"LC_ALL=C", "ALPHABET=L"}, TestAlphabet::kLatin2},
      {{"LC_ALL=C", "ALPHABET=4"}, TestAlphabet::kCp437},
  };
  const std::string words = "šest miliónů čtyřista padesát pět tisíc dvěstě třináct";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment.back());
    TerminalInput onTerminal;
    onTerminal.arguments = {"6455213"};
    onTerminal.environment = c.environment;
    const TerminalRun run = RunOnTerminal(NumwordsPath(), onTerminal);
    EXPECT_EQ(run.shown, "Slovy: " + CzechText(words, c.alphabet) + "\r\n");
    EXPECT_EQ(run.exitCode, 0);
  }

  TerminalInput prompted;
  prompted.environment = {"LC_ALL=C"};
  prompted.typed = "0.3\n";
  const TerminalRun cashsplit = RunOnTerminal(CashsplitPath(), prompted);
  EXPECT_EQ(cashsplit.shown,
            CzechText("Celková částka: " + CashListText(kThirtyHaleruList), TestAlphabet::kAscii));
}

TEST(Utf8Terminal, ShowsThePromptAndTakesTypedInput) {
  TerminalInput input;
  input.environment = {"LANG=C.UTF-8", "ALPHABET=L"};
  input.typed = "21\n";
  const TerminalRun numwords = RunOnTerminal(NumwordsPath(), input);
  EXPECT_EQ(numwords.shown, "Číslo: Slovy: dvacet jedna\r\n");
  EXPECT_EQ(numwords.exitCode, 0);

  input.typed = "0.3\n";
  const TerminalRun cashsplit = RunOnTerminal(CashsplitPath(), input);
  EXPECT_EQ(cashsplit.shown, "Celková částka: " + CashListText(kThirtyHaleruList));
  EXPECT_EQ(cashsplit.exitCode, 0);
}

// What the user sees at a terminal with its usual settings: the typed line is echoed once the
// prompt is there, Enter sends CR, and the terminal shows the program's CR LF as CR CR LF.
TEST(Utf8Terminal, UsualTerminalEchoesTheTypedLineAfterThePrompt) {
  TerminalInput input;
  input.environment = {"LANG=C.UTF-8", "ALPHABET=K"};
  input.raw = false;
  input.typed = "42\r";
  input.typeAfter = "Číslo: ";
  const TerminalRun run = RunOnTerminal(NumwordsPath(), input);
  EXPECT_EQ(run.shown, "Číslo: 42\r\nSlovy: čtyřicet dva\r\r\n");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(Utf8Terminal, ShowsTheCashReport) {
  TerminalInput input;
  input.arguments = {"1234.56"};
  input.environment = {"LANG=C.UTF-8", "ALPHABET=L"};
  const TerminalRun run = RunOnTerminal(CashsplitPath(), input);
  EXPECT_EQ(run.shown, CashListText({"1234.56",
                                     "",
                                     {"1000.00    1  1000.00", " 200.00    1   200.00",
                                      "  20.00    1    20.00", "  10.00    1    10.00",
                                      "   2.00    2     4.00", "   0.50    1     0.50"},
                                     "0.06"}));
  EXPECT_EQ(run.exitCode, 0);
}

// The console device is the terminal on standard error; the report reaches it intact.
TEST(Utf8Terminal, ShowsTheRunTimeErrorReport) {
  TerminalInput input;
  input.arguments = {"5"};
  input.environment = {"LANG=C.UTF-8", "ALPHABET=L"};
  input.outputToDevFull = true;
  const TerminalRun run = RunOnTerminal(NumwordsPath(), input);
  EXPECT_EQ(run.shown, "Runtime error 101 at 0003:0001.\r\n");
  EXPECT_EQ(run.exitCode, 101);
}

}  // namespace
