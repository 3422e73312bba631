#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Aborts with a report on standard error when a property of a fuzz target does not hold. The
// fuzzer takes the abort as a finding and keeps the input; the replay fails on it.
void RequireProperty(bool holds, std::string_view property, std::string_view detail = {});

// Bytes as a C-style literal: printable ASCII as it is, every other byte as \xNN.
std::string Printable(std::span<const std::uint8_t> bytes);
std::string Printable(std::string_view bytes);
