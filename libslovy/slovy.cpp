#include "libslovy/slovy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cash_lists/cash_list.h"
#include "cash_lists/cash_totals.h"
#include "cash_lists/current_cash_list.h"
#include "cash_lists/denominations.h"
#include "cash_lists/dos_cash_list.h"
#include "core/cash_breakdown.h"
#include "core/cash_lines.h"
#include "core/czech_notation.h"
#include "core/exact_decimal.h"
#include "core/number_words.h"
#include "core/problem_table.h"
#include "core/todays_amount.h"
#include "real/real_decimal_mantissa.h"
#include "request/option_table.h"
#include "request/request.h"

namespace {

static_assert(kWordsRoomBelowTrillion <= SLOVY_WORDS_SIZE,
              "every text of words below 10^12 fits the documented size");
static_assert(kWordsRoom <= SLOVY_WIDE_WORDS_SIZE, "every text of words fits the wide size");
static_assert(kCanonicalTextRoom < SLOVY_VALUE_SIZE, "every value text fits the documented size");
static_assert(kCurrentDenominationCount <= SLOVY_CASH_ROWS &&
              kDenominationCount <= SLOVY_CASH_ROWS);
static_assert(SLOVY_CASH_ROWS == SLOVY_DENOMINATIONS_MAX, "both lists hold the longest list");

// The fields of a list before its rows: the least a caller's list must hold.
constexpr std::size_t kCashListHead = offsetof(struct slovy_cash_list, rows);

// Each flag is its option's bit in the table of options, and each code of a problem the table of
// problems' code.
static_assert(SLOVY_DOS == CFlagNamed("dos") && SLOVY_HUNDREDS == CFlagNamed("hundreds") &&
              SLOVY_JOINED == CFlagNamed("joined") && SLOVY_CAPITAL == CFlagNamed("capital") &&
              SLOVY_EUR == CFlagNamed("eur") && SLOVY_FULL_NAME == CFlagNamed("full-name") &&
              SLOVY_FRACTION == CFlagNamed("fraction") && SLOVY_WITH_ONE == CFlagNamed("with-one"));
static_assert(SLOVY_ERROR_SYNTAX == kCSyntaxError && SLOVY_ERROR_RANGE == kCRangeError &&
              SLOVY_ERROR_CURRENCY == kCCurrencyError && SLOVY_ERROR_NEGATIVE == kCNegativeError);

constexpr unsigned kWordFlags =
    SLOVY_DOS | SLOVY_HUNDREDS | SLOVY_JOINED | SLOVY_CAPITAL | SLOVY_WITH_ONE;
constexpr unsigned kMoneyFlags = SLOVY_DOS | SLOVY_JOINED | SLOVY_CAPITAL | SLOVY_EUR |
                                 SLOVY_FULL_NAME | SLOVY_FRACTION | SLOVY_WITH_ONE;
constexpr unsigned kBreakdownFlags = SLOVY_DOS;

// A text in the library's callers is UTF-8: no 8-bit byte stands for a no-break space or č.
constexpr NotationBytes kUtf8Only{};

// A cash list is made for an amount below 10^15 Kč.
constexpr std::uint64_t kPastLargestCashCrowns = kPastLargestCurrentHalere / 100;

WordStyle WordStyleOf(unsigned flags) {
  return {.spelling = (flags & SLOVY_DOS)        ? Spelling::kDos
                      : (flags & SLOVY_WITH_ONE) ? Spelling::kTodayWithOne
                                                 : Spelling::kToday,
          .joined = (flags & SLOVY_JOINED) != 0,
          .encoding = WordEncoding::kUtf8,
          .hundreds = (flags & SLOVY_HUNDREDS) != 0,
          .capital = (flags & SLOVY_CAPITAL) != 0};
}

MoneyWording MoneyWordingOf(unsigned flags) {
  return {.currency = (flags & SLOVY_EUR) ? Currency::kEur : Currency::kCzk,
          .fullName = (flags & SLOVY_FULL_NAME) != 0,
          .fraction = (flags & SLOVY_FRACTION) != 0};
}

bool StyleTaken(unsigned flags, unsigned taken) {
  if ((flags & ~taken) != 0) return false;
  return !((flags & SLOVY_HUNDREDS) && !(flags & SLOVY_DOS));
}

// Where a call's text goes: the buffer and its size, the length wanted back, and the position
// of a refusal. Every outcome clears what it does not set, so a caller never reads an old value.
class Answer {
 public:
  Answer(char* buf, std::size_t size, std::size_t* needed, std::size_t* errorAt)
      : buf_(buf), size_(size), needed_(needed), errorAt_(errorAt) {
    if (needed_ != nullptr) *needed_ = 0;
    if (errorAt_ != nullptr) *errorAt_ = 0;
    if (buf_ != nullptr && size_ > 0) buf_[0] = 0;
  }

