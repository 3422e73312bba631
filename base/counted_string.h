#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// A byte string with a length prefix: 0 to Max bytes; the texts of the DOS programs have at most
// 255, and only the words of today's spelling take more. Storing or appending keeps
// only what fits below the maximum; nothing is ever written past it. Texts are bytes (code page
// bytes, not characters), so every access is through std::uint8_t.
template <std::size_t Max = 255>
class CountedString {
 public:
  static constexpr std::size_t kMaximum = Max;

  // Bytes past the length are never read, so at run time they are left as they are; a constant
  // gets them zeroed, since constant evaluation may not copy indeterminate bytes.
  constexpr CountedString() {
    if (std::is_constant_evaluated()) bytes_.fill(0);
  }

  // From a literal of code page bytes, for example "\x80\xA1slo: ".
  constexpr explicit CountedString(std::string_view text) : CountedString() { Append(text); }

  template <std::size_t OtherMax>
  constexpr explicit CountedString(const CountedString<OtherMax>& other) : CountedString() {
    Append(other.Bytes());
  }

  constexpr std::size_t Length() const { return length_; }
  constexpr bool Empty() const { return length_ == 0; }

  constexpr std::uint8_t operator[](std::size_t index) const {
    assert(index < length_);
    return bytes_[index];
  }
  constexpr std::uint8_t& operator[](std::size_t index) {
    assert(index < length_);
    return bytes_[index];
  }

  // The length never passes the maximum; saying so lets the compiler bound every copy.
  constexpr std::span<const std::uint8_t> Bytes() const {
    return {bytes_.data(), std::min(length_, Max)};
  }
  constexpr std::span<std::uint8_t> Bytes() { return {bytes_.data(), std::min(length_, Max)}; }

  constexpr void Clear() { length_ = 0; }

  // Shortens the text to at most `length` bytes; a longer request leaves it as it is.
  constexpr void Truncate(std::size_t length) { length_ = std::min(length_, length); }

  constexpr void Append(std::uint8_t byte) {
    if (length_ < Max) bytes_[length_++] = byte;
  }
  constexpr void Append(std::span<const std::uint8_t> bytes) {
    const std::size_t count = std::min(bytes.size(), Max - length_);
    std::copy_n(bytes.begin(), count, bytes_.begin() + length_);
    length_ += count;
  }
  constexpr void Append(std::string_view text) {
    const std::size_t count = std::min(text.size(), Max - length_);
    for (std::size_t i = 0; i < count; ++i)
      bytes_[length_ + i] = static_cast<std::uint8_t>(text[i]);
    length_ += count;
  }
  template <std::size_t OtherMax>
  constexpr void Append(const CountedString<OtherMax>& other) {
    Append(other.Bytes());
  }

  // Builds the text in place: `write` gets the whole storage, fills the text from its start and
  // returns the text's length, of which at most Max bytes are kept. It may write past that length
  // up to the end of the storage, for copies of a fixed size whose tail is not part of the text.
  template <typename Write>
  constexpr void Overwrite(Write write) {
    length_ = std::min<std::size_t>(write(bytes_), Max);
  }

  template <std::size_t OtherMax>
  constexpr CountedString& operator=(const CountedString<OtherMax>& other) {
    Clear();
    Append(other.Bytes());
    return *this;
  }

  template <std::size_t OtherMax>
  constexpr bool operator==(const CountedString<OtherMax>& other) const {
    // std::equal, not std::ranges::equal: the libc++ 14 of Debian's em++ has no ranges::equal.
    const std::span<const std::uint8_t> mine = Bytes();
    const std::span<const std::uint8_t> theirs = other.Bytes();
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
  }

 private:
  std::size_t length_ = 0;
  std::array<std::uint8_t, Max> bytes_;
};
