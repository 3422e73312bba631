// Number entry on arbitrary command tails and standard input: GetInputLine with the tail's
// arguments as its operands, then ExtractNumber.
//
// Input: byte 0 holds flags (bit 0 the cashsplit prompt, bit 1 standard output a device, bit 2
// the code page 852, bit 3 a read error once the input is used up, bits 4 to 7 the most bytes
// one read returns, 0 for no limit); byte 1 the length of the command tail that follows; the
// rest is standard input.
//
// Properties: with arguments the line is the arguments joined by single blanks, within 255 bytes,
// and nothing is read or written; without, the prompt is written once per line read, the loop
// stops at the first line that is not empty or at the end of the input, the line is what the
// model reads, and a read error ends the program with its report exactly when a byte past the
// end was asked for. The number read from the line is the exact model's.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "console_alphabet/console_alphabet.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/number_entry_model.h"
#include "fuzz/property_check.h"
#include "fuzz/reference_number.h"
#include "number_entry/number_entry.h"
#include "request/dos_number.h"
#include "runtime/console.h"
#include "tests/support/fake_services.h"
#include "tests/support/text_of.h"

namespace {

const CountedString<255> kNumwordsPrompt("\x80\xA1slo: ");
const CountedString<255> kCashsplitPrompt("Celkov\xA0 \x87\xA0stka: ");

struct Script {
  bool cashsplit = false;
  bool outputIsDevice = false;
  bool latin2 = false;
  bool readError = false;
  std::size_t readLimit = 0;  // 0 for no limit
  std::string_view tail;
  std::string_view input;
};

Script ScriptOf(std::string_view bytes) {
  Script script;
  if (bytes.empty()) return script;
  const auto flags = static_cast<unsigned char>(bytes[0]);
  script.cashsplit = (flags & 0x01) != 0;
  script.outputIsDevice = (flags & 0x02) != 0;
  script.latin2 = (flags & 0x04) != 0;
  script.readError = (flags & 0x08) != 0;
  script.readLimit = flags >> 4;
  bytes.remove_prefix(1);
  if (bytes.empty()) return script;
  const std::size_t tailLength =
      std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), bytes.size() - 1);
  script.tail = bytes.substr(1, tailLength);
  script.input = bytes.substr(1 + tailLength);
  return script;
}

// The error code a failing read reports; any value that fits the exit code's 8 bits.
constexpr platform::ErrorCode kReadError = 30;

std::string Repeated(const std::string& text, std::size_t count) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

bool IsUpperHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// "Runtime error NNN at SSSS:OOOO." and CR LF, NNN the error in three decimal digits and the place
// in upper-case hexadecimal.
bool IsRunErrorReport(std::string_view report, platform::ErrorCode error) {
  char number[8];  // room for any 16-bit error, though reports only ever show three digits
  std::snprintf(number, sizeof number, "%03u", static_cast<unsigned>(error));
  const std::string start = std::string("Runtime error ") + number + " at ";
  if (!report.starts_with(start)) return false;
  report.remove_prefix(start.size());
  if (report.size() != 12 || report[4] != ':' || !report.ends_with(".\r\n")) return false;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 7, 8}) {
    if (!IsUpperHexDigit(report[i])) return false;
  }
  return true;
}

void CheckArguments(const FakeServices& fake, const std::string& expectedLine,
                    std::optional<std::uint8_t> exit) {
  RequireProperty(!exit, "joining arguments never ends the program");
  RequireProperty(fake.readCalls == 0, "with arguments standard input is never read");
  RequireProperty(fake.writeCalls == 0 && fake.standardOutput.empty(),
                  "with arguments nothing is written");
  RequireProperty(TextOf(InputLine) == expectedLine, "the arguments joined by single blanks",
                  "line " + Printable(TextOf(InputLine)) + ", expected " + Printable(expectedLine));
}

void CheckPrompting(const FakeServices& fake, const Script& script, const std::string& prompt,
                    std::optional<std::uint8_t> exit) {
  const Prompting model = PromptingOn(script.input);
  if (script.readError && model.readPastEnd) {
    RequireProperty(exit == static_cast<std::uint8_t>(kReadError),
                    "a failed read ends the program with its error as exit code");
    RequireProperty(IsRunErrorReport(fake.console, kReadError),
                    "a failed read gives the run-time error report", Printable(fake.console));
    RequireProperty(fake.standardOutput == Repeated(prompt, model.promptsBeforeReadPastEnd),
                    "one prompt before each line read up to the failure",
                    Printable(fake.standardOutput));
    return;
  }
  RequireProperty(!exit, "prompting ends normally unless a read fails");
  RequireProperty(fake.console.empty(), "nothing goes to the console device");
  RequireProperty(fake.standardOutput == Repeated(prompt, model.prompts),
                  "one prompt before each line read", Printable(fake.standardOutput));
  RequireProperty(TextOf(InputLine) == model.line, "the line read",
                  "line " + Printable(TextOf(InputLine)) + ", expected " + Printable(model.line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Script script = ScriptOf(std::string_view(reinterpret_cast<const char*>(data), size));
  FakeServices fake;
  fake.SetCommandTail(script.tail);
  fake.codePage = script.latin2 ? 852 : 0;
  fake.outputIsDevice = script.outputIsDevice;
  fake.input = std::string(script.input);
  if (script.readLimit != 0) fake.readLimit = script.readLimit;
  if (script.readError) fake.inputError = kReadError;
  const CountedString<255>& prompt = script.cashsplit ? kCashsplitPrompt : kNumwordsPrompt;

  InstalledFake installed(fake);
  StartConsoleAlphabet();
  const std::string shownPrompt = TextOf(OutputText(prompt));
  const std::optional<std::uint8_t> exit = TerminationOf([&] {
    GetInputLine(prompt, fake.Arguments());
    FlushOutput();
  });

  RequireProperty(InputLine.Length() <= 255, "the line holds at most 255 bytes");
  if (const std::optional<std::string> joined = JoinedArguments(script.tail)) {
    CheckArguments(fake, *joined, exit);
  } else {
    CheckPrompting(fake, script, shownPrompt, exit);
  }
  if (!exit) {
    RequireProperty(ExtractNumber(InputLine) == ReferenceNumber(InputLine.Bytes()),
                    "the number read from the line is the exact one", Printable(TextOf(InputLine)));
  }
  return 0;
}
