#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The code page of a character set named as nl_langinfo(CODESET) names it, compared without
// regard to case: the DOS code pages 437, 852, 895 (Kamenický) and 1250, and kUtf8CodePage for
// UTF-8; 0 for every other set, the ASCII of the C locale among them.
std::uint16_t CodePageOfCharacterSet(std::string_view characterSet);

}  // namespace platform
