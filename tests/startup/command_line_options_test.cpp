/*
 * Checks how a command line is sorted into options and operands, and what the user is told about
 * an unknown option. ReadCommandLineOptions works on a list of arguments and a table of known
 * options; it names the first unknown option in its result and leaves the reaction to the caller.
 * ReadProgramOptions takes the arguments from the services and ends the program itself, with
 * status 2, if one is unknown. Operands are string views, so the text behind them must outlive the
 * result.
 */
#include "startup/command_line_options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "startup/usage_error.h"
#include "tests/support/fake_services.h"

namespace {

// --help and --version are accepted without standing in the table. --current is absent too, and
// the tests below rely on its being unknown here.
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
  std::vector<std::string_view> operands;
};

TEST(CommandLineOptions, OptionsStandAnywhereBeforeTheDoubleDash) {
  // In "7 -- --foo --joined" the first "--" is dropped and what follows is taken as it stands, so
  // --foo is no unknown option and --joined sets nothing. An option given twice counts as given
  // once.
  const Case cases[] = {
      {{}, {}, {}},
      {{"1234"}, {}, {"1234"}},
      {{"--modern", "1234"}, Options({Option::kModern}), {"1234"}},
      {{"--money", "--joined", "1234.56"}, Options({Option::kMoney, Option::kJoined}), {"1234.56"}},
      {{"--lines"}, Options({Option::kLines}), {}},
      {{"--modern", "--modern", "7"}, Options({Option::kModern}), {"7"}},
      // An option after an operand, or between two, is an option all the same; the operands
      // keep their order.
      {{"1234", "--money"}, Options({Option::kMoney}), {"1234"}},
      {{"12", "--joined", "345"}, Options({Option::kJoined}), {"12", "345"}},
      {{"--joined", "12", "--money"}, Options({Option::kJoined, Option::kMoney}), {"12"}},
      {{"5", "--lines"}, Options({Option::kLines}), {"5"}},
      // "--" ends the options and is no operand; everything after it is one, even "--".
      {{"--"}, {}, {}},
      {{"--", "--money"}, {}, {"--money"}},
      {{"--modern", "--", "--", "5"}, Options({Option::kModern}), {"--", "5"}},
      {{"7", "--", "--foo", "--joined"}, {}, {"7", "--foo", "--joined"}},
      // An option starts with "--" and a letter; a sign, a digit, a point or one dash makes an
      // operand.
      {{"-5"}, {}, {"-5"}},
      {{"-.5"}, {}, {"-.5"}},
      {{"--5"}, {}, {"--5"}},
      {{"--.5"}, {}, {"--.5"}},
      {{"---modern"}, {}, {"---modern"}},
      {{"-modern"}, {}, {"-modern"}},
      {{"-"}, {}, {"-"}},
      {{"+5", "--modern"}, Options({Option::kModern}), {"+5"}},
      {{"--modern", "-5"}, Options({Option::kModern}), {"-5"}},
      // --help and --version are known to every program and combine with the others.
      {{"--help"}, Options({Option::kHelp}), {}},
      {{"--lines", "--version", "3", "--help"},
       Options({Option::kLines, Option::kVersion, Option::kHelp}),
       {"3"}},
  };
  for (const Case& c : cases) {
    // The arguments are joined into a label for the failure message; the empty command line gets a
    // word of its own so that its label is not blank.
    std::string shown = c.arguments.empty() ? "(none)" : "";
    for (const std::string_view argument : c.arguments) shown.append(argument).append(" ");
    SCOPED_TRACE(shown);
    const CommandLineOptions read = ReadCommandLineOptions(c.arguments, kNumwordsOptions);
    // An empty name means that each option was known.
    EXPECT_EQ(read.unknownOption, "");
    // A failure here says just that the sets differ; the trace above tells which command line it
    // was.
    EXPECT_TRUE(read.options == c.options);
    EXPECT_EQ(read.operands, c.operands);
  }
}

TEST(CommandLineOptions, TheFirstUnknownOptionIsNamed) {
  struct UnknownCase {
    std::vector<std::string_view> arguments;
    std::string_view unknown;
  };
  // The search stops at "--" but not at operands: in "12 --money 34 --bar --" the unknown --bar
  // stands before the "--" and is named. A beginning such as --mod does not stand for --modern,
  // and a "=1" is not split off but makes the whole argument unknown.
  const UnknownCase cases[] = {
      {{"--foo"}, "--foo"},
      {{"--modern", "--foo", "--bar"}, "--foo"},
      // Not even --help saves a command line with a mistake in it.
      {{"--help", "--foo"}, "--foo"},
      {{"--foo", "--help"}, "--foo"},
      // Options are read up to "--" wherever they stand.
      {{"1234", "--foo"}, "--foo"},
      {{"12", "--money", "34", "--bar", "--"}, "--bar"},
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
    // Uses the first argument as the label, so a row needs at least one.
    SCOPED_TRACE(std::string(c.arguments[0]));
    EXPECT_EQ(ReadCommandLineOptions(c.arguments, kNumwordsOptions).unknownOption, c.unknown);
  }
}

TEST(CommandLineOptions, EachProgramKnowsOnlyItsOwn) {
  // A second table shows that the known names come from the caller: --current is accepted here and
  // --modern is not, though both have an Option value.
  constexpr KnownOption kCashsplitOptions[] = {
      {"--current", Option::kCurrent},
      {"--lines", Option::kLines},
  };
  const std::vector<std::string_view> current = {"--current", "--lines", "5", "--help"};
  const CommandLineOptions read = ReadCommandLineOptions(current, kCashsplitOptions);
  EXPECT_EQ(read.unknownOption, "");
  EXPECT_TRUE(read.options == Options({Option::kCurrent, Option::kLines, Option::kHelp}));
  EXPECT_EQ(read.operands, std::vector<std::string_view>{"5"});

  const std::vector<std::string_view> modern = {"--modern"};
  EXPECT_EQ(ReadCommandLineOptions(modern, kCashsplitOptions).unknownOption, "--modern");
  // With an empty table --modern is unknown as well.
  EXPECT_EQ(ReadCommandLineOptions(modern, {}).unknownOption, "--modern");
}

TEST(UsageError, TellsTheProblemOnStandardErrorAndExitsWithTwo) {
  FakeServices fake;
  // The program name is passed in and appears in both lines of the message. The text goes to
  // standard error and not to the console, where run errors are reported.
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
  // Blanks and tabs separate the arguments, and leading, doubled or trailing ones make no empty
  // argument. This tail gives --money, 12, --joined, 345, -- and --lines; the last one follows the
  // "--" and so becomes an operand.
  fake.SetCommandTail(" --money\t12  --joined 345 -- --lines ");
  const CommandLineOptions read = ReadProgramOptions(fake, "numwords", kNumwordsOptions);
  EXPECT_TRUE(read.options == Options({Option::kMoney, Option::kJoined}));
  EXPECT_EQ(read.operands, (std::vector<std::string_view>{"12", "345", "--lines"}));
  EXPECT_EQ(fake.standardError, "");

  // --lines is known and passes, --current is not, so the call ends the program instead of
  // returning. Standard error was still empty before it, so the text compared below comes from
  // this call alone.
  fake.SetCommandTail("5 --lines --current");
  const auto status =
      TerminationOf([&fake] { ReadProgramOptions(fake, "numwords", kNumwordsOptions); });
  EXPECT_EQ(status, 2);
  EXPECT_EQ(fake.standardError,
            "numwords: unknown option '--current'\n"
            "Try 'numwords --help' for more information.\n");
}

}  // namespace
