#include "tests/support/rule_words.h"

#include <string_view>
#include <vector>

namespace {

// A word and whether it stands apart from its neighbours even when the numerals are joined: the
// minus word and the money nouns do.
struct Word {
  std::string text;
  bool apart = false;
};
using Words = std::vector<Word>;

// The words with a blank between them where they stand apart; with `capital`, the first letter
// upper case (the words start with a small letter of ASCII, č or š).
std::string Joined(const Words& words, RuleStyle style) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0 && (!style.joined || words[i].apart || words[i - 1].apart)) text += ' ';
    text += words[i].text;
  }
  if (!style.capital) return text;
  if (text.starts_with("č")) return "Č" + text.substr(std::string_view("č").size());
  if (text.starts_with("š")) return "Š" + text.substr(std::string_view("š").size());
  text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// A unit 1 to 19 said alone, or before a noun of `gender`.
std::string Unit(std::uint64_t unit, std::optional<Gender> gender) {
  const AgreeingUnit* agreeing = unit == 1 ? &kOne : unit == 2 ? &kTwo : nullptr;
  if (agreeing == nullptr) return std::string(kUnitWords[unit]);
  if (!gender) return std::string(agreeing->alone);
  return std::string(agreeing->before[static_cast<std::size_t>(*gender)]);
}

// A count from 1 to 999, or 1100 to 1999 in the hundreds style, its last word agreeing with
// `gender` when a noun follows.
void AddCount(Words& words, std::uint64_t count, std::optional<Gender> gender,
              const SpellingRules& rules) {
  const std::uint64_t hundreds = count / 100;
  const std::uint64_t rest = count % 100;
  if (hundreds == 1) {
    if (rules.oneHundredCounted) words.push_back({Unit(1, kHundredGender)});
    words.push_back({std::string(HundredWord(1))});
  } else if (hundreds > 1) {
    const std::string unit = Unit(hundreds, kHundredGender);
    const std::string hundred(HundredWord(static_cast<std::uint32_t>(hundreds)));
    if (rules.hundredsJoined) {
      words.push_back({unit + hundred});
    } else {
      words.push_back({unit});
      words.push_back({hundred});
    }
  }
  if (rest == 0) return;
  if (rest < 20) {
    words.push_back({Unit(rest, gender)});
    return;
  }
  words.push_back({std::string(kTensWords[rest / 10])});
  if (rest % 10 != 0) words.push_back({Unit(rest % 10, gender)});
}

void AddNoun(Words& words, const Noun& noun, std::uint64_t count, bool apart) {
  words.push_back({std::string(noun.After(count)), apart});
}

// The words of 1 to the limit less 1; the last group agrees with `lastGender` when a noun
// follows it.
void AddNumber(Words& words, std::uint64_t n, const SpellingRules& rules, bool hundreds,
               std::optional<Gender> lastGender) {
  struct GroupWord {
    std::uint64_t size;
    const Noun& noun;
  };
  const GroupWord groupWords[] = {{1'000'000'000'000'000, rules.quadrillion},
                                  {1'000'000'000'000, rules.trillion},
                                  {1'000'000'000, rules.billion},
                                  {1'000'000, rules.million},
                                  {1'000, kThousand}};
  const bool saidAsHundreds =
      hundreds && n % 1'000'000 >= kFirstSaidAsHundreds && n % 1'000'000 < kPastSaidAsHundreds;
  for (const GroupWord& group : groupWords) {
    if (group.size == 1'000 && saidAsHundreds) break;
    const std::uint64_t count = n / group.size % 1000;
    if (count == 0) continue;
    if (count == 1 && rules.leadingOneLeftOut && n < 2 * group.size) {
      words.push_back({std::string(group.noun.one)});
      continue;
    }
    AddCount(words, count, group.noun.gender, rules);
    AddNoun(words, group.noun, count, false);
  }
  const std::uint64_t last = saidAsHundreds ? n % 1'000'000 : n % 1000;
  if (last != 0) AddCount(words, last, lastGender, rules);
}

}  // namespace

std::optional<std::string> RuleNumberWords(bool negative, std::uint64_t magnitude,
                                           RuleStyle style) {
  const SpellingRules& rules = kSpellings[static_cast<std::size_t>(style.spelling)];
  if (magnitude >= rules.limit) return std::nullopt;
  if (magnitude == 0) return Joined({{std::string(kZero)}}, style);
  Words words;
  if (negative) words.push_back({std::string(rules.minus), true});
  AddNumber(words, magnitude, rules, style.hundreds && rules.hundredsStyle, std::nullopt);
  return Joined(words, style);
}

std::optional<std::string> RuleMoneyWords(bool negative, WideUnsigned hundredths, RuleStyle style,
                                          RuleWording wording) {
  const SpellingRules& rules = kSpellings[static_cast<std::size_t>(style.spelling)];
  const CurrencyNouns& nouns = kCurrencies[CurrencyNounsOf(wording.currency, wording.fullName)];
  if (hundredths / kHundredthsPerUnit >= rules.limit) return std::nullopt;
  const auto units = static_cast<std::uint64_t>(hundredths / kHundredthsPerUnit);
  const auto belowUnit = static_cast<std::uint64_t>(hundredths % kHundredthsPerUnit);
  Words words;
  if (hundredths == 0 && !wording.fraction) {
    words.push_back({std::string(kZero)});
    AddNoun(words, nouns.unit, 0, true);
    return Joined(words, style);
  }
  if (negative && hundredths != 0) words.push_back({std::string(rules.minus), true});
  if (units != 0) {
    AddNumber(words, units, rules, false, nouns.unit.gender);
    // After a group word the noun takes the form of the last group, 0: tisíc korun.
    AddNoun(words, nouns.unit, units % 1000, true);
  } else if (wording.fraction) {
    words.push_back({std::string(kZero)});
    AddNoun(words, nouns.unit, 0, true);
  }
  if (wording.fraction) {
    const char digits[] = {static_cast<char>('0' + belowUnit / 10),
                           static_cast<char>('0' + belowUnit % 10), '\0'};
    words.push_back({std::string(digits) + "/100", true});
  } else if (belowUnit != 0) {
    AddCount(words, belowUnit, nouns.hundredth.gender, rules);
    AddNoun(words, nouns.hundredth, belowUnit, true);
  }
  return Joined(words, style);
}
