#include "messages/texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/counted_string.h"
#include "console_alphabet/console_alphabet.h"
#include "console_alphabet/terminal_characters.h"
#include "messages/catalogue.h"
#include "messages/language.h"

namespace {

// The Kamenický byte whose letter starts `utf8`, and the length of that letter's UTF-8; a letter
// Kamenický lacks is '?' in place of its first byte.
struct KamenickyLetter {
  std::uint8_t byte;
  std::size_t length;
};

KamenickyLetter KamenickyLetterAt(std::string_view utf8) {
  static const platform::TerminalCharacters kLetters = TerminalCharactersOf(kKamenickyCodePage);
  for (std::size_t byte = 0; byte < kLetters.size(); ++byte) {
    const platform::Utf8Character& letter = kLetters[byte];
    const std::string_view bytes(reinterpret_cast<const char*>(letter.bytes.data()), letter.length);
    if (letter.length != 0 && utf8.starts_with(bytes)) {
      return {static_cast<std::uint8_t>(byte), letter.length};
    }
  }
  return {'?', 1};
}

std::string KamenickyOf(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const KamenickyLetter letter = KamenickyLetterAt(utf8);
    text.push_back(static_cast<char>(letter.byte));
    utf8.remove_prefix(letter.length);
  }
  return text;
}

// Kamenický text in the selected alphabet, converted 255 bytes at a time.
std::string InSelectedAlphabet(std::string_view kamenicky) {
  std::string text;
  while (!kamenicky.empty()) {
    const std::string_view part = kamenicky.substr(0, 255);
    const CountedString<255> converted = OutputText(CountedString<255>(part));
    const std::span<const std::uint8_t> bytes = converted.Bytes();
    text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    kamenicky.remove_prefix(part.size());
  }
  return text;
}

// UTF-8 text, and a terminal that shows UTF-8, as it shows the words of every alphabet, get UTF-8
// on standard error.
bool ErrorsInUtf8(const platform::Services& services) {
  return Utf8TextSelected() ||
         (services.IsTerminal(platform::kStandardError) && services.HasUtf8Terminal());
}

}  // namespace

std::string ErrorTextOf(const platform::Services& services, std::string_view english) {
  if (!CzechChosen(services)) return std::string(english);
  const std::string_view czech = CzechOf(english);
  if (ErrorsInUtf8(services)) return std::string(czech);
  return InSelectedAlphabet(KamenickyOf(czech));
}

std::string ConsoleTextOf(const platform::Services& services, std::string_view english) {
  if (!CzechChosen(services)) return std::string(english);
  return InSelectedAlphabet(KamenickyOf(CzechOf(english)));
}

std::string ErrorReasonOf(const platform::Services& services, std::string_view reason) {
  const std::string_view text = reason.substr(0, reason.find(": '"));
  return ErrorTextOf(services, text).append(reason.substr(text.size()));
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> fills) {
  std::string filled;
  const std::string_view* fill = fills.begin();
  for (std::size_t at = text.find("%s"); at != std::string_view::npos && fill != fills.end();
       at = text.find("%s")) {
    filled.append(text.substr(0, at)).append(*fill++);
    text.remove_prefix(at + 2);
  }
  return filled.append(text);
}
