#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/services.h"

// The options of both programs. An option is an argument that starts with "--" and a letter; it
// may stand anywhere before "--", which ends the options. Every other argument before "--", and
// every argument after it, is an operand: the operands, in their order, form the input line.
enum class Option : std::uint8_t {
  kHelp,
  kVersion,
  kModern,
  kMoney,
  kJoined,
  kLines,
  kCurrent,
  kFullName,
  kFraction,
  kCapital,
  kCurrencyCzk,
  kCurrencyEur,
  kCsv,
  kDelimiter,
  kEncodingCp1250,
  kEncodingUtf8,
};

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

// The options given, each at most once however often it was typed.
class OptionSet {
 public:
  constexpr void Add(Option option) { bits_ |= Bit(option); }
  constexpr bool Has(Option option) const { return (bits_ & Bit(option)) != 0; }
  constexpr bool operator==(const OptionSet&) const = default;

 private:
  static constexpr std::uint32_t Bit(Option option) {
    return std::uint32_t{1} << static_cast<unsigned>(option);
  }
  std::uint32_t bits_ = 0;
};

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
