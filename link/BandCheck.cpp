#include "link/BandCheck.h"

#include <cstdio>

namespace kx7q {
namespace {

struct Named {
  const TMacType* variant = nullptr;  // none: a band code the band list does not have
  std::string text;
};

Named NameBand(const TMacList& registry, const TFrqList& bands, const std::string& modelCode, std::uint8_t code) {
  for (const auto& [band, c] : bands.Bands()) {
    if (c != code) continue;
    const TMacType* variant = registry.FindByCodeAndBand(modelCode, band);
    return {variant, (variant ? variant->Name : modelCode) + " " + band};
  }
  // NameOf would call it the fourth band; say what the radio really holds.
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X", code);
  return {nullptr, modelCode + " " + text};
}

}  // namespace

BandComparison CompareBands(const TMacList& registry, const TFrqList& bands, const std::string& modelCode,
                            std::uint8_t radioBandCode, std::uint8_t plugBandCode) {
  const Named radio = NameBand(registry, bands, modelCode, radioBandCode);
  const Named plug = NameBand(registry, bands, modelCode, plugBandCode);
  BandComparison c{BandMatch::Same, radio.text, plug.text};
  if (radioBandCode == plugBandCode) return c;
  const bool bothKnown = radio.variant && plug.variant;
  c.match = bothKnown && radio.variant != plug.variant ? BandMatch::OtherVariant : BandMatch::OtherBand;
  return c;
}

}  // namespace kx7q
