#pragma once

#include <string>
#include <string_view>

// Puts the blanks back between the words of joined numerals, so that the readers of the words
// apart can read them: every word of `text` (between blanks) is cut into the longest number words
// of the spelling from its start. A part that is no number word is left as it stands, for the
// reader to refuse. No number word of either spelling starts with what another one leaves over
// (tisíc and tisíce, jeden and jedenáct), so the longest word is always the right one.
enum class JoinedSpelling { kDos, kModern };

std::string SplitJoinedWords(std::string_view text, JoinedSpelling spelling);