  // A buffer that is given room must be there.
  bool BufferMissing() const { return buf_ == nullptr && size_ > 0; }

  int Text(const void* bytes, std::size_t length) {
    if (needed_ != nullptr) *needed_ = length;
    if (length >= size_) return SLOVY_ERROR_BUFFER;
    std::memcpy(buf_, bytes, length);
    buf_[length] = 0;
    return SLOVY_OK;
  }

  // The buffer itself, when it has `room` bytes.
  std::uint8_t* Room(std::size_t room) const {
    return size_ >= room ? reinterpret_cast<std::uint8_t*>(buf_) : nullptr;
  }

  // A text of `length` bytes, written into the buffer's room already.
  int Written(std::size_t length) {
    if (needed_ != nullptr) *needed_ = length;
    buf_[length] = 0;
    return SLOVY_OK;
  }

  int Refused(std::size_t at, int code = SLOVY_ERROR_SYNTAX) {
    if (errorAt_ != nullptr) *errorAt_ = at;
    return code;
  }

  // A text whose amount is written in another currency than the call's.
  int InAnotherCurrency(const NotationReading& reading) {
    return Refused(reading.currencyAt, SLOVY_ERROR_CURRENCY);
  }

  // A text read to no value: a number too large to hold, or no number.
  int Unread(const NotationReading& reading) {
    if (reading.tooLarge) return SLOVY_ERROR_RANGE;
    return Refused(reading.refusedAt);
  }

 private:
  char* buf_;
  std::size_t size_;
  std::size_t* needed_;
  std::size_t* errorAt_;
};

// The words a core writer puts into a room of kWordsRoom bytes, or the range code for none. A
// buffer with that room takes them straight (the writer's copies of a fixed size stay within
// it); a smaller one gets them through a room of the library's own. A writer of a magnitude below
// 10^12 needs only kWordsRoomBelowTrillion.
template <typename Write>
int WordsInto(Answer& answer, std::size_t needs, Write write) {
  if (std::uint8_t* room = answer.Room(needs)) {
    const std::size_t length = write(room);
    if (length == kPastTheLimit) {
      room[0] = 0;
      return SLOVY_ERROR_RANGE;
    }
    return answer.Written(length);
  }
  std::uint8_t words[kWordsRoom];
  const std::size_t length = write(words);
  if (length == kPastTheLimit) return SLOVY_ERROR_RANGE;
  return answer.Text(words, length);
}

std::span<const std::uint8_t> TextBytes(const char* text, std::size_t length) {
  if (length == SLOVY_NUL_TERMINATED) length = std::strlen(text);
  return {reinterpret_cast<const std::uint8_t*>(text), length};
}

// The C code of a problem, as the table of problems gives it.
int CodeOf(Problem problem) {
  return EntryOf(problem).cCode;
}

// The words that `request` gives for `text`, in UTF-8, or the code of what leaves it without any:
// a text that is no number, with the byte where it stops being one, an amount in another
// currency, with the byte where its currency starts, or a value past the words.
int RequestedWords(Answer& answer, Request request, std::span<const std::uint8_t> text) {
  request.style.encoding = WordEncoding::kUtf8;
  const RequestAnswer words = AnswerRequest(request, text, kUtf8Only);
  if (words.pastLimit) return SLOVY_ERROR_RANGE;
  if (words.problem) {
    const int code = CodeOf(*words.problem);
    // A text that is no number, or an amount in another currency, has its place in the text.
    const bool placed = code == SLOVY_ERROR_SYNTAX || code == SLOVY_ERROR_CURRENCY;
    return placed ? answer.Refused(words.problemAt, code) : code;
  }
  const std::span<const std::uint8_t> bytes = words.words.Bytes();
  return answer.Text(bytes.data(), bytes.size());
}

std::uint64_t Magnitude(std::int64_t number) {
  const auto bits = static_cast<std::uint64_t>(number);
  return number < 0 ? ~bits + 1 : bits;
}

// A count known to lie below 2^64, as two halves of 32 bits.
std::uint64_t SmallCount(ExactCount count) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 32;
  const std::uint64_t low = count.DivideBy(kHalf);
  return count.DivideBy(kHalf) << 32 | low;
}
std::uint64_t SmallCount(std::uint64_t count) {
  return count;
}

