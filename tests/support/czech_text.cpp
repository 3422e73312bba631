#include "tests/support/czech_text.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace {

struct Letter {
  std::string_view utf8;
  std::array<char, 5> bytes;  // in the order of TestAlphabet
};

// ASCII, CP 437, Kamenický, Latin 2 (CP 852), Windows-1250.
constexpr std::array<Letter, 13> kLetters = {{
    {"Č", {'C', 'C', '\x80', '\xAC', '\xC8'}},
    {"Ř", {'R', 'R', '\x9E', '\xFC', '\xD8'}},
    {"Š", {'S', 'S', '\x9B', '\xE6', '\x8A'}},
    {"á", {'a', '\xA0', '\xA0', '\xA0', '\xE1'}},
    {"č", {'c', 'c', '\x87', '\x9F', '\xE8'}},
    {"é", {'e', '\x82', '\x82', '\x82', '\xE9'}},
    {"ě", {'e', 'e', '\x88', '\xD8', '\xEC'}},
    {"í", {'i', '\xA1', '\xA1', '\xA1', '\xED'}},
    {"ó", {'o', '\xA2', '\xA2', '\xA2', '\xF3'}},
    {"ř", {'r', 'r', '\xA9', '\xFD', '\xF8'}},
    {"š", {'s', 's', '\xA8', '\xE7', '\x9A'}},
    {"ů", {'u', 'u', '\x96', '\x85', '\xF9'}},
    {"ý", {'y', 'y', '\x98', '\xEC', '\xFD'}},
}};

}  // namespace

std::string CzechText(std::string_view utf8, TestAlphabet alphabet) {
  std::string bytes;
  while (!utf8.empty()) {
    if (static_cast<unsigned char>(utf8.front()) < 0x80) {
      bytes += utf8.front();
      utf8.remove_prefix(1);
      continue;
    }
    const Letter* found = nullptr;
    for (const Letter& letter : kLetters) {
      if (utf8.starts_with(letter.utf8)) found = &letter;
    }
    if (found == nullptr) throw std::invalid_argument("no test bytes for this letter");
    bytes += found->bytes[static_cast<std::size_t>(alphabet)];
    utf8.remove_prefix(found->utf8.size());
  }
  return bytes;
}
