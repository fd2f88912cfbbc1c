#pragma once
// Texts kept in the radio one character a byte (serial number, password,
// DTMF codes, embedded message): only the printable ASCII characters are
// one byte in every code page the program reads and writes. Anything else
// would take two bytes and push the characters after it out of place.

#include <string_view>

namespace kx7q {

constexpr bool IsOneByteCharacter(char32_t c) { return c >= 0x20 && c <= 0x7E; }

constexpr bool AllOneByteCharacters(std::string_view text) {
  for (char c : text)
    if (!IsOneByteCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace kx7q
