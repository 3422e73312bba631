#include "startup/command_line_options.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "startup/usage_error.h"

namespace {

// --help and --version.
constexpr auto kEveryProgramsOptions =
    KnownOptionsWhere<[](const OptionEntry& entry) { return entry.kind == OptionKind::kAbout; }>();

constexpr std::string_view kEndOfOptions = "--";

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "--" and a letter: "-5", "--5" and "-" are operands.
bool LooksLikeOption(std::string_view argument) {
  return argument.size() > 2 && argument.starts_with(kEndOfOptions) && IsAsciiLetter(argument[2]);
}

// The option that `argument` names, the whole argument or, for an option that takes a value, its
// head up to the "=".
const KnownOption* FindOption(std::span<const KnownOption> options, std::string_view argument) {
  const auto found = std::ranges::find_if(options, [argument](const KnownOption& option) {
    return option.takesValue ? argument.starts_with(option.name) : argument == option.name;
  });
  return found == options.end() ? nullptr : &*found;
}

// The known options that give the same option as `argument` a value ("--currency=CZK" for
// "--currency=USD"), joined by ", "; empty when `argument` gives no known option a value.
std::string ValuesOfOption(std::span<const KnownOption> known, std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view option = argument.substr(0, equals + 1);
  std::string values;
  for (const KnownOption& candidate : known) {
    if (!candidate.name.starts_with(option)) continue;
    if (!values.empty()) values += ", ";
    values += candidate.name;
  }
  return values;
}

}  // namespace

CommandLineOptions ReadCommandLineOptions(std::span<const std::string_view> arguments,
                                          std::span<const KnownOption> known) {
  CommandLineOptions result;
  // Options are read among the arguments before the first "--"; every argument after it is an
  // operand.
  const auto beforeEnd =
      static_cast<std::size_t>(std::ranges::find(arguments, kEndOfOptions) - arguments.begin());
  for (const std::string_view argument : arguments.first(beforeEnd)) {
    if (!LooksLikeOption(argument)) {
      result.operands.push_back(argument);
      continue;
    }
    const KnownOption* option = FindOption(kEveryProgramsOptions, argument);
    if (option == nullptr) option = FindOption(known, argument);
    if (option == nullptr) {
      result.unknownOption = argument;
      return result;
    }
    result.options.Add(option->option);
    if (option->takesValue) {
      result.values.push_back({option->option, argument.substr(option->name.size())});
    }
  }
  if (beforeEnd < arguments.size()) {
    const std::span<const std::string_view> afterEnd = arguments.subspan(beforeEnd + 1);
    result.operands.insert(result.operands.end(), afterEnd.begin(), afterEnd.end());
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
  if (!read.unknownOption.empty()) {
    const std::string values = ValuesOfOption(known, read.unknownOption);
    if (!values.empty()) {
      EndWithUsageError(services, program, "unknown value in %s; the values are %s",
                        {QuotedOption(read.unknownOption), values});
    }
    EndWithUnknownOption(services, program, read.unknownOption);
  }
  return read;
}
