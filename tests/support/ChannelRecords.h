#pragma once
// Channel records of a code plug as 16 readable bytes, for tests.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "channels/ChannelCodec.h"
#include "core/CodePlug.h"

namespace kx7q::test {

using Record = std::array<std::uint8_t, 16>;

// 462.56250 MHz RX and TX, decode 67.0, encode D023N, flags 0x00.
inline constexpr Record kProgrammed{0x50, 0x62, 0x25, 0x46, 0x50, 0x62, 0x25, 0x46,
                                    0x70, 0x06, 0x23, 0x80, 0x00, 0xFF, 0xFF, 0xFF};
inline constexpr Record kErased{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

inline Record RecordOf(const TALL& all, int n) {
  Record r{};
  const std::uint8_t* p = all.RadioPtr(ChannelAddress(n));
  std::copy(p, p + r.size(), r.begin());
  return r;
}

inline void SetRecord(TALL& all, int n, const Record& r) { std::copy(r.begin(), r.end(), all.RadioPtr(ChannelAddress(n))); }

// Record bytes as text, for readable failures.
inline std::string Hex(const Record& r) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (std::uint8_t b : r) {
    if (!s.empty()) s += ' ';
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

}  // namespace kx7q::test