// An exact value rounded once into the real type, as the DOS reader rounds the digits it reads.
// The value lies below 10^15; one below 10^-40, far under the smallest magnitude of the type, is
// 0 there, and every other one has a scale well inside an int.
Real DosReal(const ExactDecimal& value) {
  constexpr std::int64_t kBelowEveryReal = -40;
  const auto digitCount = static_cast<std::int64_t>(value.Digits().size());
  if (value.IsZero() || value.Exponent() + digitCount < kBelowEveryReal) return Real();
  DecimalMantissa mantissa;
  for (const std::uint8_t digit : value.Digits()) mantissa.Append(digit);
  const Real magnitude =
      RealFromDecimalMantissa(mantissa, static_cast<int>(value.Exponent())).value_or(Real());
  return value.Negative() ? -magnitude : magnitude;
}

// A list in the library's own layout, its rows the denominations of the list. A row of the list
// stands for the first entry of its denomination: the DOS list's second 50 and 20 take no piece.
template <typename Count>
struct slovy_cash_list FullCashList(const BasicCashList<Count>& list,
                                    std::span<const std::uint64_t> denominations) {
  struct slovy_cash_list cash {};
  cash.size = sizeof cash;
  cash.negative = list.echoAmount.negative ? 1 : 0;
  cash.amount = SmallCount(list.echoAmount.magnitude);
  cash.rounded = list.rounding ? SmallCount(list.rounding->amount.magnitude) : cash.amount;
  cash.remainder = list.remainder ? SmallCount(*list.remainder) : 0;
  cash.count = denominations.size();
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    cash.rows[k].denomination = denominations[k];
  }
  for (const BasicCashRow<Count>& row : list.Rows()) {
    const auto entry = std::find(denominations.begin(), denominations.end(), row.denomination);
    cash.rows[entry - denominations.begin()].pieces = SmallCount(row.count);
  }
  return cash;
}

// The cash list of a text, the one computing of slovy_breakdown and slovy_cash_list.
int BreakDownText(const char* text, std::size_t length, unsigned flags,
                  struct slovy_cash_list& cash, std::size_t* errorAt) {
  Answer answer(nullptr, 0, nullptr, errorAt);
  cash = {};
  if (text == nullptr) return SLOVY_ERROR_NULL;
  if (!StyleTaken(flags, kBreakdownFlags)) return SLOVY_ERROR_STYLE;
  if (!(flags & SLOVY_DOS)) {
    const TodaysAmount amount = ReadTodaysAmount(TextBytes(text, length), kUtf8Only);
    if (!amount.halere) return answer.Refused(amount.problemAt, CodeOf(amount.problem));
    cash =
        FullCashList(CurrentCashList(amount.negative, *amount.halere), kCurrentDenominationHalere);
    return SLOVY_OK;
  }
  const NotationReading reading = ReadCzechNotation(TextBytes(text, length), kUtf8Only);
  if (!reading.value) return answer.Unread(reading);
  if (WrittenInAnotherCurrency(reading, WrittenCurrency::kCzk)) {
    return answer.InAnotherCurrency(reading);
  }
  if (!WholeMagnitudeBelow(*reading.value, kPastLargestCashCrowns)) return SLOVY_ERROR_RANGE;
  cash = FullCashList(DosCashList(DosReal(*reading.value)), kDenominationHalere);
  return SLOVY_OK;
}

// Clears the caller's list after its `size`, as far as this library's list reaches.
void ClearCallerList(struct slovy_cash_list& cash) {
  const std::size_t room = std::min(cash.size, sizeof(struct slovy_cash_list));
  auto* const bytes = reinterpret_cast<unsigned char*>(&cash);
  std::memset(bytes + sizeof cash.size, 0, room - sizeof cash.size);
}

