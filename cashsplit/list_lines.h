#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "base/counted_string.h"
#include "runtime/report_place.h"

// A short text made once and copied many times: the copy takes its whole storage, a fixed
// number of bytes, which costs less than a copy of the text's own length.
struct ReadyText {
  static constexpr std::size_t kStorage = 32;

  std::array<std::uint8_t, kStorage> bytes{};
  std::size_t length = 0;

  // The text's first kStorage bytes; it must have no more.
  static ReadyText Of(std::span<const std::uint8_t> text);
  std::span<const std::uint8_t> Bytes() const { return std::span(bytes).first(length); }
};

// The lines of a list for standard output, gathered with the place where the output is tested
// after each, and written together. When they all fit in the output buffer no hand-over comes
// among them, so none of their tests can find a failure but one from before, which the first
// line's test finds: they go out in one write and one test. Otherwise each line goes out and is
// tested on its own, as if it had been written alone. The bytes and the report are the same
// either way.
class ListLines {
 public:
  // The most bytes a line may have between two line ends, its line end included: a line with a
  // label of 255 bytes, each written as \xNN to a terminal, and its amount.
  static constexpr std::size_t kLongestLine = 4 * 255 + 256;

  void Append(std::span<const std::uint8_t> bytes) {
    assert(bytes.size() <= bytes_.size() - size_);
    if (!bytes.empty()) std::memcpy(bytes_.data() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  template <std::size_t Max>
  void Append(const CountedString<Max>& text) {
    Append(text.Bytes());
  }
  void Append(const ReadyText& text) {
    assert(text.bytes.size() <= bytes_.size() - size_);
    std::memcpy(bytes_.data() + size_, text.bytes.data(), text.bytes.size());
    size_ += text.length;
  }
  // Ends the line appended since the last end; the output is tested at `place` after it.
  void EndLine(ReportPlace place) {
    ends_[lineCount_++] = {size_, place};
    // The next line must find room for its longest and for a ready text's whole storage.
    if (lineCount_ == kMostLines || bytes_.size() - size_ < kLongestLine + ReadyText::kStorage) {
      Write();
    }
  }
  // Writes and tests the lines ended so far.
  void Write();

 private:
  struct LineEnd {
    std::size_t end = 0;  // where the line's bytes end
    ReportPlace place;
  };
  static constexpr std::size_t kMostLines = 32;

  // Room for the longest lines and a ready text's whole storage past the last of them.
  std::array<std::uint8_t, 4 * kLongestLine + ReadyText::kStorage> bytes_;
  std::size_t size_ = 0;
  std::array<LineEnd, kMostLines> ends_;
  std::size_t lineCount_ = 0;
};
