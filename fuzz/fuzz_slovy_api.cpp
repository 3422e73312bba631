// The library's C interface with random calls, styles, buffer sizes and texts.
//
// The input: a byte choosing the function (and with its bit 0x40 the wide call of the words and
// money calls, which go on past 10^12), four bytes of flags (any bits, unknown ones included),
// a byte for the buffer size (0 to 255), eight bytes of a whole number, then the text, handed
// over without a NUL in a block of exactly its length, as the buffer is one of exactly its size,
// so that AddressSanitizer sees any byte read or written past either.
//
// Properties: every call gives a known code; a written text ends with its NUL within the size
// and is `needed` bytes long; a buffer too small gives an empty text and the length a second
// call with that room fills; a refusal lies within the text; a value read reads back as itself;
// today's pieces add up to the rounded amount; every message is a text; and the words of a first
// call are the wide call's words of the same input.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "libslovy/slovy.h"

namespace {

constexpr std::size_t kHeader = 1 + 4 + 1 + 8;

struct Call {
  unsigned function;
  bool wide;
  unsigned flags;
  std::size_t size;
  std::int64_t number;
  const char* text;
  std::size_t length;
};

// One text call into a buffer of exactly `size` bytes (none for 0).
int TextCall(const Call& call, std::size_t size, std::string& written, std::size_t& needed,
             std::size_t& errorAt) {
  std::unique_ptr<char[]> buf(size > 0 ? new char[size] : nullptr);
  if (size > 0) std::memset(buf.get(), 'X', size);
  needed = 12345;
  errorAt = 12345;
  int code = 0;
  switch (call.function) {
    case 0:
      code = (call.wide ? slovy_words_wide : slovy_words)(call.number, call.flags, buf.get(), size,
                                                          &needed);
      errorAt = 0;
      break;
    case 1:
      code = (call.wide ? slovy_words_text_wide : slovy_words_text)(
          call.text, call.length, call.flags, buf.get(), size, &needed, &errorAt);
      break;
    case 2:
      code = (call.wide ? slovy_money_wide : slovy_money)(call.text, call.length, call.flags,
                                                          buf.get(), size, &needed, &errorAt);
      break;
    case 3:
      code = (call.wide ? slovy_money_minor_wide : slovy_money_minor)(call.number, call.flags,
                                                                      buf.get(), size, &needed);
      errorAt = 0;
      break;
    default:
      code = slovy_read(call.text, call.length, buf.get(), size, &needed, &errorAt);
      break;
  }
  RequireProperty(code >= SLOVY_OK && code <= SLOVY_ERROR_CURRENCY && code != SLOVY_ERROR_NULL,
                  "a call gives a known code", std::to_string(code));
  RequireProperty(slovy_error_message(code) != nullptr, "every code has a message");
  if (size > 0) {
    RequireProperty(std::memchr(buf.get(), 0, size) != nullptr, "the buffer holds a NUL");
    written = buf.get();
  }
  if (code == SLOVY_OK) {
    RequireProperty(written.size() == needed, "the text is as long as needed says");
  } else if (code == SLOVY_ERROR_BUFFER) {
    RequireProperty(needed >= size, "a buffer too small is smaller than the text");
    RequireProperty(size == 0 || written.empty(), "a buffer too small holds an empty text");
  } else {
    RequireProperty(needed == 0, "an error needs no room");
  }
  if (code == SLOVY_ERROR_SYNTAX || code == SLOVY_ERROR_CURRENCY) {
    RequireProperty(errorAt <= call.length, "a refusal lies within the text");
  } else {
    RequireProperty(errorAt == 0, "only a refusal has a position");
  }
  return code;
}

void CheckBreakdown(const Call& call) {
  slovy_cash cash;
  std::size_t errorAt = 12345;
  const int code = slovy_breakdown(call.text, call.length, call.flags, &cash, &errorAt);
  RequireProperty(code == SLOVY_OK || code == SLOVY_ERROR_RANGE || code == SLOVY_ERROR_SYNTAX ||
                      code == SLOVY_ERROR_STYLE || code == SLOVY_ERROR_CURRENCY,
                  "a breakdown gives a known code", std::to_string(code));
  if (code != SLOVY_OK) {
    RequireProperty(cash.count == 0, "a refused list is empty");
    return;
  }
  RequireProperty(cash.count == ((call.flags & SLOVY_DOS) ? 17 : 12), "the list's denominations");
  if (call.flags & SLOVY_DOS) return;
  std::uint64_t sum = 0;  // at most the rounded amount, below 10^17
  for (int k = 0; k < cash.count; ++k) {
    sum += cash.pieces[k] * cash.denominations[k];
  }
  RequireProperty(cash.negative ? sum == 0 : sum == cash.rounded,
                  "today's pieces make the rounded amount");
  RequireProperty(cash.remainder == 0, "today's list leaves no remainder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeader) return 0;
  Call call{};
  call.function = data[0] % 6;
  call.wide = (data[0] & 0x40) != 0;
  std::memcpy(&call.flags, data + 1, 4);
  // Mostly the flags a call takes, so that most inputs reach the words.
  if (data[0] & 0x80) call.flags &= 0xFF;
  call.size = data[5];
  std::memcpy(&call.number, data + 6, 8);
  call.length = size - kHeader;
  const std::unique_ptr<char[]> exact(new char[call.length]);
  std::memcpy(exact.get(), data + kHeader, call.length);
  call.text = exact.get();

  if (call.function == 5) {
    CheckBreakdown(call);
    return 0;
  }
  std::string written;
  std::size_t needed = 0;
  std::size_t errorAt = 0;
  const int code = TextCall(call, call.size, written, needed, errorAt);
  if (code == SLOVY_ERROR_BUFFER) {
    std::string full;
    std::size_t again = 0;
    RequireProperty(TextCall(call, needed + 1, full, again, errorAt) == SLOVY_OK && again == needed,
                    "the room a call asks for is enough");
  }
  if (code == SLOVY_OK && call.function <= 3 && !call.wide) {
    Call wide = call;
    wide.wide = true;
    std::string wideWords;
    std::size_t wideNeeded = 0;
    std::size_t wideErrorAt = 0;
    RequireProperty(
        TextCall(wide, SLOVY_WIDE_WORDS_SIZE, wideWords, wideNeeded, wideErrorAt) == SLOVY_OK &&
            wideWords == written,
        "a first call's words are the wide call's", written);
  }
  if (code == SLOVY_OK && call.function == 4) {
    char back[SLOVY_VALUE_SIZE];
    RequireProperty(slovy_read(written.data(), written.size(), back, sizeof back, nullptr,
                               nullptr) == SLOVY_OK &&
                        written == back,
                    "a value read reads back as itself", written);
  }
  return 0;
}
