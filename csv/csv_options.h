#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "csv/csv_driver.h"
#include "platform/services.h"
#include "startup/command_line_options.h"

// The options of --csv that both programs take.
inline constexpr KnownOption kCsvOptions[] = {
    {"--csv=", Option::kCsv, true},
    {"--delimiter=", Option::kDelimiter, true},
    {"--encoding=cp1250", Option::kEncodingCp1250},
    {"--encoding=utf-8", Option::kEncodingUtf8},
};

// A program's own options followed by the options of --csv.
template <std::size_t Count>
constexpr std::array<KnownOption, Count + std::size(kCsvOptions)> WithCsvOptions(
    const KnownOption (&own)[Count]) {
  std::array<KnownOption, Count + std::size(kCsvOptions)> all{};
  std::ranges::copy(own, all.begin());
  std::ranges::copy(kCsvOptions, all.begin() + Count);
  return all;
}

// What --csv=N, --delimiter=C and --encoding= ask for.
struct CsvOptions {
  std::size_t column = 0;  // the field of the amount, from 0
  std::optional<std::uint8_t> delimiter;
  CsvEncoding encoding = CsvEncoding::kUtf8;
};

// The --csv options of the command line, or none without --csv=. A column that is not a whole
// number from 1 to 1000000, a delimiter that is not one byte or is a quote, CR or LF, both
// encodings, --delimiter= or --encoding= without --csv=, --csv= beside --lines, and operands
// beside --csv= (the rows come from standard input) end the program with the usage error.
std::optional<CsvOptions> ReadCsvOptions(platform::Services& services, std::string_view program,
                                         const CommandLineOptions& options);
