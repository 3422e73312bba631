#include "console_alphabet/console_alphabet.h"
#include "dos/dos_services.h"
#include "dos/linux_services.h"
#include "number_entry/number_entry.h"
#include "numwords/hundreds_style.h"
#include "numwords/number_to_words.h"
#include "runtime/console.h"
#include "runtime/counted_string.h"
#include "runtime/report_place.h"

namespace {

constexpr CountedString<255> kPrompt("\x80\xA1slo: ");  // Číslo:
constexpr CountedString<7> kResultLabel("Slovy: ");

constexpr ReportPlace kResultLinePlace = {kNumwordsSegment, 0x0001};

}  // namespace

int main(int argc, char** argv) {
  dos::LinuxServices services(argc, argv);
  dos::InstallServices(services);
  StartConsole();
  StartConsoleAlphabet();

  HundredsStyle = DrawHundredsStyle(dos::CurrentServices().TimeOfDay());
  GetInputLine(kPrompt);
  const Real value = ExtractNumber(InputLine);

  // The label is ASCII, the same in every output alphabet; the words go through the conversion.
  WriteText(kResultLabel);
  WriteText(OutputText(NumberToWords(value)));
  WriteLineEnd();
  CheckOutput(kResultLinePlace);
  EndProgram();
}
