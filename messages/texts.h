#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/services.h"

// The programs' fixed texts in the language the environment chooses (CzechChosen) of `services`, in
// the bytes they go out in. Each text is named by its English, as the catalogue holds it; "%s" in
// it stands for a fill, which goes in as it is, so that what the user typed is quoted unchanged.
// English goes out as it is; Czech in the letters of the selected console alphabet.

// `english` in the chosen language as it is written to standard error: in UTF-8 text and at a
// terminal that shows UTF-8 UTF-8, otherwise each letter as the alphabet's byte for it.
std::string ErrorTextOf(const platform::Services& services, std::string_view english);

// `english` in the chosen language as it is handed to the console's WriteText: in UTF-8 text
// Kamenický, which the console writes as UTF-8.
std::string ConsoleTextOf(const platform::Services& services, std::string_view english);

// A reason that a filter names a line or row with, a text of the programs that may be followed by
// ": " and the input it quotes: that text as ErrorTextOf gives it, and the rest as it is.
std::string ErrorReasonOf(const platform::Services& services, std::string_view reason);

// `text` with each "%s" in turn replaced by the next of `fills`.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> fills);
