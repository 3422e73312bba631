/*
 * Reports a broken property on standard error and aborts, and renders raw bytes readable for such
 * reports.
 */
#include "fuzz/property_check.h"

#include <cstdio>
#include <cstdlib>

void RequireProperty(bool holds, std::string_view property, std::string_view detail) {
  if (holds) return;
  // A string_view need not end in a null byte, so the length is passed as the precision.
  std::fprintf(stderr, "Property broken: %.*s\n", static_cast<int>(property.size()),
               property.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(detail.size()), detail.data());
  }
  std::abort();
}

std::string Printable(std::span<const std::uint8_t> bytes) {
  std::string text = "\"";
  for (const std::uint8_t byte : bytes) {
    // Quotes and backslashes are escaped as well, so the literal reads back unambiguously.
    if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
      text += static_cast<char>(byte);
    } else {
      // Four characters and the terminating null, as in \x0A.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      text += escape;
    }
  }
  return text + "\"";
}

std::string Printable(std::string_view bytes) {
  return Printable(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}
