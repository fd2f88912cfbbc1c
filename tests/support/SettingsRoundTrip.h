#pragma once
// Every settings group decoded and encoded back, and the bits whose form the
// encoders set themselves: a round trip may change those and nothing else.

#include <cstdint>

#include "core/CodePlug.h"
#include "settings/Dtmf.h"
#include "settings/KeyFunction.h"
#include "settings/OptionalFunctions.h"
#include "settings/ScanInformation.h"
#include "settings/VoxFunction.h"

namespace kx7q::test {

// Bit 0 of the VOX gain byte follows the mic control, the mic code 1 is
// written as 3 (None), bits 6-7 of the DTMF mode byte are written as 0.
struct NormalisedBits {
  int address;
  std::uint8_t mask;
};
inline constexpr NormalisedBits kNormalisedBits[] = {
    {kVoxGainAddress, 0x01}, {kInhibitMicAddress, 0x0C}, {kDtmfModeAddress, 0xC0}};

// The bits of image offset that a round trip must keep.
inline std::uint8_t KeptBits(int offset) {
  for (const NormalisedBits& n : kNormalisedBits)
    if (offset == n.address + kRadioBase) return static_cast<std::uint8_t>(~n.mask);
  return 0xFF;
}

inline void DecodeAndEncodeEverySettingsGroup(TALL& all) {
  EncodeOptionalFunctions(all, DecodeOptionalFunctions(all));
  EncodeVoxFunction(all, DecodeVoxFunction(all));
  EncodeKeyFunction(all, DecodeKeyFunction(all));
  EncodeScanInformation(all, DecodeScanInformation(all));
  EncodeDtmfSettings(all, DecodeDtmfSettings(all));
  EncodeDtmfCodes(all, DecodeDtmfCodes(all));
}

}  // namespace kx7q::test
