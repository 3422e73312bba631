#include "core/czech_notation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "core/utf8.h"

namespace {

// A character as the reader sees it: an ASCII character is its own byte, and the characters
// beyond ASCII that the notation uses have these codes; every other one is kOtherCharacter.
using Symbol = std::uint32_t;
constexpr Symbol kNoBreakSpace = 0x100;
constexpr Symbol kNarrowNoBreakSpace = 0x101;
constexpr Symbol kMinusSign = 0x102;
constexpr Symbol kSmallCCaron = 0x103;
constexpr Symbol kEuroSign = 0x104;
constexpr Symbol kEnDash = 0x105;
constexpr Symbol kOtherCharacter = 0x106;
constexpr Symbol kEndOfText = 0x107;

constexpr bool IsDigit(Symbol c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsSign(Symbol c) {
  return c == '+' || c == '-' || c == kMinusSign;
}
// What may separate groups of digits, and a currency from the amount.
constexpr bool IsSpaceBetween(Symbol c) {
  return c == ' ' || c == kNoBreakSpace || c == kNarrowNoBreakSpace;
}
constexpr bool StartsAmount(Symbol c) {
  return IsDigit(c) || c == ',' || c == '.';
}
constexpr bool StartsCurrency(Symbol c) {
  return c == 'K' || c == 'C' || c == 'E' || c == kEuroSign;
}
// What may follow a decimal mark for whole crowns.
constexpr bool IsDash(Symbol c) {
  return c == '-' || c == kEnDash;
}
// The value of a hexadecimal digit, or 16 when c is none.
constexpr unsigned HexDigitValue(Symbol c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 16;
}

// The characters of the text one at a time, with the one after the current one in view.
class CharacterCursor {
 public:
  CharacterCursor(std::span<const std::uint8_t> text, const NotationBytes& bytes)
      : text_(text), utf8_(IsValidUtf8(text)), bytes_(bytes) {
    Decode();
  }

  Symbol Peek() const { return current_; }
  Symbol PeekNext() const { return DecodeAt(next_).symbol; }
  std::size_t Position() const { return position_; }
  std::size_t NextPosition() const { return next_; }
  bool AtEnd() const { return current_ == kEndOfText; }

  void Advance() {
    position_ = next_;
    Decode();
  }
  bool Take(Symbol c) {
    if (current_ != c) return false;
    Advance();
    return true;
  }

 private:
  struct Character {
    Symbol symbol;
    std::size_t length;
  };

  Character DecodeAt(std::size_t at) const {
    if (at >= text_.size()) return {kEndOfText, 0};
    const std::uint8_t byte = text_[at];
    if (!utf8_) {
      if (byte == bytes_.noBreakSpace) return {kNoBreakSpace, 1};
      if (byte == bytes_.smallCCaron) return {kSmallCCaron, 1};
      if (byte == bytes_.euroSign) return {kEuroSign, 1};
      if (byte == bytes_.enDash) return {kEnDash, 1};
      return {byte < 0x80 ? byte : kOtherCharacter, 1};
    }
    if (byte < 0x80) return {byte, 1};
    // The text is valid UTF-8, so the whole sequence is there.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    const auto is = [&](std::initializer_list<std::uint8_t> sequence) {
      return sequence.size() == length &&
             std::equal(sequence.begin(), sequence.end(), text_.begin() + at);
    };
    if (is({0xC2, 0xA0})) return {kNoBreakSpace, length};
    if (is({0xC4, 0x8D})) return {kSmallCCaron, length};
    if (is({0xE2, 0x80, 0xAF})) return {kNarrowNoBreakSpace, length};
    if (is({0xE2, 0x80, 0x93})) return {kEnDash, length};
    if (is({0xE2, 0x82, 0xAC})) return {kEuroSign, length};
    if (is({0xE2, 0x88, 0x92})) return {kMinusSign, length};
    return {kOtherCharacter, length};
  }

  void Decode() {
    const Character character = DecodeAt(position_);
    current_ = character.symbol;
    next_ = position_ + character.length;
  }

  std::span<const std::uint8_t> text_;
  bool utf8_;
  NotationBytes bytes_;
  std::size_t position_ = 0;
  std::size_t next_ = 0;
  Symbol current_ = kEndOfText;
};

// The digits of the number as they come, whole and fraction digits alike: leading zeros are
// dropped, and zeros after the last digit other than 0 are only counted until another one comes.
class DigitCollector {
 public:
  // False when the digit would be a significant digit past the most a value holds.
  bool Append(std::uint8_t digit) {
    if (digit == 0) {
      if (count_ > 0) ++pendingZeros_;
      return true;
    }
    if (pendingZeros_ >= ExactDecimal::kMostDigits - count_) return false;
    std::fill_n(digits_.begin() + static_cast<std::ptrdiff_t>(count_), pendingZeros_, 0);
    count_ += pendingZeros_;
    pendingZeros_ = 0;
    digits_[count_++] = digit;
    return true;
  }

