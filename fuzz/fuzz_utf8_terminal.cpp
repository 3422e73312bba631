// The programs' text on its way to a UTF-8 terminal, in every alphabet: the alphabet's
// conversion, the console and, unless the text is UTF-8 already, the services' writing of each
// byte as the character it shows.
//
// Input: byte 0 holds flags (bits 0 to 2 the alphabet: the variable ALPHABET set to 4, A, K, L, W
// or U, or no variable with the code page 852 that a UTF-8 terminal reports, or neither; bit 3
// standard output a device; bit 4 the large buffers of a column of lines); bytes 1 and 2 how many
// bytes of UTF-8 a terminal that fills up takes (little-endian); then the texts, each a length
// byte and the bytes of the text (fewer when the input ends first). Each text is written in the
// alphabet and followed by a line end.
//
// Properties: the program ends normally with nothing on the console device; UTF-8 text goes out
// through the console alone and any other alphabet through a terminal told what its bytes show;
// the terminal gets well-formed UTF-8 of one character for each byte of each text, and after each
// text the line end, LF alone in UTF-8 text and CR LF otherwise; ASCII shows as itself, and no
// 8-bit byte as a control character or as U+FFFD; the letters of Kamenický show as themselves,
// as their ASCII letters in ASCII, and as either in CP 437; a terminal that takes only part gets
// the head of the characters and counts the bytes whose whole character it took.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console_alphabet/console_alphabet.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "fuzz/utf8_decoding.h"
#include "platform/linux/shown_writing.h"
#include "runtime/console.h"
#include "startup/program_start.h"
#include "tests/support/fake_services.h"

namespace {

// How an alphabet shows the letters of Kamenický.
enum class Letters { kThemselves, kAscii, kThemselvesOrAscii };

struct AlphabetChoice {
  std::string_view variable;  // the environment entry, empty for none
  std::uint16_t codePage;
  Letters letters;
};

const std::array<AlphabetChoice, 8> kAlphabetChoices = {{
    {"ALPHABET=4", 0, Letters::kThemselvesOrAscii},
    {"ALPHABET=A", 0, Letters::kAscii},
    {"ALPHABET=K", 0, Letters::kThemselves},
    {"ALPHABET=L", 0, Letters::kThemselves},
    {"ALPHABET=W", 0, Letters::kThemselves},
    {"ALPHABET=U", 0, Letters::kThemselves},
    {"", 852, Letters::kThemselves},
    {"", 0, Letters::kThemselvesOrAscii},
}};
constexpr std::size_t kUtf8TextChoice = 5;

// The 44 letters of Kamenický, bytes 0x80 to 0xAB, and the same letters without their accents.
constexpr std::u32string_view kKamenickyLetters = U"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ";
constexpr std::string_view kAsciiLetters = "CuedaDTceELIllAAEzZooOuUyOUSLYRtaiounNUOsrrR";
constexpr std::uint8_t kFirstLetter = 0x80;

struct Script {
  std::size_t alphabet = 0;
  bool outputIsDevice = false;
  bool largeBuffers = false;
  std::size_t terminalRoom = 0;
  std::vector<std::string_view> texts;
};

Script ScriptOf(std::string_view bytes) {
  Script script;
  const auto byteAt = [&](std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
  };
  script.alphabet = byteAt(0) & 0x07;
  script.outputIsDevice = (byteAt(0) & 0x08) != 0;
  script.largeBuffers = (byteAt(0) & 0x10) != 0;
  script.terminalRoom = byteAt(1) | byteAt(2) << 8;
  bytes.remove_prefix(std::min<std::size_t>(3, bytes.size()));
  while (!bytes.empty()) {
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), bytes.size() - 1);
    script.texts.push_back(bytes.substr(1, length));
    bytes.remove_prefix(1 + length);
  }
  return script;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

const ProgramAbout kAbout{"fuzz_utf8_terminal", "", {}};

// Starts as the programs start and writes each text as they write their lines.
std::optional<std::uint8_t> WriteTexts(FakeServices& fake, const Script& script) {
  return TerminationOf([&] {
    StartProgram(fake, kAbout);
    if (script.largeBuffers) UseLargeBuffers();
    for (const std::string_view text : script.texts) {
      WriteText(OutputText(CountedString<255>(text)));
      WriteLineEnd();
    }
    EndProgram();
  });
}

// A terminal that takes `room` bytes of UTF-8 in all and then no more, as a full medium.
struct FillingTerminal {
  std::size_t room;
  std::string received;

  platform::Transfer operator()(std::span<const std::uint8_t> utf8) {
    const std::size_t taken = std::min(room, utf8.size());
    room -= taken;
    received.append(utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(taken));
    return {taken, 0};
  }
};

