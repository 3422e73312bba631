#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/programs/terminal_session.h"
#include "tests/support/cash_list_text.h"
#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"

// UTF-8 text, chosen by ALPHABET=U or, without ALPHABET, by a UTF-8 locale: every letter in UTF-8
// and LF line ends, on a terminal, into a pipe and into a file alike. The expectations are UTF-8
// literals as written here.
namespace {

// Words that the hundreds style leaves alone.
const std::string kWords = "šest miliónů čtyřista padesát pět tisíc dvěstě třináct";

// The list of 0.30 Kč.
const ExpectedList kThirtyHaleruList = {
    "   0.30", "", {"   0.20    1     0.20", "   0.10    1     0.10"}, ""};

TEST(AlphabetU, APipeGetsUtf8AndLfWhateverTheLocale) {
  const std::vector<std::vector<std::string>> environments = {
      {"ALPHABET=U"},
      {"ALPHABET=u"},
      {"LANG=C.UTF-8", "ALPHABET=Utf8"},
      {"LANG=cs_CZ.ISO-8859-2", "ALPHABET=U"},
  };
  for (const std::vector<std::string>& environment : environments) {
    SCOPED_TRACE(environment.back());
    ProgramInput input;
    input.arguments = {"6455213"};
    input.environment = environment;
    const ProgramRun run = RunProgram(NumwordsPath(), input);
    EXPECT_EQ(run.standardOutput, "Slovy: " + kWords + "\n");
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

// The text is UTF-8 already: a UTF-8 terminal shows it as it is, and so does one in the C locale.
TEST(AlphabetU, ATerminalShowsTheSameBytes) {
  for (const char* locale : {"LANG=C.UTF-8", "LC_ALL=C"}) {
    SCOPED_TRACE(locale);
    TerminalInput input;
    input.arguments = {"6455213"};
    input.environment = {locale, "ALPHABET=U"};
    const TerminalRun run = RunOnTerminal(NumwordsPath(), input);
    EXPECT_EQ(run.shown, "Slovy: " + kWords + "\n");
    EXPECT_EQ(run.exitCode, 0);
  }
}

TEST(AlphabetU, ThePromptAndTheCashListToo) {
  ProgramInput input;
  input.environment = {"ALPHABET=U"};
  input.standardInput = "0.3\n";
  const ProgramRun cashsplit = RunProgram(CashsplitPath(), input);
  EXPECT_EQ(cashsplit.standardOutput, "Celková částka: " + CashListText(kThirtyHaleruList, "\n"));
  EXPECT_EQ(cashsplit.exitCode, 0);

  input.standardInput = "21\n";
  const ProgramRun numwords = RunProgram(NumwordsPath(), input);
  EXPECT_EQ(numwords.standardOutput, "Číslo: Slovy: dvacet jedna\n");
  EXPECT_EQ(numwords.exitCode, 0);
}

// The run-time error report keeps its own form.
TEST(AlphabetU, TheRunTimeErrorReportIsUnchanged) {
  const ProgramRun run =
      RunProgram(NumwordsPath(), {.arguments = {"21"},
                                  .environment = {"ALPHABET=U"},
                                  .standardOutput = ProgramInput::Output::kDevFull});
  EXPECT_EQ(run.standardError, "Runtime error 101 at 0003:0001.\r\n");
  EXPECT_EQ(run.exitCode, 101);
}

// The locale is the first of LC_ALL, LC_CTYPE and LANG that is set and not empty. A UTF-8 one
// with ALPHABET unset or empty gives UTF-8 text; any ALPHABET, and any other locale, keeps the
// bytes of an alphabet with CR LF.
TEST(Utf8Locale, AFileOrAPipeGetsUtf8AndLfWithoutAlphabet) {
  struct Case {
    std::vector<std::string> environment;
    std::optional<TestAlphabet> alphabet;  // nothing for UTF-8 text
  };
  const Case cases[] = {
      {{"LANG=C.UTF-8"}, std::nullopt},
      {{"LANG=C.UTF-8", "ALPHABET="}, std::nullopt},
      {{"LC_ALL=", "LC_CTYPE=cs_CZ.UTF-8", "LANG=C"}, std::nullopt},
      {{"LC_ALL=C"}, TestAlphabet::kCp437},
      {{"LANG=C.UTF-8", "LC_ALL=C"}, TestAlphabet::kCp437},
      {{"LANG=C.UTF-8", "ALPHABET=K"}, TestAlphabet::kKamenicky},
  };
  const struct {
    std::string path;
    std::string argument;
    std::string utf8;  // with LF line ends
    std::string text;  // with CR LF line ends
  } programs[] = {
      {NumwordsPath(), "2345", "Slovy: dva tisíce třista čtyřicet pět\n",
       "Slovy: dva tisíce třista čtyřicet pět\r\n"},
      {CashsplitPath(), "0.30", CashListText(kThirtyHaleruList, "\n"),
       CashListText(kThirtyHaleruList)},
  };
  for (const Case& c : cases) {
    for (const auto& program : programs) {
      for (const ProgramInput::Output output :
           {ProgramInput::Output::kFile, ProgramInput::Output::kPipe}) {
        SCOPED_TRACE(c.environment.front() + " " + c.environment.back() + " " + program.path +
                     (output == ProgramInput::Output::kFile ? " > file" : " | pipe"));
        const ProgramRun run = RunProgram(program.path, {.arguments = {program.argument},
                                                         .environment = c.environment,
                                                         .standardOutput = output});
        EXPECT_EQ(run.standardOutput,
                  c.alphabet ? CzechText(program.text, *c.alphabet) : program.utf8);
        EXPECT_EQ(run.standardError, "");
        EXPECT_EQ(run.exitCode, 0);
      }
    }
  }
}

// A terminal of a UTF-8 locale gets the same UTF-8 text, the prompt included.
TEST(Utf8Locale, ATerminalGetsUtf8AndLfWithoutAlphabet) {
  for (const std::vector<std::string>& environment : std::vector<std::vector<std::string>>{
           {"LANG=C.UTF-8"}, {"LC_CTYPE=cs_CZ.utf8"}, {"LANG=C", "LC_CTYPE=C.UTF-8"}}) {
    SCOPED_TRACE(environment.back());
    TerminalInput input;
    input.arguments = {"6455213"};
    input.environment = environment;
    const TerminalRun numwords = RunOnTerminal(NumwordsPath(), input);
    EXPECT_EQ(numwords.shown, "Slovy: " + kWords + "\n");
    EXPECT_EQ(numwords.exitCode, 0);

    input.arguments = {};
    input.typed = "0.3\n";
    const TerminalRun cashsplit = RunOnTerminal(CashsplitPath(), input);
    EXPECT_EQ(cashsplit.shown, "Celková částka: " + CashListText(kThirtyHaleruList, "\n"));
    EXPECT_EQ(cashsplit.exitCode, 0);
  }
}

}  // namespace