  std::span<const std::uint8_t> Digits() const { return {digits_.data(), count_}; }
  std::size_t PendingZeros() const { return pendingZeros_; }

 private:
  std::array<std::uint8_t, ExactDecimal::kMostDigits> digits_;
  std::size_t count_ = 0;
  std::size_t pendingZeros_ = 0;
};

// One reading of one text: each step reads its part and moves past it, or stops the reading at
// the first character it cannot take.
class NotationParser {
 public:
  NotationParser(std::span<const std::uint8_t> text, const NotationBytes& bytes)
      : in_(text, bytes) {}

  void Read(NotationReading& reading) {
    reading.value.reset();
    reading.tooLarge = false;
    reading.currency = WrittenCurrency::kNone;
    reading.currencyAt = 0;
    SkipBlanks();
    if (!ReadNumber()) {
      reading.refusedAt = refusedAt_;
      return;
    }
    SkipBlanks();
    in_.Take('\r');
    if (!in_.AtEnd()) {
      reading.refusedAt = in_.Position();
      return;
    }
    if (tooLargeAt_) {
      reading.refusedAt = *tooLargeAt_;
      reading.tooLarge = true;
      return;
    }
    // One point alone that may be a group mark is one with a currency written.
    if (pointMayGroup_ && currency_ != WrittenCurrency::kNone) fractionDigits_ = 0;
    ExactDecimal::FromDigits(negative_, digits_.Digits(), Exponent(), reading.value);
    reading.refusedAt = 0;
    reading.currency = currency_;
    reading.currencyAt = currencyAt_;
  }

 private:
  bool Refuse() {
    refusedAt_ = in_.Position();
    return false;
  }
  // Refuses the character after the current one, which the current one could only lead to.
  bool RefuseNext() {
    refusedAt_ = in_.NextPosition();
    return false;
  }

  void SkipBlanks() {
    while (in_.Take(' ') || in_.Take('\t')) {
    }
  }

  void ReadSign() {
    negative_ = in_.Peek() != '+';
    signed_ = true;
    in_.Advance();
  }

  // A sign, then a currency or the amount, then what may follow the amount.
  bool ReadNumber() {
    if (IsSign(in_.Peek())) {
      ReadSign();
      if (!StartsAmount(in_.Peek()) && !StartsCurrency(in_.Peek())) return Refuse();
    }
    if (StartsCurrency(in_.Peek())) {
      if (!ReadCurrency(true)) return false;
      currencyBefore_ = true;
      if (IsSpaceBetween(in_.Peek())) in_.Advance();
      if (!signed_ && IsSign(in_.Peek())) ReadSign();
      if (!StartsAmount(in_.Peek())) return Refuse();
    }
    return ReadAmount() && ReadAfterAmount();
  }

  // Kč, Kč., CZK, € or EUR, from its first character on. Before the amount the point of Kč. is
  // taken only with a blank after it.
  bool ReadCurrency(bool beforeAmount) {
    currencyAt_ = in_.Position();
    if (in_.Take('K')) {
      if (!in_.Take(kSmallCCaron)) return Refuse();
      if (in_.Peek() == '.' && (!beforeAmount || IsSpaceBetween(in_.PeekNext()))) in_.Advance();
      currency_ = WrittenCurrency::kCzk;
      return true;
    }
    if (in_.Take(kEuroSign)) {
      currency_ = WrittenCurrency::kEur;
      return true;
    }
    if (in_.Take('E')) {
      if (!in_.Take('U') || !in_.Take('R')) return Refuse();
      currency_ = WrittenCurrency::kEur;
      return true;
    }
    in_.Advance();
    if (!in_.Take('Z') || !in_.Take('K')) return Refuse();
    currency_ = WrittenCurrency::kCzk;
    return true;
  }

  bool ReadDigits(std::size_t& count) {
    count = 0;
    while (IsDigit(in_.Peek())) {
      if (!digits_.Append(static_cast<std::uint8_t>(in_.Peek() - '0'))) return Refuse();
      in_.Advance();
      ++count;
    }
    return true;
  }

  // Exactly three digits.
  bool ReadGroup() {
    for (int i = 0; i < 3; ++i) {
      if (!IsDigit(in_.Peek())) return Refuse();
      if (!digits_.Append(static_cast<std::uint8_t>(in_.Peek() - '0'))) return Refuse();
      in_.Advance();
    }
    if (IsDigit(in_.Peek())) return Refuse();
    return true;
  }

  // A no-break space after a group that no digit follows can only lead to a currency.
  bool CheckSpaceAfterGroup(Symbol separator) {
    if (in_.Peek() == separator && separator != ' ' && currencyBefore_) return RefuseNext();
    return true;
  }

