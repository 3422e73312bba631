#pragma once

#include <string>
#include <string_view>

// Expected program texts written readably: a UTF-8 literal of ASCII and the Czech letters the
// programs use, turned into the bytes of one output alphabet.
enum class TestAlphabet { kAscii, kCp437, kKamenicky, kLatin2, kWindowsCz };

// Throws std::invalid_argument for a character outside ASCII that the table does not hold.
std::string CzechText(std::string_view utf8, TestAlphabet alphabet);

inline std::string KamenickyBytes(std::string_view utf8) {
  return CzechText(utf8, TestAlphabet::kKamenicky);
}