// Fills the caller's list, cleared already, from `list`: the fields before the rows always, the
// rows when its size has room for them.
int FillCallerList(const struct slovy_cash_list& list, struct slovy_cash_list& cash) {
  cash.negative = list.negative;
  cash.amount = list.amount;
  cash.rounded = list.rounded;
  cash.remainder = list.remainder;
  cash.count = list.count;
  const std::size_t room = std::min(cash.size, sizeof(struct slovy_cash_list));
  if (room < kCashListHead + list.count * sizeof(struct slovy_cash_row)) return SLOVY_ERROR_BUFFER;
  std::copy_n(list.rows, list.count, cash.rows);
  return SLOVY_OK;
}

// The entry of a line before its amount is read: where it lies, and a list of none.
struct slovy_cash_line CashLineEntry(const CashLine& line, std::size_t size) {
  struct slovy_cash_line entry {};
  entry.size = size;
  entry.number = line.number;
  entry.label_start = line.labelStart;
  entry.label_length = line.labelLength;
  entry.amount_start = line.amountStart;
  entry.amount_length = line.amountLength;
  entry.code = SLOVY_OK;
  entry.reason = "";
  entry.list.size = sizeof entry.list;
  return entry;
}

// The range of a call: the first calls' below 10^12, or the wide calls' up to the spelling's
// limit (10^18 in today's words).
enum class Range : std::uint8_t { kBelowTrillion, kWide };

// The room a writer needs in a range, and the magnitude it gets: below 10^12 in the first calls'
// range, or one past every limit.
std::size_t RoomIn(Range range) {
  return range == Range::kWide ? kWordsRoom : kWordsRoomBelowTrillion;
}
std::uint64_t MagnitudeIn(Range range, std::uint64_t magnitude) {
  return range == Range::kWide || magnitude < kTrillion ? magnitude : UINT64_MAX;
}

int WordsOfNumber(Range range, int64_t number, unsigned flags, char* buf, size_t size,
                  size_t* needed) {
  Answer answer(buf, size, needed, nullptr);
  if (answer.BufferMissing()) return SLOVY_ERROR_NULL;
  if (!StyleTaken(flags, kWordFlags)) return SLOVY_ERROR_STYLE;
  return WordsInto(answer, RoomIn(range), [&](std::uint8_t* out) {
    return WriteNumberWords(out, number < 0, MagnitudeIn(range, Magnitude(number)),
                            WordStyleOf(flags));
  });
}

int WordsOfText(Range range, const char* text, size_t length, unsigned flags, char* buf,
                size_t size, size_t* needed, size_t* error_at) {
  Answer answer(buf, size, needed, error_at);
  if (text == nullptr || answer.BufferMissing()) return SLOVY_ERROR_NULL;
  if (!StyleTaken(flags, kWordFlags)) return SLOVY_ERROR_STYLE;
  Request request = RequestOf(OptionsOfCFlags(flags), kLibraryFace);
  request.belowTrillion = range == Range::kBelowTrillion;
  return RequestedWords(answer, request, TextBytes(text, length));
}

int WordsOfAmount(Range range, const char* text, size_t length, unsigned flags, char* buf,
                  size_t size, size_t* needed, size_t* error_at) {
  Answer answer(buf, size, needed, error_at);
  if (text == nullptr || answer.BufferMissing()) return SLOVY_ERROR_NULL;
  if (!StyleTaken(flags, kMoneyFlags)) return SLOVY_ERROR_STYLE;
  OptionSet options = OptionsOfCFlags(flags);
  options.Add(Option::kMoney);
  // The call asks for an amount in every spelling: with SLOVY_DOS one read and spelt as the DOS
  // programs read and spelt a number, which the request of the DOS option alone never is.
  Request request = RequestOf(options, kLibraryFace);
  request.subject = Subject::kAmount;
  request.belowTrillion = range == Range::kBelowTrillion;
  return RequestedWords(answer, request, TextBytes(text, length));
}