  // The amount: whole digits, in groups or not, with a decimal mark and a fraction or a dash
  // after them, or a decimal mark and a fraction alone.
  bool ReadAmount() {
    if (StartsAmount(in_.Peek()) && !IsDigit(in_.Peek())) {
      mark_ = in_.Peek();
      in_.Advance();
      if (!ReadDigits(fractionDigits_)) return false;
      if (fractionDigits_ == 0) return Refuse();
      return true;
    }
    if (!IsDigit(in_.Peek())) return Refuse();
    const bool leadingZero = in_.Peek() == '0';
    std::size_t wholeDigits = 0;
    if (!ReadDigits(wholeDigits)) return false;
    const Symbol separator = in_.Peek();
    if (wholeDigits <= 3 && IsSpaceBetween(separator)) {
      if (IsDigit(in_.PeekNext())) return ReadSpaceGroups(separator) && ReadMark();
      if (!CheckSpaceAfterGroup(separator)) return false;
    } else if (wholeDigits <= 3 && separator == '.') {
      return ReadPointOrPointGroups(!leadingZero);
    }
    return ReadMark();
  }

  // Groups after the first one, each after the same blank or no-break space.
  bool ReadSpaceGroups(Symbol separator) {
    grouped_ = true;
    do {
      in_.Advance();
      if (!ReadGroup()) return false;
    } while (in_.Peek() == separator && IsDigit(in_.PeekNext()));
    return CheckSpaceAfterGroup(separator);
  }

  // A point after one to three whole digits, which may begin a grouping: the decimal point, or
  // the first of points between groups when three digits and another point or the decimal comma
  // follow, or, when three digits and nothing of the amount follow, a point that is a group mark
  // only with a currency, which may yet come after the amount.
  bool ReadPointOrPointGroups(bool mayGroup) {
    in_.Advance();
    if (IsDash(in_.Peek())) {
      mark_ = '.';
      return ReadDash();
    }
    std::size_t digitsAfter = 0;
    if (!ReadDigits(digitsAfter)) return false;
    const bool group = mayGroup && digitsAfter == 3;
    if (!group || (in_.Peek() != '.' && in_.Peek() != ',')) {
      mark_ = '.';
      fractionDigits_ = digitsAfter;
      pointMayGroup_ = group;
      return true;
    }
    grouped_ = true;
    while (in_.Take('.')) {
      if (!ReadGroup()) return false;
    }
    return ReadMark();
  }

  // An optional decimal mark after the whole digits, and the fraction or the dash after it.
  bool ReadMark() {
    if (in_.Peek() != ',' && in_.Peek() != '.') return true;
    mark_ = in_.Peek();
    in_.Advance();
    if (IsDash(in_.Peek())) return ReadDash();
    return ReadDigits(fractionDigits_);
  }

  // A hyphen, two hyphens or an en dash.
  bool ReadDash() {
    if (!in_.Take(kEnDash)) {
      in_.Advance();
      in_.Take('-');
    }
    dash_ = true;
    return true;
  }

  // The exponent of the DOS form, or the currency after the amount.
  bool ReadAfterAmount() {
    if (in_.Peek() == 'e' || (in_.Peek() == 'E' && in_.PeekNext() != 'U')) {
      const bool dosForm = !currencyBefore_ && !grouped_ && mark_ != ',' && !dash_;
      if (!dosForm) return Refuse();
      in_.Advance();
      return ReadExponent();
    }
    if (currencyBefore_) return true;
    const Symbol c = in_.Peek();
    if (StartsCurrency(c)) return ReadCurrency(false);
    // A blank before anything else is one of the blanks after the number.
    if (c == ' ' && !StartsCurrency(in_.PeekNext())) return true;
    if (IsSpaceBetween(c)) {
      in_.Advance();
      if (!StartsCurrency(in_.Peek())) return Refuse();
      return ReadCurrency(false);
    }
    return true;
  }

  // An optional sign, then decimal digits or $ and hexadecimal digits. For zero the exponent
  // does not matter. For any other value more digits only take the exponent further from 0, so
  // the digit that takes it past the limit is where the number becomes too large, or too small to
  // hold: the written exponent before that digit lies within the limit and the count of digits
  // (at most the text's length), so the next one keeps it far inside 64 bits.
  bool ReadExponent() {
    bool negative = false;
    if (in_.Peek() == '+' || in_.Peek() == '-') {
      negative = in_.Peek() == '-';
      in_.Advance();
    }
    const unsigned base = in_.Take('$') ? 16 : 10;
    const bool zero = digits_.Digits().empty();
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    for (unsigned digit = HexDigitValue(in_.Peek()); digit < base;
         digit = HexDigitValue(in_.Peek())) {
      anyDigit = true;
      if (!zero && !tooLargeAt_) {
        magnitude = magnitude * base + digit;
        writtenExponent_ = negative ? -magnitude : magnitude;
        if (Exponent() < -ExactDecimal::kExponentLimit) return Refuse();
        if (Exponent() > ExactDecimal::kExponentLimit) tooLargeAt_ = in_.Position();
      }
      in_.Advance();
    }
    if (!anyDigit) return Refuse();
    return true;
  }

