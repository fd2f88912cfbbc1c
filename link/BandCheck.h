#pragma once
// Whether a code plug may go into the radio that a backup read found: both
// variants report the same model code, so only the radio's band code (radio
// address 0x175) tells UHF hardware from VHF hardware.

#include <cstdint>
#include <string>

#include "core/Registry.h"

namespace kx7q {

enum class BandMatch {
  Same,          // the radio's band is the code plug's
  OtherBand,     // the same variant on another band (or a band code the program does not know)
  OtherVariant,  // the other hardware: never written
};

struct BandComparison {
  BandMatch match = BandMatch::Same;
  std::string radio;  // "ROZ-KX-7Q(VHF) 134 - 174MHz", as the registry names it
  std::string plug;
};

// The radio's band code against the code plug's, both of model code.
BandComparison CompareBands(const TMacList& registry, const TFrqList& bands, const std::string& modelCode,
                            std::uint8_t radioBandCode, std::uint8_t plugBandCode);

}  // namespace kx7q
