#include "fuzz/czech_number_reader.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/blank_separated_words.h"

namespace {

// The words in Kamenický bytes: á A0, č 87, ě 88, í A1, ó A2, ř A9, š A8, ů 96. A literal is
// split where a letter that is also a hexadecimal digit follows an escape.
// clang-format off
const std::array<std::string_view, 20> kUnits = {
    "nula", "jedna", "dva", "t\xA9i", "\x87ty\xA9i",
    "p\x88t", "\xA8" "est", "sedm", "osm", "dev\x88t",
    "deset", "jeden\xA0" "ct", "dvan\xA0" "ct", "t\xA9in\xA0" "ct", "\x87trn\xA0" "ct",
    "patn\xA0" "ct", "\xA8" "estn\xA0" "ct", "sedmn\xA0" "ct", "osmn\xA0" "ct",
    "devaten\xA0" "ct",
};
const std::array<std::string_view, 10> kTens = {
    "", "", "dvacet", "t\xA9icet", "\x87ty\xA9icet",
    "pades\xA0t", "\xA8" "edes\xA0t", "sedmdes\xA0t", "osmdes\xA0t", "devades\xA0t",
};
// clang-format on
constexpr std::string_view kMinus = "m\xA1nus";
constexpr std::string_view kZero = "nula";
constexpr std::string_view kOneBeforeGroup = "jeden";
constexpr std::string_view kOneBeforeHundred = "jedno";
constexpr std::string_view kHundred = "sto";

// A group word and the counts it follows: those ending in 1 but not 11 ("one"), those ending in
// 2, 3 or 4 but not 12, 13 or 14 ("few"), and all others ("many").
enum class CountClass { kOne, kFew, kMany };

struct GroupForm {
  std::string_view word;
  std::array<bool, 3> follows;  // indexed by CountClass
};

struct Group {
  std::uint32_t scale;
  std::vector<GroupForm> forms;
};

// clang-format off
const std::array<Group, 2> kGroups = {{
    {1000000, {{"mili\xA2n", {true, false, false}},
               {"mili\xA2ny", {false, true, false}},
               {"mili\xA2n\x96", {false, false, true}}}},
    {1000, {{"tis\xA1" "c", {true, false, true}},
            {"tis\xA1" "ce", {false, true, false}}}},
}};
// clang-format on

CountClass ClassOf(std::uint32_t count) {
  const std::uint32_t last = count % 10;
  const std::uint32_t lastTwo = count % 100;
  if (last == 1 && lastTwo != 11) return CountClass::kOne;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return CountClass::kFew;
  return CountClass::kMany;
}

// The hundreds said as one word: dvěstě, třista, čtyřista, pětset to devětset, and jedenáctset to
// devatenáctset; indexed by the number of hundreds, empty where there is none.
std::array<std::string, 20> HundredsCompounds() {
  std::array<std::string, 20> compounds;
  compounds[2] = "dv\x88st\x88";
  for (std::size_t h = 3; h < compounds.size(); ++h) {
    if (h == 10) continue;
    compounds[h] = std::string(kUnits[h]) + (h <= 4 ? "sta" : "set");
  }
  return compounds;
}

template <typename Table>
std::uint32_t IndexIn(const Table& table, std::string_view word, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i <= to; ++i) {
    if (table[i] == word) return static_cast<std::uint32_t>(i);
  }
  return 0;
}

// The words of one count or of the last group: hundreds, then tens and units.
struct Phrase {
  std::uint32_t value = 0;
  bool endsInJeden = false;
  bool elevenToNineteenHundreds = false;
};

class WordReader {
 public:
  explicit WordReader(std::vector<std::string_view> words) : words_(std::move(words)) {}

  bool AtEnd() const { return position_ == words_.size(); }
  std::string_view Peek() const { return words_[position_]; }
  void Advance() { ++position_; }
  const std::string& Fault() const { return fault_; }
  bool Failed() const { return !fault_.empty(); }
  void Fail(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
  }

