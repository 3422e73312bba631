#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/terminal_session.h"
#include "tests/support/cash_list_text.h"
#include "tests/support/run_program.h"

// ALPHABET=U: every letter in UTF-8 and LF line ends, on a terminal, into a pipe and into a
// file alike. The expectations are UTF-8 literals as written here.
namespace {

// Words that the hundreds style leaves alone.
const std::string kWords = "šest miliónů čtyřista padesát pět tisíc dvěstě třináct";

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
  const ExpectedList list = {"   0.30", "", {"   0.20    1     0.20", "   0.10    1     0.10"}, ""};
  EXPECT_EQ(cashsplit.standardOutput, "Celková částka: " + CashListText(list, "\n"));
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

}  // namespace
