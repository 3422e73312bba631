#include "startup/program_start.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "console_alphabet/console_alphabet.h"
#include "console_alphabet/terminal_characters.h"
#include "messages/texts.h"
#include "platform/services.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

namespace {

constexpr std::string_view kVersion = PROGRAM_VERSION;

// This module's segment in the run-time error report.
constexpr std::uint16_t kStartupSegment = 0x0005;

constexpr ReportPlace kUsagePlace{kStartupSegment, 0x0001};
constexpr ReportPlace kVersionPlace{kStartupSegment, 0x0002};

void WriteString(std::string_view text) {
  WriteText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A text of the programs in the chosen language.
void WriteInChosenLanguage(std::string_view english) {
  WriteString(ConsoleTextOf(platform::CurrentServices(), english));
}

// Answers --help or --version and ends the program; without them it returns.
void AnswerAboutOptions(const OptionSet& options, const ProgramAbout& about) {
  if (options.Has(Option::kHelp)) {
    WriteInChosenLanguage(about.usage);
    CheckOutput(kUsagePlace);
    EndProgram();
  }
  if (options.Has(Option::kVersion)) {
    WriteString(about.name);
    WriteString(" ");
    WriteString(kVersion);
    WriteString("\n");
    WriteInChosenLanguage(kCopyrightAndLicence);
    CheckOutput(kVersionPlace);
    EndProgram();
  }
}

}  // namespace

CommandLineOptions StartProgram(platform::Services& services, const ProgramAbout& about) {
  platform::InstallServices(services);
  // The alphabet comes first, so that a mistake on the command line is told in its letters.
  StartConsole();
  StartConsoleAlphabet();
  const CommandLineOptions read = ReadProgramOptions(services, about.name, about.options);
  // UTF-8 text is UTF-8 everywhere, so a terminal shows it as it is. Otherwise only a terminal
  // that shows UTF-8 needs the characters of the alphabet.
  if (Utf8TextSelected()) {
    WriteUtf8Text(TerminalCharactersOf(kKamenickyCodePage));
  } else if (services.HasUtf8Terminal()) {
    services.ShowOnUtf8Terminals(TerminalCharactersOf(AlphabetCodePage));
  }
  AnswerAboutOptions(read.options, about);
  return read;
}
