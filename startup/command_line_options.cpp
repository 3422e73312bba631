#include "startup/command_line_options.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "startup/usage_error.h"

namespace {

constexpr KnownOption kEveryProgramsOptions[] = {
    {"--help", Option::kHelp},
    {"--version", Option::kVersion},
};

constexpr std::string_view kEndOfOptions = "--";

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "--" and a letter: "-5", "--5" and "-" stay input.
bool LooksLikeOption(std::string_view argument) {
  return argument.size() > 2 && argument.starts_with(kEndOfOptions) && IsAsciiLetter(argument[2]);
}

std::optional<Option> FindOption(std::span<const KnownOption> options, std::string_view name) {
  const auto found = std::ranges::find(options, name, &KnownOption::name);
  if (found == options.end()) return std::nullopt;
  return found->option;
}

}  // namespace

CommandLineOptions ReadCommandLineOptions(std::span<const std::string_view> arguments,
                                          std::span<const KnownOption> known) {
  CommandLineOptions result;
  for (const std::string_view argument : arguments) {
    if (argument == kEndOfOptions) {
      ++result.inputStart;
      break;
    }
    if (!LooksLikeOption(argument)) break;
    std::optional<Option> option = FindOption(kEveryProgramsOptions, argument);
    if (!option) option = FindOption(known, argument);
    if (!option) {
      result.unknownOption = argument;
      break;
    }
    result.options.Add(*option);
    ++result.inputStart;
  }
  return result;
}

CommandLineOptions ReadProgramOptions(platform::Services& services, std::string_view program,
                                      std::span<const KnownOption> known) {
  std::vector<std::string_view> arguments;
  for (std::size_t i = 1; i <= services.ArgumentCount(); ++i) {
    arguments.push_back(services.Argument(i));
  }
  const CommandLineOptions read = ReadCommandLineOptions(arguments, known);
  if (!read.unknownOption.empty()) EndWithUnknownOption(services, program, read.unknownOption);
  return read;
}