// What the terminal receives of the program's output: UTF-8 text as the console wrote it, any
// other text as the services show it.
std::string ReceivedByTerminal(const FakeServices& fake, bool utf8Text) {
  if (utf8Text) {
    RequireProperty(!fake.shownCharacters, "UTF-8 text is not shown as characters a second time");
    return fake.standardOutput;
  }
  RequireProperty(fake.shownCharacters.has_value(), "the terminal is told what the bytes show");
  FillingTerminal terminal{fake.standardOutput.size() * 4, {}};
  platform::WriteAsShown(BytesOf(fake.standardOutput), *fake.shownCharacters,
                         [&terminal](auto utf8) { return terminal(utf8); });
  return terminal.received;
}

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool ShowsLetter(std::uint8_t byte, char32_t shown, Letters letters) {
  const char32_t itself = kKamenickyLetters[byte - kFirstLetter];
  const auto ascii = static_cast<char32_t>(kAsciiLetters[byte - kFirstLetter]);
  switch (letters) {
    case Letters::kThemselves:
      return shown == itself;
    case Letters::kAscii:
      return shown == ascii;
    case Letters::kThemselvesOrAscii:
      return shown == itself || shown == ascii;
  }
  return false;
}

void CheckCharacter(std::uint8_t byte, char32_t shown, Letters letters, const std::string& where) {
  if (byte < 0x80) {
    RequireProperty(shown == byte, "ASCII shows as itself", where);
    return;
  }
  RequireProperty(!IsControlCharacter(shown) && shown != 0xFFFD,
                  "an 8-bit byte shows as a character that is no control", where);
  if (byte < kFirstLetter + kKamenickyLetters.size()) {
    RequireProperty(ShowsLetter(byte, shown, letters), "a letter shows as the alphabet has it",
                    where);
  }
}

std::string Where(std::size_t text, std::size_t byte, const std::u32string& shown) {
  return "text " + std::to_string(text) + ", byte " + std::to_string(byte) + " of it, " +
         std::to_string(shown.size()) + " characters shown";
}

void CheckCharacters(const std::u32string& shown, const Script& script) {
  const Letters letters = kAlphabetChoices[script.alphabet].letters;
  const std::u32string_view lineEnd = script.alphabet == kUtf8TextChoice ? U"\n" : U"\r\n";
  std::size_t next = 0;
  for (std::size_t t = 0; t < script.texts.size(); ++t) {
    const std::string_view text = script.texts[t];
    for (std::size_t i = 0; i < text.size(); ++i) {
      RequireProperty(next < shown.size(), "one character for each byte", Where(t, i, shown));
      CheckCharacter(static_cast<std::uint8_t>(text[i]), shown[next++], letters,
                     Where(t, i, shown));
    }
    RequireProperty(std::u32string_view(shown).substr(next, lineEnd.size()) == lineEnd,
                    "the line end after each text", Where(t, text.size(), shown));
    next += lineEnd.size();
  }
  RequireProperty(next == shown.size(), "nothing shown but the texts and their line ends");
}

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A terminal that fills up after `room` bytes gets the head of what it would have shown, and
// the count is of the bytes whose characters end within that head.
void CheckFillingTerminal(const FakeServices& fake, const std::string& shown, std::size_t room) {
  FillingTerminal terminal{room, {}};
  const platform::Transfer transfer =
      platform::WriteAsShown(BytesOf(fake.standardOutput), *fake.shownCharacters,
                             [&terminal](auto utf8) { return terminal(utf8); });
  const std::size_t taken = std::min(room, shown.size());
  RequireProperty(terminal.received == shown.substr(0, taken),
                  "a terminal that fills up gets the head of the characters");
  std::size_t whole = 0;
  for (std::size_t end = 1; end <= taken; ++end) {
    if (end == shown.size() || !IsContinuationByte(shown[end])) ++whole;
  }
  RequireProperty(transfer.count == whole && transfer.error == 0,
                  "a terminal that fills up counts the bytes whose whole character it took",
                  "room " + std::to_string(room) + ", count " + std::to_string(transfer.count) +
                      ", expected " + std::to_string(whole));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Script script = ScriptOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const AlphabetChoice& choice = kAlphabetChoices[script.alphabet];
  FakeServices fake;
  fake.utf8Terminal = true;
  fake.outputIsDevice = script.outputIsDevice;
  fake.codePage = choice.codePage;
  if (!choice.variable.empty()) fake.environment.emplace_back(choice.variable);

  const InstalledFake installed(fake);
  const std::optional<std::uint8_t> exit = WriteTexts(fake, script);
  RequireProperty(exit == 0 && fake.console.empty(), "the program ends normally");
  const bool utf8Text = script.alphabet == kUtf8TextChoice;
  const std::string shown = ReceivedByTerminal(fake, utf8Text);
  const std::optional<std::u32string> characters = DecodeUtf8(shown);
  RequireProperty(characters.has_value(), "the terminal gets well-formed UTF-8", Printable(shown));
  CheckCharacters(*characters, script);
  if (!utf8Text) CheckFillingTerminal(fake, shown, script.terminalRoom);
  return 0;
}
