#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The DOS code page of a character set named as nl_langinfo(CODESET) names it, compared without
// regard to case: 437, 852, 895 (Kamenický) or 1250; 0 for every other set, UTF-8 and the
// ASCII of the C locale among them.
std::uint16_t CodePageOfCharacterSet(std::string_view characterSet);

}  // namespace platform
