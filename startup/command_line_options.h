#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "request/option_table.h"

// An option is an argument that starts with "--" and a letter; it may stand anywhere before "--",
// which ends the options. Every other argument before "--", and every argument after it, is an
// operand: the operands, in their order, form the input line.

// An option a program knows, by the name the user types, "--" included. An option that takes a
// value has a name that ends with "=" ("--csv="), and the rest of the argument is its value.
struct KnownOption {
  std::string_view name;
  Option option;
  bool takesValue = false;
};

// The value an argument gave an option that takes one: "3" of "--csv=3".
struct OptionValue {
  Option option;
  std::string_view value;
};

// The options of kOptionTable that `keep` keeps, with their command-line names, in the order of
// the table.
template <auto keep>
constexpr auto KnownOptionsWhere() {
  constexpr std::size_t kCount = std::ranges::count_if(kOptionTable, keep);
  std::array<KnownOption, kCount> known{};
  std::size_t next = 0;
  for (const OptionEntry& entry : kOptionTable) {
    if (keep(entry)) known[next++] = {entry.commandLine, entry.option, entry.takesValue};
  }
  return known;
}

// The options a program takes on its command line, one of kNumwordsTakes and kCashsplitTakes.
template <std::uint8_t program>
constexpr auto KnownOptionsOf() {
  return KnownOptionsWhere<[](const OptionEntry& entry) {
    return (entry.programs & program) != 0;
  }>();
}

struct CommandLineOptions {
  OptionSet options;
  // The arguments that are no options, in their order; "--" is none of them, but what follows it
  // is. They are views into the arguments read.
  std::vector<std::string_view> operands;
  // The values of the options that take one, in the order typed.
  std::vector<OptionValue> values;
  // The first argument before "--" that looks like an option but is none the program knows;
  // empty when all are known. The other fields then tell nothing.
  std::string_view unknownOption;

  // The value of `option`, the last one typed; none when it was not given.
  std::optional<std::string_view> ValueOf(Option option) const {
    std::optional<std::string_view> found;
    for (const OptionValue& given : values) {
      if (given.option == option) found = given.value;
    }
    return found;
  }
};

// Reads the options and the operands of `arguments`. --help and --version are known to every
// program; `known` lists the program's own options.
CommandLineOptions ReadCommandLineOptions(std::span<const std::string_view> arguments,
                                          std::span<const KnownOption> known);

// The options of the command line that `services` hold, for the program `program`. An unknown
// option ends the program with the usage error; one that gives an option of the program a value
// it does not take ("--currency=USD") names the values it takes. The operands are views into the
// services' arguments.
CommandLineOptions ReadProgramOptions(platform::Services& services, std::string_view program,
                                      std::span<const KnownOption> known);
