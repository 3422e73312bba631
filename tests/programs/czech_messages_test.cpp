#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/terminal_session.h"
#include "tests/support/run_program.h"

// The programs in a Czech locale: help, --version, the usage errors and the messages on standard
// error in Czech, in the bytes of the selected alphabet; English in every other locale.
namespace {

struct CzechRun {
  std::string name;
  std::vector<std::string> environment;
  std::string program;  // "numwords" or "cashsplit"
  std::vector<std::string> arguments;
  std::string input;
  std::string standardOutput;
  std::string standardError;
  int exitCode;
};

void PrintTo(const CzechRun& run, std::ostream* out) {
  *out << run.name;
}

std::string PathOf(const std::string& program) {
  return program == "numwords" ? NumwordsPath() : CashsplitPath();
}

const std::string kNumwordsHint = "Více informací vypíše 'numwords --help'.\n";
const std::string kEnglishHint = "Try 'numwords --help' for more information.\n";

// Kamenický: á A0, í A1, č 87, š A8. Latin 2 (CP 852): á A0, í A1, é 82, č 9F, š E7, ř FD.
// CP 437, which a locale of another code set gets, has á A0 and í A1, and the letters it lacks
// lose their accents.
const std::vector<CzechRun> kRuns = {
    {"UnknownOptionUtf8",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--foo"},
     "",
     "",
     "numwords: neznámá volba '--foo'\n" + kNumwordsHint,
     2},
    {"UnknownValue",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--currency=XYZ"},
     "",
     "",
     "numwords: neznámá hodnota v '--currency=XYZ'; hodnoty jsou --currency=CZK, "
     "--currency=EUR\n" +
         kNumwordsHint,
     2},
    {"ColumnNumber",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--csv=0"},
     "",
     "",
     "numwords: --csv= chce číslo sloupce od 1 do 1000000\n" + kNumwordsHint,
     2},
    {"LinesTakeNoAmount",
     {"LANG=cs_CZ.UTF-8"},
     "cashsplit",
     {"--lines", "12"},
     "",
     "",
     "cashsplit: --lines bere částky ze standardního vstupu\n"
     "Více informací vypíše 'cashsplit --help'.\n",
     2},
    {"NotANumber",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--modern", "12a"},
     "",
     "",
     "numwords: není číslo: '12a'\n",
     1},
    {"NumberTooLarge",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--modern", "1e18"},
     "",
     "",
     "numwords: příliš velké číslo: '1e18'\n",
     1},
    {"WrongCurrency",
     {"LANG=cs_CZ.UTF-8"},
     "cashsplit",
     {"--current", "12", "EUR"},
     "",
     "",
     "cashsplit: jiná měna: '12 EUR'\n",
     1},
    {"LineOfAColumn",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--lines"},
     "12\nx\n",
     "dvanáct\n\n",
     "numwords: řádek 2: není číslo: 'x'\n",
     1},
    {"LineTooLong",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--lines"},
     std::string(256, '1') + "\n",
     "\n",
     "numwords: řádek 1: příliš dlouhý řádek\n",
     1},
    {"RowOfAFile",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--csv=2"},
     "a;b\n1;\"x\n",
     "a;b;slovy\n",
     "numwords: řádek 2: pole v uvozovkách nemá konec\n",
     1},
    {"RowThatIsNoNumber",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--csv=2"},
     "a;b\n1;12a\n",
     "a;b;slovy\n1;12a;\n",
     "numwords: řádek 2: není číslo: '12a'\n",
     1},
    {"RowWithAFraction",
     {"LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--csv=1"},
     "1,5\n",
     "1,5;\n",
     "numwords: řádek 1: má desetinnou část: přidejte --money\n",
     1},
    {"Version",
     {"LANG=cs_CZ.UTF-8"},
     "cashsplit",
     {"--version"},
     "",
     std::string("cashsplit ") + PROGRAM_VERSION +
         "\n"
         "Copyright (C) 2026 autoři programů numwords a cashsplit.\n"
         "Licence MIT <https://opensource.org/licenses/MIT>.\n"
         "Bez jakékoli záruky, nakolik to zákon dovoluje.\n",
     "",
     0},
    {"Kamenicky",
     {"LANG=cs_CZ.UTF-8", "ALPHABET=K"},
     "numwords",
     {"--modern", "12a"},
     "",
     "",
     "numwords: nen\xA1 \x87\xA1slo: '12a'\n",
     1},
    {"KamenickyKeepsTheTypedBytes",
     {"LANG=cs_CZ.UTF-8", "ALPHABET=K"},
     "numwords",
     {"--modern", "dvě"},
     "",
     "",
     "numwords: nen\xA1 \x87\xA1slo: 'dvě'\n",
     1},
    {"KamenickyUsageError",
     {"LANG=cs_CZ.UTF-8", "ALPHABET=K"},
     "numwords",
     {"--foo"},
     "",
     "",
     "numwords: nezn\xA0m\xA0 volba '--foo'\n"
     "V\xA1"
     "ce informac\xA1 vyp\xA1\xA8"
     "e 'numwords --help'.\n",
     2},
    {"Latin2",
     {"LANG=cs_CZ.UTF-8", "ALPHABET=L"},
     "numwords",
     {"--modern", "--lines"},
     "1e18\n",
     "\r\n",
     "numwords: \xFD\xA0"
     "dek 1: p\xFD\xA1li\xE7 velk\x82 \x9F\xA1slo: '1e18'\n",
     1},
    {"IsoLatin2LocaleWritesCp437",
     {"LANG=cs_CZ.ISO-8859-2"},
     "numwords",
     {"--modern", "x"},
     "",
     "",
     "numwords: nen\xA1 c\xA1slo: 'x'\n",
     1},
    {"BareLanguage",
     {"LANG=cs.UTF-8"},
     "numwords",
     {"--modern", "x"},
     "",
     "",
     "numwords: není číslo: 'x'\n",
     1},
    {"MessagesAlone",
     {"LC_MESSAGES=cs_CZ", "ALPHABET=U"},
     "numwords",
     {"--modern", "x"},
     "",
     "",
     "numwords: není číslo: 'x'\n",
     1},
    {"EmptyIsUnset",
     {"LC_ALL=", "LC_MESSAGES=cs_CZ.UTF-8", "LANG=en_US.UTF-8"},
     "numwords",
     {"--modern", "x"},
     "",
     "",
     "numwords: není číslo: 'x'\n",
     1},
    {"AllOverridesLanguage",
     {"LC_ALL=C", "LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--foo"},
     "",
     "",
     "numwords: unknown option '--foo'\n" + kEnglishHint,
     2},
    {"MessagesOverrideLanguage",
     {"LC_MESSAGES=en_US.UTF-8", "LANG=cs_CZ.UTF-8"},
     "numwords",
     {"--modern", "x"},
     "",
     "",
     "numwords: not a number: 'x'\n",
     1},
    {"Slovak",
     {"LANG=sk_SK.UTF-8"},
     "numwords",
     {"--foo"},
     "",
     "",
     "numwords: unknown option '--foo'\n" + kEnglishHint,
     2},
    {"Kashubian",
     {"LANG=csb_PL.UTF-8"},
     "numwords",
     {"--foo"},
     "",
     "",
     "numwords: unknown option '--foo'\n" + kEnglishHint,
     2},
};

class CzechMessages : public ::testing::TestWithParam<CzechRun> {};

TEST_P(CzechMessages, WritesTheseBytes) {
  const CzechRun& run = GetParam();
  ProgramInput input;
  input.arguments = run.arguments;
  input.standardInput = run.input;
  input.environment = run.environment;
  const ProgramRun result = RunProgram(PathOf(run.program), input);
  EXPECT_EQ(result.standardOutput, run.standardOutput);
  EXPECT_EQ(result.standardError, run.standardError);
  EXPECT_EQ(result.exitCode, run.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Runs, CzechMessages, ::testing::ValuesIn(kRuns),
                         [](const auto& run) { return run.param.name; });

// The first lines of --help, in UTF-8 text and in Kamenický (Č 80, Í 8B, í A1).
TEST(CzechHelp, BeginsWithTheUsageInCzech) {
  ProgramInput input;
  input.arguments = {"--help"};
  input.environment = {"LANG=cs_CZ.UTF-8"};
  const ProgramRun utf8 = RunProgram(NumwordsPath(), input);
  EXPECT_TRUE(
      utf8.standardOutput.starts_with("Použití: numwords [VOLBA...] [--] [ČÍSLO]\n"
                                      "         numwords --lines [VOLBA...]\n"))
      << utf8.standardOutput;
  EXPECT_EQ(utf8.exitCode, 0);
  input.environment = {"LANG=cs_CZ.UTF-8", "ALPHABET=K"};
  const ProgramRun kamenicky = RunProgram(NumwordsPath(), input);
  EXPECT_TRUE(kamenicky.standardOutput.starts_with(
      "Pou\x91it\xA1: numwords [VOLBA...] [--] [\x80\x8BSLO]\n"));
  EXPECT_EQ(kamenicky.exitCode, 0);
}

TEST(CzechHelp, EndsWithTheManPage) {
  for (const std::string program : {"numwords", "cashsplit"}) {
    ProgramInput input;
    input.arguments = {"--help"};
    input.environment = {"LANG=cs_CZ.UTF-8"};
    const ProgramRun run = RunProgram(PathOf(program), input);
    EXPECT_TRUE(run.standardOutput.ends_with("\nViz " + program + "(1).\n")) << program;
    EXPECT_EQ(run.standardError, "");
  }
}

}  // namespace

// A UTF-8 terminal shows the Czech of an 8-bit alphabet in UTF-8, as it shows the words.
TEST(CzechOnAUtf8Terminal, ShowsTheMessagesOfEveryAlphabetInUtf8) {
  struct Case {
    std::vector<std::string> arguments;
    std::string shown;
  };
  const Case cases[] = {
      {{"--foo"}, "numwords: neznámá volba '--foo'\n" + kNumwordsHint},
      {{"--modern", "x"}, "numwords: není číslo: 'x'\n"},
  };
  for (const std::string alphabet : {"ALPHABET=K", "ALPHABET=L", "ALPHABET=W", "ALPHABET=U"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(alphabet + " " + c.arguments.front());
      TerminalInput input;
      input.arguments = c.arguments;
      input.environment = {"LANG=cs_CZ.UTF-8", alphabet};
      EXPECT_EQ(RunOnTerminal(NumwordsPath(), input).shown, c.shown);
    }
  }
}
