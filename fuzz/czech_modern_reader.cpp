#include "fuzz/czech_modern_reader.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "fuzz/blank_separated_words.h"
#include "tests/support/czech_text.h"

namespace {

// How a count's last word agrees with the noun after it.
enum class Gender { kMasculine, kFeminine, kNone };

// The forms of a noun after a count ending in 1 (not 11), in 2 to 4 (not 12 to 14), and after
// every other count; its gender; and for a group word the value of one.
struct Noun {
  std::array<std::string, 3> forms;
  Gender gender;
  std::uint64_t scale;
};

std::string Kamenicky(std::string_view utf8) {
  return CzechText(utf8, TestAlphabet::kKamenicky);
}

Noun MakeNoun(std::string_view one, std::string_view few, std::string_view many, Gender gender,
              std::uint64_t scale) {
  return {{Kamenicky(one), Kamenicky(few), Kamenicky(many)}, gender, scale};
}

struct Words {
  std::array<std::string, 20> units;     // 1 to 19 as at the end of a plain number
  std::array<std::string, 10> tens;      // 2 to 9
  std::array<std::string, 10> hundreds;  // the word after the count of hundreds, 2 to 9
  std::string jeden, dve, sto, minus, nula;
  std::array<Noun, 3> groups;  // miliarda, milion, tisíc
  Noun crown, haler;
};

const Words& TheWords() {
  static const Words words = [] {
    Words w;
    const std::array<std::string_view, 20> units = {
        "",        "jedna",   "dva",      "tři",      "čtyři",    "pět",       "šest",
        "sedm",    "osm",     "devět",    "deset",    "jedenáct", "dvanáct",   "třináct",
        "čtrnáct", "patnáct", "šestnáct", "sedmnáct", "osmnáct",  "devatenáct"};
    const std::array<std::string_view, 10> tens = {"",         "",         "dvacet",  "třicet",
                                                   "čtyřicet", "padesát",  "šedesát", "sedmdesát",
                                                   "osmdesát", "devadesát"};
    for (std::size_t i = 0; i < units.size(); ++i) w.units[i] = Kamenicky(units[i]);
    for (std::size_t i = 0; i < tens.size(); ++i) w.tens[i] = Kamenicky(tens[i]);
    for (std::size_t h = 2; h < 10; ++h)
      w.hundreds[h] = Kamenicky(h == 2 ? "stě" : h <= 4 ? "sta" : "set");
    w.jeden = "jeden";
    w.dve = Kamenicky("dvě");
    w.sto = "sto";
    w.minus = Kamenicky("mínus");
    w.nula = "nula";
    w.groups = {MakeNoun("miliarda", "miliardy", "miliard", Gender::kFeminine, 1000000000),
                MakeNoun("milion", "miliony", "milionů", Gender::kMasculine, 1000000),
                MakeNoun("tisíc", "tisíce", "tisíc", Gender::kMasculine, 1000)};
    w.crown = MakeNoun("koruna", "koruny", "korun", Gender::kFeminine, 1);
    w.haler = MakeNoun("haléř", "haléře", "haléřů", Gender::kMasculine, 1);
    return w;
  }();
  return words;
}

// The form a noun takes after `count`: 0 for one, 1 for few, 2 for many.
std::size_t FormAfter(std::uint64_t count) {
  const std::uint64_t lastTwo = count % 100;
  if (lastTwo >= 10 && lastTwo < 20) return 2;
  if (count % 10 == 1) return 0;
  if (count % 10 >= 2 && count % 10 <= 4) return 1;
  return 2;
}

// How the last word of a count was said.
enum class LastWord { kJedna, kJeden, kDva, kDve, kOther };

struct Count {
  std::uint64_t value = 0;
  LastWord last = LastWord::kOther;
};

class ModernReader {
 public:
  explicit ModernReader(std::vector<std::string_view> words) : words_(std::move(words)) {}

  bool AtEnd() const { return position_ == words_.size(); }
  bool Next(std::string_view word) const { return !AtEnd() && words_[position_] == word; }
  bool Take(std::string_view word) {
    if (!Next(word)) return false;
    ++position_;
    return true;
  }
  void Fail(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
  }
  const std::string& Fault() const { return fault_; }
  std::string Word() const { return AtEnd() ? "the end" : std::string(words_[position_]); }

  // A count from 1 to 999, or nothing when no number word comes next.
  std::optional<Count> ReadCount() {
    const Words& w = TheWords();
    Count count;
    const std::size_t start = position_;
    if (Take(w.sto)) {
      count.value = 100;
    } else {
      ReadHundreds(count);
    }
    ReadTensAndUnits(count);
    if (position_ == start) return std::nullopt;
    return count;
  }

  // The form of `noun` after `count`, and the count's last word agreeing with its gender.
  bool TakeNounAfter(const Noun& noun, const Count& count) {
    for (std::size_t form = 0; form < noun.forms.size(); ++form) {
      if (!Next(noun.forms[form])) continue;
      if (form != FormAfter(count.value) &&
          noun.forms[form] != noun.forms[FormAfter(count.value)]) {
        Fail(std::to_string(count.value) + " followed by " + noun.forms[form]);
      }
      CheckGender(count, noun.gender, noun.forms[form]);
      ++position_;
      return true;
    }
    return false;
  }

