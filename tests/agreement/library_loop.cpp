// The library as a face of its own: reads inputs from standard input, one a line in hexadecimal
// (so that any byte, a CR or a control byte included, reaches the call as it is), and writes one
// answer a line: "W <words>" for words, "B <rounded> <pieces>..." for a cash breakdown, in
// haléře and pieces of each denomination, or "P <problem>" for a text the call refuses.
// Usage: library_loop words|money|breakdown FLAGS
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "libslovy/slovy.h"

namespace {

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(k, 2)), nullptr, 16));
  }
  return bytes;
}

std::string Problem(int code) {
  switch (code) {
    case SLOVY_ERROR_SYNTAX:
      return "P not-a-number";
    case SLOVY_ERROR_RANGE:
      return "P too-large";
    case SLOVY_ERROR_CURRENCY:
      return "P wrong-currency";
    default:
      return "P code " + std::to_string(code);
  }
}

std::string Words(const std::string& text, bool money, unsigned flags) {
  char words[SLOVY_WIDE_WORDS_SIZE];
  const int code = money ? slovy_money_wide(text.data(), text.size(), flags, words, sizeof words,
                                            nullptr, nullptr)
                         : slovy_words_text_wide(text.data(), text.size(), flags, words,
                                                 sizeof words, nullptr, nullptr);
  if (code != SLOVY_OK) return Problem(code);
  std::string answer = "W ";
  answer.append(words);
  return answer;
}

// A negative amount that shows a haléř or more has no pieces to fetch: the problem of the list, as
// the programs name it.
std::string Breakdown(const std::string& text, unsigned flags) {
  slovy_cash cash;
  const int code = slovy_breakdown(text.data(), text.size(), flags, &cash, nullptr);
  if (code != SLOVY_OK) return Problem(code);
  if (cash.negative && cash.amount != 0) return "P negative";
  std::string answer = "B ";
  answer.append(std::to_string(cash.rounded));
  for (int k = 0; k < cash.count; ++k) answer.append(" ").append(std::to_string(cash.pieces[k]));
  return answer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: library_loop words|money|breakdown FLAGS\n";
    return 2;
  }
  const std::string_view call = argv[1];
  const auto flags = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 0));
  std::ios::sync_with_stdio(false);
  for (std::string line; std::getline(std::cin, line);) {
    const std::string text = FromHex(line);
    std::cout << (call == "breakdown" ? Breakdown(text, flags)
                                      : Words(text, call == "money", flags))
              << '\n';
  }
  return 0;
}
