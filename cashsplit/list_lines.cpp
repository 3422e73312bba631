#include "cashsplit/list_lines.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "runtime/console.h"

ReadyText ReadyText::Of(std::span<const std::uint8_t> text) {
  assert(text.size() <= kStorage);
  ReadyText ready;
  ready.length = std::min(text.size(), kStorage);
  std::copy_n(text.begin(), ready.length, ready.bytes.begin());
  return ready;
}

void ListLines::Write() {
  if (lineCount_ == 0) return;
  assert(ends_[lineCount_ - 1].end == size_);
  const std::span<const std::uint8_t> all(bytes_.data(), size_);
  if (FitsInOutputBuffer(all.size())) {
    WriteBytes(all);
    CheckOutput(ends_[0].place);
  } else {
    std::size_t start = 0;
    for (const LineEnd& line : std::span(ends_).first(lineCount_)) {
      WriteBytes(all.subspan(start, line.end - start));
      CheckOutput(line.place);
      start = line.end;
    }
  }
  size_ = 0;
  lineCount_ = 0;
}
