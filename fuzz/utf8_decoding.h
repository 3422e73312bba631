#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code points of a UTF-8 text, or nothing when the text is not well-formed UTF-8: a lead
// byte of 1 to 4 bytes followed by as many continuation bytes, in the shortest form, no surrogate
// (U+D800 to U+DFFF) and nothing past U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view text);
