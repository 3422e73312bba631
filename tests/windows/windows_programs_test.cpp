#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

// The Windows programs as a user meets them, run under wine: the exact bytes they write and the
// exit code. Without a console a Windows program takes the OEM code page of wine's locale (437
// in the C locale, 852 in cs_CZ); in a console, the code page that chcp sets, even with the output
// going to a file.
namespace {

const std::string kWinePrefix = WINE_FOLDER "/prefix";

std::string WindowsProgram(const std::string& name) {
  return WINDOWS_BINARY_DIR "/" + name + ".exe";
}

bool WindowsProgramsRun() {
  return std::filesystem::exists(kWinePrefix) &&
         std::filesystem::exists(WindowsProgram("numwords"));
}

#define SKIP_WITHOUT_WINE() \
  if (!WindowsProgramsRun()) GTEST_SKIP() << "no wine prefix or no Windows build"

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The environment of a run under wine in `locale`, with `variables` besides.
std::vector<std::string> WineEnvironment(const std::string& locale,
                                         const std::vector<std::string>& variables) {
  std::vector<std::string> environment = {"WINEPREFIX=" + kWinePrefix,
                                          "WINEDEBUG=-all",
                                          "PATH=/usr/bin:/bin",
                                          "HOME=" WINE_FOLDER,
                                          "LOCPATH=" WINE_FOLDER "/locale",
                                          "LC_ALL=" + locale};
  environment.insert(environment.end(), variables.begin(), variables.end());
  return environment;
}

struct WineRun {
  std::string program;  // numwords, cashsplit or slovy_consumer
  std::vector<std::string> arguments;
  std::string standardInput;
  std::vector<std::string> variables;  // ALPHABET=...
  std::string locale;
};

ProgramRun RunUnderWine(const WineRun& run, const std::string& programFolder = WINDOWS_BINARY_DIR) {
  ProgramInput input;
  input.arguments = {programFolder + "/" + run.program + ".exe"};
  input.arguments.insert(input.arguments.end(), run.arguments.begin(), run.arguments.end());
  input.standardInput = run.standardInput;
  input.environment = WineEnvironment(run.locale, run.variables);
  return RunProgram("/usr/bin/wine", input);
}

struct Expected {
  std::string standardOutput;
  std::string standardError;
  int exitCode;
};

void ExpectRun(const ProgramRun& run, const Expected& expected) {
  EXPECT_EQ(run.standardOutput, expected.standardOutput);
  EXPECT_EQ(run.standardError, expected.standardError);
  EXPECT_EQ(run.exitCode, expected.exitCode);
}

struct WineCase {
  const char* name;
  WineRun run;
  Expected expected;
};

// The README's examples, and the exit statuses; the Czech letters in the bytes of the code page
// that the alphabet names (852: í A1, ř FD, č 9F, ě D8; 1250: Č C8, í ED).
const WineCase kReadmeCases[] = {
    {"utf8_words",
     {"numwords", {"2345"}, "", {"ALPHABET=U"}, "C"},
     {"Slovy: dva tis\xC3\xAD"
      "ce t\xC5\x99ista \xC4\x8Dty\xC5\x99icet p\xC4\x9Bt\n",
      "", 0}},
    {"latin2_words_cr_lf",
     {"numwords", {"2345"}, "", {"ALPHABET=L"}, "C"},
     {"Slovy: dva tis\xA1"
      "ce t\xFDista \x9Fty\xFDicet p\xD8t\r\n",
      "", 0}},
    {"windows_1250_prompt",
     {"numwords", {}, "21\n", {"ALPHABET=W"}, "C"},
     {"\xC8\xEDslo: Slovy: dvacet jedna\r\n", "", 0}},
    {"lines_utf8",
     {"numwords", {"--lines"}, "2345\n\n21\n", {"ALPHABET=U"}, "C"},
     {"dva tis\xC3\xAD"
      "ce t\xC5\x99ista \xC4\x8Dty\xC5\x99icet p\xC4\x9Bt\n\ndvacet jedna\n",
      "", 0}},
    {"lines_not_a_number",
     {"numwords", {"--lines"}, "1\n12a\n", {"ALPHABET=U"}, "C"},
     {"jedna\n\n", "numwords: line 2: not a number: '12a'\n", 1}},
    {"unknown_option",
     {"numwords", {"--foo"}, "", {"ALPHABET=U"}, "C"},
     {"", "numwords: unknown option '--foo'\nTry 'numwords --help' for more information.\n", 2}},
    {"ascii_cash_list",
     {"cashsplit", {"0.30"}, "", {"ALPHABET=A"}, "C"},
     {"\r\nCastka:    0.30 Kc\r\nVycetka:\r\nHodnota  Ks  Kc\r\n----------------------\r\n"
      "   0.20    1     0.20\r\n   0.10    1     0.10\r\n----------------------\r\n",
      "", 0}},
    {"pay_envelopes",
     {"cashsplit", {"--current", "--lines"}, "1234.50\n", {"ALPHABET=U"}, "C"},
     {"\n\xC4\x8C\xC3\xA1stka: 1234.50 K\xC4\x8D\nZaokrouhleno: 1235.00 K\xC4\x8D\n"
      "V\xC3\xBD\xC4\x8D"
      "etka:\nHodnota  Ks  K\xC4\x8D\n----------------------\n"
      "1000.00    1  1000.00\n 200.00    1   200.00\n  20.00    1    20.00\n"
      "  10.00    1    10.00\n   5.00    1     5.00\n----------------------\n"
      "\nCelkem: 1235.00 K\xC4\x8D\nV\xC3\xBD\xC4\x8D"
      "etka:\nHodnota  Ks  K\xC4\x8D\n----------------------\n"
      "1000.00    1  1000.00\n 200.00    1   200.00\n  20.00    1    20.00\n"
      "  10.00    1    10.00\n   5.00    1     5.00\n----------------------\n",
      "", 0}},
    // Kč arrives in the bytes of the OEM code page of a Czech locale, 852, which the alphabet
    // follows: "padesát haléřů" with á A0, é 82, ř FD, ů 85.
    {"czech_locale_currency_argument",
     {"numwords", {"--money", "50,-", "K\xC4\x8D"}, "", {}, "cs_CZ.UTF-8"},
     {"Slovy: pades\xA0t korun\r\n", "", 0}},
};

// A case shows as its name in a failure's message.
void PrintTo(const WineCase& entry, std::ostream* stream) {
  *stream << entry.name;
}

class ReadmeUnderWine : public ::testing::TestWithParam<WineCase> {};

TEST_P(ReadmeUnderWine, WritesTheBytesAndExitStatusOfLinux) {
  SKIP_WITHOUT_WINE();
  ExpectRun(RunUnderWine(GetParam().run), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadmeUnderWine, ::testing::ValuesIn(kReadmeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// In the C locale wine's OEM code page is 437, whose alphabet has í (A1) but no ř, č or ě.
TEST(CodePagesUnderWine, WithoutAConsoleTheAlphabetIsTheOemCodePages) {
  SKIP_WITHOUT_WINE();
  ExpectRun(RunUnderWine({"numwords", {"2345"}, "", {}, "C"}), {"Slovy: dva tis\xA1"
                                                                "ce trista ctyricet pet\r\n",
                                                                "", 0});
}

// A Windows path of the same file, through wine's drive Z:.
std::string WindowsPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return "Z:" + path;
}

// `program` run by cmd in a console whose output code page chcp has set, with its output and
// messages going to files; `script` gives wine the terminal a console needs.
ProgramRun RunInConsole(int codePage, const std::string& program,
                        const std::vector<std::string>& arguments) {
  // A folder of its own for each run, so that a run never reads the files of the one before.
  static int runs = 0;
  const std::string folder = ::testing::TempDir() + "wine_console_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             "_" + std::to_string(++runs);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string command =
      "chcp " + std::to_string(codePage) + " >nul & " + WindowsPath(WindowsProgram(program));
  for (const std::string& argument : arguments) command += " " + argument;
  command += " >" + WindowsPath(folder + "/out") + " 2>" + WindowsPath(folder + "/err");
  ProgramInput input;
  input.arguments = {"-qec", "wine cmd /c '" + command + "'", "/dev/null"};
  // wine reads the command line in the locale's character set, UTF-8 here.
  input.environment = WineEnvironment("C.UTF-8", {"SHELL=/bin/sh", "TERM=dumb"});
  const ProgramRun console = RunProgram("/usr/bin/script", input);
  return {FileText(folder + "/out"), FileText(folder + "/err"), console.exitCode};
}

// The console's code page names the alphabet, and the argument Kč arrives in its bytes: in
// 1250, á E1 and CR LF; in 65001, UTF-8 and LF. Messages end with LF in every alphabet.
TEST(CodePagesUnderWine, InAConsoleTheAlphabetIsTheConsolesCodePage) {
  SKIP_WITHOUT_WINE();
  const std::vector<std::string> amount = {"--money", "50,-", "K\xC4\x8D"};
  ExpectRun(RunInConsole(1250, "numwords", amount), {"Slovy: pades\xE1t korun\r\n", "", 0});
  ExpectRun(RunInConsole(65001, "numwords", amount), {"Slovy: pades\xC3\xA1t korun\n", "", 0});
  ExpectRun(
      RunInConsole(1250, "numwords", {"--foo"}),
      {"", "numwords: unknown option '--foo'\nTry 'numwords --help' for more information.\n", 2});
}

// The README's spreadsheet commands on their fixtures, input and expected output.
struct CsvCase {
  const char* program;
  std::vector<std::string> arguments;
  const char* input;
  const char* output;
};

const CsvCase kCsvCases[] = {
    {"numwords", {"--money", "--full-name", "--csv=4"}, "faktury.csv", "faktury-slovy.csv"},
    {"cashsplit", {"--current", "--csv=3"}, "mzdy.csv", "mzdy-vycetka.csv"},
    {"cashsplit",
     {"--current", "--csv=3", "--encoding=cp1250"},
     "mzdy-cp1250.csv",
     "mzdy-cp1250-vycetka.csv"},
};

TEST(CsvUnderWine, WritesTheFixturesExpectedFiles) {
  SKIP_WITHOUT_WINE();
  for (const CsvCase& entry : kCsvCases) {
    SCOPED_TRACE(entry.output);
    const ProgramRun run = RunUnderWine({entry.program,
                                         entry.arguments,
                                         FileText(CSV_FIXTURES_DIR "/" + std::string(entry.input)),
                                         {},
                                         "C"});
    ExpectRun(run, {FileText(CSV_FIXTURES_DIR "/" + std::string(entry.output)), "", 0});
  }
}

// The C program of another project, linked against slovy.dll through its import library: the
// same answers as on Linux, each line ended as a Windows C program ends it, with CR LF.
TEST(SlovyDllUnderWine, AnswersTheConsumerProgramAsOnLinux) {
  SKIP_WITHOUT_WINE();
  std::string expected;
  for (const char byte : FileText(CONSUMER_EXPECTED)) {
    if (byte == '\n') expected += '\r';
    expected += byte;
  }
  ExpectRun(RunUnderWine({"slovy_consumer", {}, "", {}, "C"}), {expected, "", 0});
}

// The zip holds the programs, the library with its import library and header, and the README,
// in one folder; unpacked anywhere, its programs run with no other DLL beside them.
TEST(WindowsZip, HoldsTheProgramsTheLibraryAndTheReadmeThatRunUnpacked) {
  SKIP_WITHOUT_WINE();
  const std::string folder = ::testing::TempDir() + "windows_zip";
  std::filesystem::remove_all(folder);
  ProgramInput unzip;
  unzip.arguments = {"-m", "zipfile", "-e", WINDOWS_ZIP, folder};
  ASSERT_EQ(RunProgram("/usr/bin/python3", unzip).exitCode, 0);
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    files.insert(std::filesystem::relative(entry.path(), folder).string());
  const std::string top = std::filesystem::path(WINDOWS_ZIP).stem().string();
  EXPECT_EQ(files, (std::set<std::string>{top, top + "/numwords.exe", top + "/cashsplit.exe",
                                          top + "/slovy.dll", top + "/libslovy.dll.a",
                                          top + "/slovy.h", top + "/README-cs.txt"}));
  ExpectRun(RunUnderWine({"numwords", {"21"}, "", {"ALPHABET=U"}, "C"}, folder + "/" + top),
            {"Slovy: dvacet jedna\n", "", 0});
}

}  // namespace
