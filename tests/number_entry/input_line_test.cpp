#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/counted_string.h"
#include "console_alphabet/console_alphabet.h"
#include "number_entry/number_entry.h"
#include "runtime/console.h"
#include "tests/support/fake_services.h"
#include "tests/support/kept_alphabet.h"
#include "tests/support/text_of.h"

namespace {

// The prompts of the two programs, Kamenický bytes.
const CountedString<255> kNumwordsPrompt("\x80\xA1slo: ");
const CountedString<255> kCashsplitPrompt("Celkov\xA0 \x87\xA0stka: ");

// The numwords prompt as Latin 2 (code page 852) shows it.
const std::string kNumwordsPromptLatin2 = "\xAC\xA1slo: ";

constexpr std::uint16_t kLatin2CodePage = 852;

std::string Repeated(const std::string& text, std::size_t count) {
  std::string result;
  for (std::size_t i = 0; i < count; ++i) result += text;
  return result;
}

// Runs GetInputLine on the scripted fake, its arguments the operands, with the alphabet that its
// code page selects; gives the exit code when the program ended.
std::optional<std::uint8_t> GetInputLineOn(FakeServices& fake, const CountedString<255>& prompt) {
  InstalledFake installed(fake);
  StartConsoleAlphabet();
  return TerminationOf([&] {
    GetInputLine(prompt, fake.Arguments());
    FlushOutput();
  });
}

// The tests start the console alphabet; the fixture puts the selection back however a test ends.
class GetInputLineTest : public testing::Test {
 private:
  KeptAlphabet kept_;
};

struct ArgumentsCase {
  std::string tail;
  std::string line;
};

TEST_F(GetInputLineTest, JoinsTheOperandsAndTouchesNeitherStream) {
  const std::string a127(127, 'a');
  const std::string b127(127, 'b');
  const std::vector<ArgumentsCase> cases = {
      {"1234", "1234"},
      {"12 345", "12 345"},
      {"   12  \t\t 345   ", "12 345"},
      {"\t-7\x01\x1F+5 ", "-7 +5"},
      {"\"12\" x", "\"12\" x"},
      {"K\x87 100", "K\x87 100"},
      // The line holds the first 255 bytes of the joined arguments; the blank after the last
      // argument is dropped when it fitted, and nothing else is.
      {a127 + " " + std::string(126, 'b'), a127 + " " + std::string(126, 'b')},
      {a127 + " " + b127, a127 + " " + b127},
      {a127 + " " + b127 + " c", a127 + " " + b127},
      {a127 + " " + std::string(126, 'b') + " c", a127 + " " + std::string(126, 'b') + " "},
      {std::string(100, 'a') + " " + std::string(100, 'b') + " " + std::string(100, 'c'),
       std::string(100, 'a') + " " + std::string(100, 'b') + " " + std::string(53, 'c')},
      {std::string(300, 'x'), std::string(255, 'x')},
      {std::string(250, '0') + "12345", std::string(250, '0') + "12345"},
  };
  for (const ArgumentsCase& c : cases) {
    SCOPED_TRACE("tail \"" + c.tail + "\"");
    FakeServices fake;
    fake.codePage = kLatin2CodePage;
    fake.SetCommandTail(c.tail);
    fake.input = "99\n";
    InstalledFake installed(fake);
    StartConsoleAlphabet();
    const std::optional<std::uint8_t> exit = TerminationOf([&] {
      GetInputLine(kNumwordsPrompt, fake.Arguments());
      FlushOutput();
    });
    EXPECT_EQ(exit, std::nullopt);
    EXPECT_EQ(TextOf(InputLine), c.line);
    EXPECT_EQ(fake.standardOutput, "");
    // The waiting line is still the first one to be read.
    CountedString<255> waiting;
    ReadLine(waiting);
    EXPECT_EQ(TextOf(waiting), "99");
  }
}

// The line is formed of the operands alone, whatever else the command line holds; with none the
// program prompts as without arguments.
TEST_F(GetInputLineTest, TakesTheOperandsNotTheCommandLine) {
  struct OperandsCase {
    std::string tail;
    std::vector<std::string_view> operands;
    std::string line;
    std::string shown;
  };
  const std::vector<OperandsCase> cases = {
      {"--modern 12 345", {"12", "345"}, "12 345", ""},
      {"12 --joined 345", {"12", "345"}, "12 345", ""},
      {"--money -- -5", {"-5"}, "-5", ""},
      {"--lines", {}, "7", kNumwordsPromptLatin2},
      {"", {}, "7", kNumwordsPromptLatin2},
  };
  for (const OperandsCase& c : cases) {
    SCOPED_TRACE("tail \"" + c.tail + "\"");
    FakeServices fake;
    fake.codePage = kLatin2CodePage;
    fake.SetCommandTail(c.tail);
    fake.input = "7\n";
    InstalledFake installed(fake);
    StartConsoleAlphabet();
    const std::optional<std::uint8_t> exit = TerminationOf([&] {
      GetInputLine(kNumwordsPrompt, c.operands);
      FlushOutput();
    });
    EXPECT_EQ(exit, std::nullopt);
    EXPECT_EQ(TextOf(InputLine), c.line);
    EXPECT_EQ(fake.standardOutput, c.shown);
  }
}

struct PromptCase {
  std::string input;
  std::string line;
  std::size_t prompts;
};

TEST_F(GetInputLineTest, PromptsUntilALineIsNotEmptyOrTheInputEnds) {
  const std::vector<PromptCase> cases = {
      {"12\n", "12", 1},
      {"12\r\n", "12", 1},
      {"12\r", "12", 1},
      {"12", "12", 1},
      {"12\n\n34\n", "12", 1},
      {"\r\n\n7\n", "7", 3},
      {"\r\r\n9\n", "9", 3},
      {"   \n", "   ", 1},
      {"\t\n", "\t", 1},
      {std::string(300, '7') + "\n5\n", std::string(255, '7'), 1},
      {"", "", 1},
      {"\x1A", "", 1},
      {"\x1A"
       "5\n",
       "", 1},
      {"\r\n", "", 2},
      {"\r\n\x1A", "", 2},
      {"\r", "", 2},
      {"\n\n", "", 3},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE("input \"" + c.input + "\"");
    FakeServices fake;
    fake.codePage = kLatin2CodePage;
    fake.input = c.input;
    EXPECT_EQ(GetInputLineOn(fake, kNumwordsPrompt), std::nullopt);
    EXPECT_EQ(TextOf(InputLine), c.line);
    EXPECT_EQ(fake.standardOutput, Repeated(kNumwordsPromptLatin2, c.prompts));
    EXPECT_EQ(fake.console, "");
  }
}

struct ConvertedPromptCase {
  std::uint16_t codePage;
  const CountedString<255>* prompt;
  std::string shown;
};

TEST_F(GetInputLineTest, WritesThePromptInTheSelectedAlphabet) {
  const std::vector<ConvertedPromptCase> cases = {
      {852, &kNumwordsPrompt, "\xAC\xA1slo: "},
      {1250, &kNumwordsPrompt, "\xC8\xEDslo: "},
      {852, &kCashsplitPrompt, "Celkov\xA0 \x9F\xA0stka: "},
      {1250, &kCashsplitPrompt, "Celkov\xE1 \xE8\xE1stka: "},
      {895, &kCashsplitPrompt, "Celkov\xA0 \x87\xA0stka: "},
  };
  for (const ConvertedPromptCase& c : cases) {
    SCOPED_TRACE("code page " + std::to_string(c.codePage) + ", prompt \"" + TextOf(*c.prompt) +
                 "\"");
    FakeServices fake;
    fake.codePage = c.codePage;
    fake.input = "5\n";
    EXPECT_EQ(GetInputLineOn(fake, *c.prompt), std::nullopt);
    EXPECT_EQ(fake.standardOutput, c.shown);
  }
}

struct FailureCase {
  const char* what;
  std::string input;
  platform::ErrorCode inputError;
  std::optional<WriteFailure> writeFailure;
  std::string written;
  std::string report;
  std::uint8_t exitCode;
};

TEST_F(GetInputLineTest, EndsTheProgramWithTheReportWhenTheConsoleFails) {
  const std::vector<FailureCase> cases = {
      {"prompt write fails", "5\n", 0, WriteFailure{0, 29}, "",
       "Runtime error 029 at 0002:0001.\r\n", 29},
      {"prompt write falls short", "5\n", 0, WriteFailure{3, 0}, kNumwordsPromptLatin2.substr(0, 3),
       "Runtime error 101 at 0002:0001.\r\n", 101},
      {"second prompt write fails", "\n5\n", 0, WriteFailure{7, 29}, kNumwordsPromptLatin2,
       "Runtime error 029 at 0002:0001.\r\n", 29},
      {"read fails", "", 5, std::nullopt, kNumwordsPromptLatin2,
       "Runtime error 005 at 0002:0002.\r\n", 5},
      {"read fails within the second line", "\n12", 30, std::nullopt,
       Repeated(kNumwordsPromptLatin2, 2), "Runtime error 030 at 0002:0002.\r\n", 30},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeServices fake;
    fake.codePage = kLatin2CodePage;
    fake.input = c.input;
    fake.inputError = c.inputError;
    fake.writeFailure = c.writeFailure;
    EXPECT_EQ(GetInputLineOn(fake, kNumwordsPrompt), c.exitCode);
    EXPECT_EQ(fake.standardOutput, c.written);
    EXPECT_EQ(fake.console, c.report);
  }
}

}  // namespace
