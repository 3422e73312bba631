#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/services.h"
#include "platform/utf8_character.h"

// Writing to a UTF-8 terminal, which shows each byte of the program's text as a character.
namespace platform {

// Writes `text` as the characters its bytes show, a piece at a time, through `writeUtf8`, which
// takes UTF-8 bytes and returns a Transfer counting them. The Transfer returned counts bytes of
// `text`: those whose whole character went out, so when the terminal takes only part of a
// character, that byte counts as not written.
template <typename WriteUtf8>
Transfer WriteAsShown(std::span<const std::uint8_t> text, const TerminalCharacters& characters,
                      WriteUtf8 writeUtf8) {
  constexpr std::size_t kPiece = 128;
  std::array<std::uint8_t, kPiece * sizeof(Utf8Character::bytes)> shown{};
  std::array<std::size_t, kPiece> characterEnds{};
  std::size_t consumed = 0;
  while (consumed < text.size()) {
    const std::size_t pieceLength = std::min(kPiece, text.size() - consumed);
    std::size_t length = 0;
    for (std::size_t i = 0; i < pieceLength; ++i) {
      const Utf8Character& character = characters[text[consumed + i]];
      std::copy_n(character.bytes.begin(), character.length, shown.begin() + length);
      length += character.length;
      characterEnds[i] = length;
    }
    const Transfer transfer = writeUtf8(std::span<const std::uint8_t>(shown.data(), length));
    if (transfer.count < length || transfer.error != 0) {
      const auto ends = std::span(characterEnds).first(pieceLength);
      const auto whole = std::upper_bound(ends.begin(), ends.end(), transfer.count) - ends.begin();
      return {consumed + static_cast<std::size_t>(whole), transfer.error};
    }
    consumed += pieceLength;
  }
  return {consumed, 0};
}

}  // namespace platform
