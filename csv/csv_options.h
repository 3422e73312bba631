#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "csv/csv_driver.h"
#include "platform/services.h"
#include "startup/command_line_options.h"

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
