#pragma once

#include <cstddef>
#include <cstdint>

// The entry point of a fuzz target: called by libFuzzer with each input it tries, or by the
// replay main with each file of a corpus. Returns 0; a broken property aborts (RequireProperty).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