int WordsOfHundredths(Range range, int64_t hundredths, unsigned flags, char* buf, size_t size,
                      size_t* needed) {
  Answer answer(buf, size, needed, nullptr);
  if (answer.BufferMissing()) return SLOVY_ERROR_NULL;
  if (!StyleTaken(flags, kMoneyFlags)) return SLOVY_ERROR_STYLE;
  const MoneyMagnitude magnitude = MoneyMagnitude::OfHundredths(Magnitude(hundredths));
  return WordsInto(answer, RoomIn(range), [&](std::uint8_t* out) {
    return WriteMoneyWords(out, hundredths < 0,
                           {MagnitudeIn(range, magnitude.units), magnitude.hundredths},
                           WordStyleOf(flags), MoneyWordingOf(flags));
  });
}

}  // namespace

extern "C" {

int slovy_words(int64_t number, unsigned flags, char* buf, size_t size, size_t* needed) {
  return WordsOfNumber(Range::kBelowTrillion, number, flags, buf, size, needed);
}

int slovy_words_text(const char* text, size_t length, unsigned flags, char* buf, size_t size,
                     size_t* needed, size_t* error_at) {
  return WordsOfText(Range::kBelowTrillion, text, length, flags, buf, size, needed, error_at);
}

int slovy_money(const char* text, size_t length, unsigned flags, char* buf, size_t size,
                size_t* needed, size_t* error_at) {
  return WordsOfAmount(Range::kBelowTrillion, text, length, flags, buf, size, needed, error_at);
}

int slovy_money_minor(int64_t hundredths, unsigned flags, char* buf, size_t size, size_t* needed) {
  return WordsOfHundredths(Range::kBelowTrillion, hundredths, flags, buf, size, needed);
}

int slovy_words_wide(int64_t number, unsigned flags, char* buf, size_t size, size_t* needed) {
  return WordsOfNumber(Range::kWide, number, flags, buf, size, needed);
}

int slovy_words_text_wide(const char* text, size_t length, unsigned flags, char* buf, size_t size,
                          size_t* needed, size_t* error_at) {
  return WordsOfText(Range::kWide, text, length, flags, buf, size, needed, error_at);
}

int slovy_money_wide(const char* text, size_t length, unsigned flags, char* buf, size_t size,
                     size_t* needed, size_t* error_at) {
  return WordsOfAmount(Range::kWide, text, length, flags, buf, size, needed, error_at);
}

int slovy_money_minor_wide(int64_t hundredths, unsigned flags, char* buf, size_t size,
                           size_t* needed) {
  return WordsOfHundredths(Range::kWide, hundredths, flags, buf, size, needed);
}

int slovy_read(const char* text, size_t length, char* buf, size_t size, size_t* needed,
               size_t* error_at) {
  Answer answer(buf, size, needed, error_at);
  if (text == nullptr || answer.BufferMissing()) return SLOVY_ERROR_NULL;
  const NotationReading reading = ReadCzechNotation(TextBytes(text, length), kUtf8Only);
  if (!reading.value) return answer.Unread(reading);
  const DecimalText canonical = CanonicalText(*reading.value);
  return answer.Text(canonical.bytes.data(), canonical.length);
}

int slovy_breakdown(const char* text, size_t length, unsigned flags, struct slovy_cash* cash,
                    size_t* error_at) {
  if (cash == nullptr) {
    if (error_at != nullptr) *error_at = 0;
    return SLOVY_ERROR_NULL;
  }
  struct slovy_cash_list list;
  const int code = BreakDownText(text, length, flags, list, error_at);
  *cash = {};
  cash->negative = list.negative;
  cash->amount = list.amount;
  cash->rounded = list.rounded;
  cash->remainder = list.remainder;
  cash->count = static_cast<int>(list.count);
  for (std::size_t k = 0; k < list.count; ++k) {
    cash->denominations[k] = list.rows[k].denomination;
    cash->pieces[k] = list.rows[k].pieces;
  }
  return code;
}

int slovy_cash_list(const char* text, size_t length, unsigned flags, struct slovy_cash_list* cash,
                    size_t* error_at) {
  if (cash == nullptr || cash->size < kCashListHead) {
    if (error_at != nullptr) *error_at = 0;
    return cash == nullptr ? SLOVY_ERROR_NULL : SLOVY_ERROR_BUFFER;
  }
  ClearCallerList(*cash);
  struct slovy_cash_list list;
  const int code = BreakDownText(text, length, flags, list, error_at);
  if (code != SLOVY_OK) return code;
  return FillCallerList(list, *cash);
}

int slovy_cash_lines(const char* text, size_t length, struct slovy_cash_line* lines, size_t room,
                     size_t* count, struct slovy_cash_list* totals) {
  if (count != nullptr) *count = 0;
  if (text == nullptr || totals == nullptr || (lines == nullptr && room > 0)) {
    return SLOVY_ERROR_NULL;
  }
  if (totals->size < kCashListHead || (room > 0 && lines->size < sizeof(struct slovy_cash_line))) {
    return SLOVY_ERROR_BUFFER;
  }
  ClearCallerList(*totals);
  const std::span<const std::uint8_t> bytes = TextBytes(text, length);
  const std::vector<CashLine> found = SplitCashLines(bytes);
  if (count != nullptr) *count = found.size();
  if (found.size() > room) return SLOVY_ERROR_BUFFER;
  const std::size_t stride = room > 0 ? lines->size : 0;
  CashTotals sums;
  std::uint64_t summed = 0;
  bool sumFits = true;
  for (std::size_t k = 0; k < found.size(); ++k) {
    const CashLine& line = found[k];
    struct slovy_cash_line entry = CashLineEntry(line, stride);
    const CashLineAmount amount =
        ReadCashLineAmount(bytes.subspan(line.amountStart, line.amountLength), kUtf8Only);
    if (amount.halere) {
      const TodaysCashList list = CurrentCashList(false, *amount.halere);
      sumFits =
          sumFits && !__builtin_add_overflow(summed, RoundedToWholeCrowns(*amount.halere), &summed);
      sums.Add(list);
      entry.list = FullCashList(list, kCurrentDenominationHalere);
    } else {
      entry.code = CodeOf(amount.problem);
      entry.reason = EntryOf(amount.problem).czech.data();
    }
    std::memcpy(reinterpret_cast<unsigned char*>(lines) + k * stride, &entry, sizeof entry);
  }
  if (!sumFits) return SLOVY_ERROR_RANGE;
  return FillCallerList(FullCashList(sums.List(), kCurrentDenominationHalere), *totals);
}

const char* slovy_version(void) {
  return SLOVY_VERSION_TEXT;
}

size_t slovy_size(int what) {
  switch (what) {
    case SLOVY_SIZE_WORDS:
      return SLOVY_WORDS_SIZE;
    case SLOVY_SIZE_VALUE:
      return SLOVY_VALUE_SIZE;
    case SLOVY_SIZE_CASH_LIST:
      return sizeof(struct slovy_cash_list);
    case SLOVY_SIZE_WIDE_WORDS:
      return SLOVY_WIDE_WORDS_SIZE;
    default:
      return 0;
  }
}

unsigned slovy_flag(const char* name) {
  return name == nullptr ? 0 : CFlagNamed(name);
}

const char* slovy_error_message(int code) {
  switch (code) {
    case SLOVY_OK:
      return "success";
    case SLOVY_ERROR_NULL:
      return "a pointer that the call needs is NULL";
    case SLOVY_ERROR_BUFFER:
      return "the buffer is too small for the text";
    case SLOVY_ERROR_RANGE:
      return "the number is too large for the style";
    case SLOVY_ERROR_SYNTAX:
      return "the text is not a number";
    case SLOVY_ERROR_STYLE:
      return "the call does not take that style";
    case SLOVY_ERROR_CURRENCY:
      return "the currency does not match";
    case SLOVY_ERROR_NEGATIVE:
      return "the amount is negative";
    default:
      return "unknown error code";
  }
}

const char* slovy_error_message_cs(int code) {
  switch (code) {
    case SLOVY_OK:
      return "v pořádku";
    case SLOVY_ERROR_NULL:
      return "ukazatel, který volání potřebuje, je NULL";
    case SLOVY_ERROR_BUFFER:
      return "vyrovnávací paměť je na text příliš malá";
    case SLOVY_ERROR_RANGE:
      return "číslo je na ten styl příliš velké";
    case SLOVY_ERROR_SYNTAX:
      return "text není číslo";
    case SLOVY_ERROR_STYLE:
      return "volání ten styl nebere";
    case SLOVY_ERROR_CURRENCY:
      return "měna nesouhlasí";
    case SLOVY_ERROR_NEGATIVE:
      return "částka je záporná";
    default:
      return "neznámý kód chyby";
  }
}

}  // extern "C"
