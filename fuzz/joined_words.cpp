/*
 * Cuts number words that were written together apart again by taking the longest dictionary word
 * at the front of the text, over and over, and putting a blank between the pieces. The word lists
 * are converted to Kamenický bytes before use, so the text to split must be in those bytes too.
 * Each spelling has its own dictionary, made of the common words and its own.
 */
#include "fuzz/joined_words.h"

#include <vector>

#include "tests/support/czech_text.h"

namespace {

// The words of both spellings, then those of each alone.
constexpr std::string_view kCommonWords[] = {
    "jedna",    "dva",      "tři",      "čtyři",     "pět",        "šest",      "sedm",
    "osm",      "devět",    "deset",    "jedenáct",  "dvanáct",    "třináct",   "čtrnáct",
    "patnáct",  "šestnáct", "sedmnáct", "osmnáct",   "devatenáct", "dvacet",    "třicet",
    "čtyřicet", "padesát",  "šedesát",  "sedmdesát", "osmdesát",   "devadesát", "jeden",
    "sto",      "tisíc",    "tisíce",   "nula",      "mínus",
};
// The hundreds are whole words here: třista beats tři as the longer match and stays in one piece,
// while the modern list has only sta and gives "tři sta".
constexpr std::string_view kDosWords[] = {
    "jedno",   "dvěstě", "třista",   "čtyřista", "pětset",  "šestset",
    "sedmset", "osmset", "devětset", "milión",   "milióny", "miliónů",
};
constexpr std::string_view kModernWords[] = {
    "dvě",      "stě",     "sta",    "set",    "milion", "miliony", "milionů", "miliarda",
    "miliardy", "miliard", "koruna", "koruny", "korun",  "haléř",   "haléře",  "haléřů",
};

std::vector<std::string> Dictionary(JoinedSpelling spelling) {
  std::vector<std::string> words;
  for (const std::string_view word : kCommonWords) words.push_back(KamenickyBytes(word));
  if (spelling == JoinedSpelling::kDos) {
    for (const std::string_view word : kDosWords) words.push_back(KamenickyBytes(word));
  } else {
    for (const std::string_view word : kModernWords) words.push_back(KamenickyBytes(word));
  }
  return words;
}

// Length in bytes of the longest word that `text` starts with, or 0 when none fits; the order of
// the dictionary does not matter.
std::size_t LongestWordAt(std::string_view text, const std::vector<std::string>& dictionary) {
  std::size_t longest = 0;
  for (const std::string& word : dictionary) {
    if (word.size() > longest && text.starts_with(word)) longest = word.size();
  }
  return longest;
}

}  // namespace

std::string SplitJoinedWords(std::string_view text, JoinedSpelling spelling) {
  // Both dictionaries are built on the first call and kept, since the conversion is the same for
  // every input.
  static const std::vector<std::string> dos = Dictionary(JoinedSpelling::kDos);
  static const std::vector<std::string> modern = Dictionary(JoinedSpelling::kModern);
  const std::vector<std::string>& dictionary = spelling == JoinedSpelling::kDos ? dos : modern;
  std::string split;
  while (!text.empty()) {
    if (text.front() == ' ') {
      split += ' ';
      text.remove_prefix(1);
      continue;
    }
    std::size_t length = LongestWordAt(text, dictionary);
    // An unknown part runs to the next blank, or to the end when find gives npos. The front is no
    // blank here, so the length is at least 1 and the loop always advances.
    if (length == 0) length = std::min(text.find(' '), text.size());
    // A blank already copied from the text serves as the separator, so none is doubled.
    if (!split.empty() && split.back() != ' ') split += ' ';
    split += text.substr(0, length);
    text.remove_prefix(length);
  }
  return split;
}
