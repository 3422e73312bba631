#include "sql/sql_answer.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/problem_table.h"
#include "libslovy/slovy.h"
#include "request/option_table.h"
#include "startup/quoted_input.h"

namespace {

void Answer(SqlAnswer& answer, bool isWords, std::string_view text) {
  const std::size_t length = std::min(text.size(), sizeof answer.text - 1);
  std::copy_n(text.data(), length, answer.text);
  answer.text[length] = '\0';
  answer.length = length;
  answer.isWords = isWords ? 1 : 0;
}

std::string Quoted(std::string_view text) {
  return QuotedInput(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The entry an option of the SQL functions names: its command-line name without the dashes, or
// the C name of a flag that the command line has no option for. Only what changes the words is
// one: a C flag, or a wording that is the library's default.
const OptionEntry* OptionNamed(std::string_view name) {
  for (const OptionEntry& entry : kOptionTable) {
    const bool named = entry.commandLine.empty() ? entry.cName == name
                                                 : entry.commandLine.substr(0, 2) == "--" &&
                                                       entry.commandLine.substr(2) == name;
    const bool spells = entry.cFlag != 0 || (entry.defaultIn & kLibraryFace) != 0;
    if (named && spells && !entry.takesValue) return &entry;
  }
  return nullptr;
}

// The library's flags of the options, or the option that is none.
struct Flags {
  unsigned flags = 0;
  std::string_view unknown;
  bool known = true;
};

Flags FlagsOf(std::string_view options) {
  Flags result;
  if (options.empty()) return result;
  for (bool last = false; !last;) {
    const std::size_t comma = options.find(',');
    last = comma == std::string_view::npos;
    const std::string_view name = options.substr(0, comma);
    if (!last) options.remove_prefix(comma + 1);
    const OptionEntry* entry = OptionNamed(name);
    if (entry == nullptr) {
      result.known = false;
      result.unknown = name;
      return result;
    }
    if (!entry->cName.empty()) result.flags |= slovy_flag(std::string(entry->cName).c_str());
  }
  return result;
}

// The problem of a library code, as the table of problems words it for this call.
std::string MessageOfCode(SqlCall call, int code, std::string_view text) {
  for (const ProblemEntry& entry : kProblemTable) {
    if (entry.cCode != code) continue;
    if (code == kCRangeError && entry.problem != (call == kSqlMoney ? Problem::kAmountTooLarge
                                                                    : Problem::kNumberTooLarge)) {
      continue;
    }
    std::string message(entry.message);
    if (entry.quotesInput) message += ": " + Quoted(text);
    return message;
  }
  return slovy_error_message(code);
}

}  // namespace

extern "C" void AnswerSqlCall(SqlCall call, const char* text, std::size_t length,
                              const char* options, std::size_t optionsLength, SqlAnswer* answer) {
  const Flags flags = FlagsOf(std::string_view(options, optionsLength));
  if (!flags.known) {
    Answer(*answer, false, "unknown option: " + Quoted(flags.unknown));
    return;
  }
  static_assert(SQL_ANSWER_SIZE >= SLOVY_WIDE_WORDS_SIZE, "every text of words fits");
  char words[SQL_ANSWER_SIZE];
  std::size_t needed = 0;
  std::size_t errorAt = 0;
  const int code = call == kSqlMoney ? slovy_money_wide(text, length, flags.flags, words,
                                                        sizeof words, &needed, &errorAt)
                                     : slovy_words_text_wide(text, length, flags.flags, words,
                                                             sizeof words, &needed, &errorAt);
  if (code == SLOVY_OK) {
    Answer(*answer, true, std::string_view(words, needed));
  } else {
    Answer(*answer, false, MessageOfCode(call, code, std::string_view(text, length)));
  }
}