  // The power of ten of the last digit kept: the written exponent less the fraction digits, plus
  // the zeros after the last digit.
  std::int64_t Exponent() const {
    return writtenExponent_ + static_cast<std::int64_t>(digits_.PendingZeros()) -
           static_cast<std::int64_t>(fractionDigits_);
  }

  CharacterCursor in_;
  DigitCollector digits_;
  std::size_t refusedAt_ = 0;
  bool negative_ = false;
  bool signed_ = false;
  bool currencyBefore_ = false;
  WrittenCurrency currency_ = WrittenCurrency::kNone;
  std::size_t currencyAt_ = 0;
  bool grouped_ = false;
  // One point alone after a first group, before three digits: see ReadPointOrPointGroups.
  bool pointMayGroup_ = false;
  bool dash_ = false;
  Symbol mark_ = 0;  // ',' or '.', 0 when there is none
  std::size_t fractionDigits_ = 0;
  std::int64_t writtenExponent_ = 0;
  // The exponent's digit that takes a number past the largest exponent held.
  std::optional<std::size_t> tooLargeAt_;
};

// The common lines read at once: blanks or tabs, an optional sign, digits, in groups of three
// after a first of one to three set apart by one blank, no-break space or narrow no-break space
// (the same one throughout) or not in groups, a decimal point or comma (a comma after groups)
// and digits after it, blanks or tabs and a CR. They are read as the parser reads them; anything
// else, and a line of more digits than this takes, goes to the parser.
bool ReadPlainNumber(std::span<const std::uint8_t> text, NotationReading& reading) {
  constexpr std::size_t kMostPlainDigits = 40;
  constexpr std::array<std::string_view, 3> kSeparators = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
  std::array<std::uint8_t, kMostPlainDigits> digits;
  std::size_t count = 0;
  std::size_t at = 0;
  const auto isBlank = [&](std::size_t i) { return text[i] == ' ' || text[i] == '\t'; };
  const auto isDigit = [&](std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
  };
  // The digits from `at` on; false when there are more than the path takes.
  const auto readDigits = [&] {
    for (; isDigit(at); ++at) {
      if (count == kMostPlainDigits) return false;
      digits[count++] = static_cast<std::uint8_t>(text[at] - '0');
    }
    return true;
  };
  const auto separatorAt = [&](std::size_t i) -> std::size_t {
    for (const std::string_view separator : kSeparators) {
      if (text.size() - i >= separator.size() &&
          std::equal(separator.begin(), separator.end(), text.begin() + i,
                     [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
        return separator.size();
      }
    }
    return 0;
  };

  while (at < text.size() && isBlank(at)) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  if (!readDigits() || count == 0) return false;
  bool grouped = false;
  std::size_t separatorLength = 0;
  std::uint8_t separatorLead = 0;
  for (;;) {
    const std::size_t length = separatorAt(at);
    if (length == 0 || !isDigit(at + length)) break;
    // A group: three digits after a first group of one to three, with the same separator.
    const bool fits = (grouped || count <= 3) &&
                      (!grouped || (length == separatorLength && text[at] == separatorLead)) &&
                      isDigit(at + length + 1) && isDigit(at + length + 2) &&
                      !isDigit(at + length + 3);
    if (!fits) return false;
    grouped = true;
    separatorLength = length;
    separatorLead = text[at];
    at += length;
    if (!readDigits()) return false;
  }
  std::size_t fractionDigits = 0;
  if (at < text.size() && (text[at] == ',' || (text[at] == '.' && !grouped))) {
    ++at;
    const std::size_t whole = count;
    if (!readDigits()) return false;
    fractionDigits = count - whole;
  }
  while (at < text.size() && isBlank(at)) ++at;
  if (at < text.size() && text[at] == '\r') ++at;
  if (at != text.size()) return false;
  ExactDecimal::FromDigits(negative, std::span(digits).first(count),
                           -static_cast<std::int64_t>(fractionDigits), reading.value);
  reading.refusedAt = 0;
  reading.tooLarge = false;
  reading.currency = WrittenCurrency::kNone;
  reading.currencyAt = 0;
  return true;
}

}  // namespace

NotationReading ReadCzechNotation(std::span<const std::uint8_t> text, const NotationBytes& bytes) {
  NotationReading reading;
  if (!ReadPlainNumber(text, reading)) NotationParser(text, bytes).Read(reading);
  return reading;
}
