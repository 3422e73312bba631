#include "platform/windows/wide_text.h"

#include <windows.h>

namespace platform {

namespace {

// The bytes of `text` in a code page Windows knows, or nothing when it knows none of that number.
std::string Converted(std::wstring_view text, UINT codePage) {
  const int length = static_cast<int>(text.size());
  const int size =
      WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

}  // namespace

std::string BytesInCodePage(std::wstring_view text, std::uint16_t codePage) {
  if (text.empty()) return {};
  std::string bytes = Converted(text, codePage);
  if (bytes.empty()) bytes = Converted(text, CP_OEMCP);
  return bytes;
}

}  // namespace platform