  void CheckGender(const Count& count, Gender gender, const std::string& noun) {
    const bool masculineWord = count.last == LastWord::kJeden || count.last == LastWord::kDva;
    const bool feminineWord = count.last == LastWord::kJedna || count.last == LastWord::kDve;
    if ((gender == Gender::kMasculine && feminineWord) ||
        (gender == Gender::kFeminine && masculineWord)) {
      Fail(std::to_string(count.value) + " in the wrong gender before " + noun);
    }
    if (gender == Gender::kNone &&
        (count.last == LastWord::kJeden || count.last == LastWord::kDve)) {
      Fail("jeden or dvě at the end of a number");
    }
  }

 private:
  void ReadHundreds(Count& count) {
    const Words& w = TheWords();
    for (std::uint64_t h = 2; h < 10; ++h) {
      const std::string& unit = h == 2 ? w.dve : w.units[h];
      if (!Next(unit) || position_ + 1 >= words_.size()) continue;
      if (words_[position_ + 1] != w.hundreds[h]) continue;
      position_ += 2;
      count.value = 100 * h;
      return;
    }
  }

  void ReadTensAndUnits(Count& count) {
    const Words& w = TheWords();
    for (std::uint64_t t = 2; t < 10; ++t) {
      if (!Take(w.tens[t])) continue;
      count.value += 10 * t;
      ReadUnit(count, 9);
      return;
    }
    ReadUnit(count, 19);
  }

  void ReadUnit(Count& count, std::uint64_t highest) {
    const Words& w = TheWords();
    if (Take(w.jeden)) {
      count.value += 1;
      count.last = LastWord::kJeden;
    } else if (Take(w.dve)) {
      count.value += 2;
      count.last = LastWord::kDve;
    } else {
      for (std::uint64_t u = 1; u <= highest; ++u) {
        if (!Take(w.units[u])) continue;
        count.value += u;
        count.last = u == 1 ? LastWord::kJedna : u == 2 ? LastWord::kDva : LastWord::kOther;
        return;
      }
    }
  }

  std::vector<std::string_view> words_;
  std::size_t position_ = 0;
  std::string fault_;
};

// The groups of miliardy, millions and thousands; a group word without a count stands for one,
// allowed only where it starts the number. Leaves `pending` as the count read after the last
// group word, if any.
std::uint64_t ReadGroups(ModernReader& reader, std::optional<Count>& pending) {
  std::uint64_t value = 0;
  bool started = false;
  pending = reader.ReadCount();
  for (const Noun& group : TheWords().groups) {
    if (!pending) {
      if (!reader.TakeNounAfter(group, Count{1, LastWord::kOther})) continue;
      if (started)
        reader.Fail("a count of one left out inside the number before " + group.forms[0]);
      value += group.scale;
    } else {
      if (!reader.TakeNounAfter(group, *pending)) continue;
      if (!started && pending->value == 1) reader.Fail("a count of one said at the start");
      value += pending->value * group.scale;
    }
    started = true;
    pending = reader.ReadCount();
  }
  return value;
}

ModernReading Finish(ModernReader& reader, ModernNumber number) {
  if (reader.Fault().empty() && !reader.AtEnd()) reader.Fail("unexpected word: " + reader.Word());
  return {number, reader.Fault()};
}

}  // namespace

ModernReading ReadModernNumber(std::string_view text) {
  BlankSeparatedWords split = SplitAtBlanks(text);
  if (!split.fault.empty()) return {{}, split.fault};
  if (split.words.size() == 1 && split.words[0] == TheWords().nula) return {};
  ModernReader reader(std::move(split.words));
  ModernNumber number;
  number.negative = reader.Take(TheWords().minus);
  std::optional<Count> last;
  number.whole = ReadGroups(reader, last);
  if (last) {
    reader.CheckGender(*last, Gender::kNone, "");
    number.whole += last->value;
  } else if (number.whole == 0) {
    reader.Fail("no number: " + reader.Word());
  }
  return Finish(reader, number);
}

ModernReading ReadModernAmount(std::string_view text) {
  BlankSeparatedWords split = SplitAtBlanks(text);
  if (!split.fault.empty()) return {{}, split.fault};
  const Words& w = TheWords();
  if (split.words.size() == 2 && split.words[0] == w.nula && split.words[1] == w.crown.forms[2]) {
    return {};
  }
  ModernReader reader(std::move(split.words));
  ModernNumber number;
  number.negative = reader.Take(w.minus);
  std::optional<Count> last;
  number.whole = ReadGroups(reader, last);
  const Count crowns = last ? *last : Count{number.whole, LastWord::kOther};
  const bool crownsSaid = (last || number.whole != 0) && reader.TakeNounAfter(w.crown, crowns);
  if (last && crownsSaid) number.whole += last->value;
  if (!crownsSaid && number.whole != 0) reader.Fail("crowns without koruna: " + reader.Word());
  std::optional<Count> halers = crownsSaid ? reader.ReadCount() : last;
  if (halers) {
    if (halers->value > 99) reader.Fail("more than 99 haléře");
    if (!reader.TakeNounAfter(w.haler, *halers))
      reader.Fail("haléře without haléř: " + reader.Word());
    number.halers = static_cast<std::uint32_t>(halers->value);
  } else if (!crownsSaid) {
    reader.Fail("no amount: " + reader.Word());
  }
  return Finish(reader, number);
}
