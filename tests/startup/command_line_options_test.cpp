#include "startup/command_line_options.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "startup/usage_error.h"
#include "tests/support/fake_services.h"

namespace {

constexpr KnownOption kNumwordsOptions[] = {
    {"--modern", Option::kModern},
    {"--money", Option::kMoney},
    {"--joined", Option::kJoined},
    {"--lines", Option::kLines},
};

OptionSet Options(std::initializer_list<Option> options) {
  OptionSet set;
  for (const Option option : options) set.Add(option);
  return set;
}

struct Case {
  std::vector<std::string_view> arguments;
  OptionSet options;
  std::size_t inputStart;
};

TEST(CommandLineOptions, OptionsComeFirstAndTheRestIsInput) {
  const Case cases[] = {
      {{}, {}, 0},
      {{"1234"}, {}, 0},
      {{"--modern", "1234"}, Options({Option::kModern}), 1},
      {{"--money", "--joined", "1234.56"}, Options({Option::kMoney, Option::kJoined}), 2},
      {{"--lines"}, Options({Option::kLines}), 1},
      {{"--modern", "--modern", "7"}, Options({Option::kModern}), 2},
      // The first argument that is no option ends them: what follows is input, options or not.
      {{"1234", "--modern"}, {}, 0},
      {{"--joined", "12", "--money"}, Options({Option::kJoined}), 1},
      // "--" ends the options and is taken with them; what follows is input even when it looks
      // like an option.
      {{"--"}, {}, 1},
      {{"--", "--modern"}, {}, 1},
      {{"--modern", "--", "--", "5"}, Options({Option::kModern}), 2},
      // An option starts with "--" and a letter; a sign, a digit, a point or one dash is input.
      {{"-5"}, {}, 0},
      {{"--5"}, {}, 0},
      {{"--.5"}, {}, 0},
      {{"---modern"}, {}, 0},
      {{"-modern"}, {}, 0},
      {{"-"}, {}, 0},
      {{"+5", "--modern"}, {}, 0},
      {{"--modern", "-5"}, Options({Option::kModern}), 1},
      // --help and --version are known to every program and combine with the others.
      {{"--help"}, Options({Option::kHelp}), 1},
      {{"--lines", "--version", "--help", "3"},
       Options({Option::kLines, Option::kVersion, Option::kHelp}),
       3},
  };
  for (const Case& c : cases) {
    const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments[0]);
    SCOPED_TRACE(shown + ", " + std::to_string(c.arguments.size()) + " arguments");
    const CommandLineOptions read = ReadCommandLineOptions(c.arguments, kNumwordsOptions);
    EXPECT_EQ(read.unknownOption, "");
    EXPECT_TRUE(read.options == c.options);
    EXPECT_EQ(read.inputStart, c.inputStart);
  }
}

TEST(CommandLineOptions, TheFirstUnknownOptionIsNamed) {
  struct UnknownCase {
    std::vector<std::string_view> arguments;
    std::string_view unknown;
  };
  const UnknownCase cases[] = {
      {{"--foo"}, "--foo"},
      {{"--modern", "--foo", "--bar"}, "--foo"},
      // Not even --help saves a command line with a mistake in it.
      {{"--help", "--foo"}, "--foo"},
      {{"--foo", "--help"}, "--foo"},
      // Names are compared whole and exactly.
      {{"--MODERN"}, "--MODERN"},
      {{"--Help"}, "--Help"},
      {{"--mod"}, "--mod"},
      {{"--modern=1"}, "--modern=1"},
      {{"--money", "--modernx"}, "--modernx"},
      // Another program's option.
      {{"--current"}, "--current"},
  };
  for (const UnknownCase& c : cases) {
    SCOPED_TRACE(std::string(c.arguments[0]));
    EXPECT_EQ(ReadCommandLineOptions(c.arguments, kNumwordsOptions).unknownOption, c.unknown);
  }
}

TEST(CommandLineOptions, EachProgramKnowsOnlyItsOwn) {
  constexpr KnownOption kCashsplitOptions[] = {
      {"--current", Option::kCurrent},
      {"--lines", Option::kLines},
  };
  const std::vector<std::string_view> current = {"--current", "--lines", "--help", "5"};
  const CommandLineOptions read = ReadCommandLineOptions(current, kCashsplitOptions);
  EXPECT_EQ(read.unknownOption, "");
  EXPECT_TRUE(read.options == Options({Option::kCurrent, Option::kLines, Option::kHelp}));
  EXPECT_EQ(read.inputStart, 3U);

  const std::vector<std::string_view> modern = {"--modern"};
  EXPECT_EQ(ReadCommandLineOptions(modern, kCashsplitOptions).unknownOption, "--modern");
  EXPECT_EQ(ReadCommandLineOptions(modern, {}).unknownOption, "--modern");
}

TEST(UsageError, TellsTheProblemOnStandardErrorAndExitsWithTwo) {
  FakeServices fake;
  const auto status = TerminationOf([&fake] { EndWithUnknownOption(fake, "numwords", "--foo"); });
  EXPECT_EQ(status, 2);
  EXPECT_EQ(fake.standardError,
            "numwords: unknown option '--foo'\n"
            "Try 'numwords --help' for more information.\n");
  EXPECT_EQ(fake.standardOutput, "");
  EXPECT_EQ(fake.console, "");
}

TEST(ProgramOptions, ReadsTheServicesCommandLine) {
  FakeServices fake;
  fake.SetCommandTail(" --money\t--joined  12 --lines ");
  const CommandLineOptions read = ReadProgramOptions(fake, "numwords", kNumwordsOptions);
  EXPECT_TRUE(read.options == Options({Option::kMoney, Option::kJoined}));
  EXPECT_EQ(fake.Argument(read.inputStart + 1), "12");
  EXPECT_EQ(fake.standardError, "");

  fake.SetCommandTail("--lines --current");
  const auto status =
      TerminationOf([&fake] { ReadProgramOptions(fake, "numwords", kNumwordsOptions); });
  EXPECT_EQ(status, 2);
  EXPECT_EQ(fake.standardError,
            "numwords: unknown option '--current'\n"
            "Try 'numwords --help' for more information.\n");
}

}  // namespace