  std::optional<Phrase> ReadPhrase() {
    static const std::array<std::string, 20> compounds = HundredsCompounds();
    Phrase phrase;
    const std::size_t start = position_;
    if (Peek() == kOneBeforeHundred) {
      Advance();
      if (AtEnd() || Peek() != kHundred) {
        Fail("jedno not followed by sto");
        return std::nullopt;
      }
      Advance();
      phrase.value = 100;
    } else if (const std::uint32_t h = IndexIn(compounds, Peek(), 2, 19); h != 0) {
      Advance();
      phrase.value = 100 * h;
      phrase.elevenToNineteenHundreds = h >= 11;
    }
    if (!AtEnd()) {
      if (const std::uint32_t t = IndexIn(kTens, Peek(), 2, 9); t != 0) {
        Advance();
        phrase.value += 10 * t;
        if (!AtEnd()) ReadUnit(phrase, 9);
      } else {
        ReadUnit(phrase, 19);
      }
    }
    if (position_ == start) {
      Fail("not a number word: " + std::string(Peek()));
      return std::nullopt;
    }
    return phrase;
  }

 private:
  void ReadUnit(Phrase& phrase, std::uint32_t highest) {
    if (Peek() == kOneBeforeGroup) {
      Advance();
      phrase.value += 1;
      phrase.endsInJeden = true;
    } else if (const std::uint32_t u = IndexIn(kUnits, Peek(), 1, highest); u != 0) {
      Advance();
      phrase.value += u;
    }
  }

  std::vector<std::string_view> words_;
  std::size_t position_ = 0;
  std::string fault_;
};

// After a count: takes the group word when one follows and checks that it is the form the count
// takes; true when it took one.
bool ReadGroupWord(WordReader& reader, const Group& group, const Phrase& count) {
  if (reader.AtEnd()) return false;
  const GroupForm* form = nullptr;
  for (const GroupForm& candidate : group.forms) {
    if (candidate.word == reader.Peek()) form = &candidate;
  }
  if (form == nullptr) return false;
  reader.Advance();
  const CountClass countClass = ClassOf(count.value);
  if (count.value > 999) reader.Fail("a count above 999 before " + std::string(form->word));
  if (!form->follows[static_cast<std::size_t>(countClass)]) {
    reader.Fail(std::to_string(count.value) + " followed by " + std::string(form->word));
  }
  if (count.endsInJeden != (countClass == CountClass::kOne)) {
    reader.Fail(std::to_string(count.value) + " before " + std::string(form->word) +
                (count.endsInJeden ? " ends in jeden" : " does not end in jeden"));
  }
  return true;
}

CzechReading Read(WordReader& reader) {
  CzechReading reading;
  if (reader.Peek() == kMinus) {
    reading.number.negative = true;
    reader.Advance();
    if (reader.AtEnd()) return {{}, "minus alone"};
  }
  std::optional<Phrase> phrase = reader.ReadPhrase();
  bool thousandsSaid = false;
  for (const Group& group : kGroups) {
    if (!phrase || !ReadGroupWord(reader, group, *phrase)) continue;
    reading.number.value += phrase->value * group.scale;
    thousandsSaid = group.scale == 1000;
    phrase = reader.AtEnd() ? std::nullopt : reader.ReadPhrase();
  }
  if (phrase) {
    if (phrase->endsInJeden) reader.Fail("jeden not before a group word");
    if (phrase->elevenToNineteenHundreds && thousandsSaid) {
      reader.Fail("eleven to nineteen hundreds after thousands");
    }
    reading.number.value += phrase->value;
    reading.number.elevenToNineteenHundreds = phrase->elevenToNineteenHundreds;
  }
  if (!reader.Failed() && !reader.AtEnd()) {
    reader.Fail("unexpected word: " + std::string(reader.Peek()));
  }
  reading.fault = reader.Fault();
  return reading;
}

}  // namespace

CzechReading ReadCzechNumber(std::string_view words) {
  BlankSeparatedWords split = SplitAtBlanks(words);
  if (!split.fault.empty()) return {{}, split.fault};
  if (split.words.size() == 1 && split.words[0] == kZero) return {};
  WordReader reader(std::move(split.words));
  return Read(reader);
}
