#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// `text` in the bytes of `codePage`; a character the code page lacks becomes the code page's
// default character ("?"), and a code page that Windows does not know gives the OEM code page's
// bytes.
std::string BytesInCodePage(std::wstring_view text, std::uint16_t codePage);

}  // namespace platform
