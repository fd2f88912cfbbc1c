// Data files from anywhere: a refused file leaves the code plug as it was; an
// accepted one leaves an image the clamps keep, and saving it and opening the
// saved bytes again gives the same code plug and the same bytes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DataFile.h"
#include "core/ImageDefaults.h"
#include "fuzz/FuzzCheck.h"
#include "support/CodePlugFixture.h"

namespace {

using namespace kx7q;

struct Plug {
  ImageBytes image;
  bool modified;
  std::string modelCode, modelName, bandText;
  double freqMin, freqMax;
  int channelCount;
  bool operator==(const Plug&) const = default;
};

Plug Take(const TALL& a) {
  return {a.Image, a.Modified, a.ModelCode, a.ModelName, a.BandText, a.FreqMin, a.FreqMax, a.ChannelCount};
}

const NowFn kSaveTime = [] { return std::string("2010-05-06 12:34:56"); };

std::array<std::uint8_t, kDataFileSize> Saved(const TALL& all) { return DataFileBytes(all, kSaveTime); }

bool Open(TALL& all, const test::CodePlugFixture& base, const std::array<std::uint8_t, kDataFileSize>& bytes) {
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return LoadDataFileBytes(all, base.registry, base.bands, view, "saved.dat").ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::CodePlugFixture base;
  TALL all = base.all;
  all.Radio(0x121) = 3;  // an unsaved edit
  all.Modified = true;
  const Plug before = Take(all);

  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const Status opened = LoadDataFileBytes(all, base.registry, base.bands, file, "fuzz.dat");
  if (!opened) {
    FUZZ_REQUIRE(!opened.key.empty(), "a refusal names its message");
    FUZZ_REQUIRE(Take(all) == before, "a refused file leaves the code plug untouched");
    return 0;
  }
  FUZZ_REQUIRE(!all.Modified, "an opened file is not modified");
  FUZZ_REQUIRE(all.ChannelCount > 0 && all.FreqMin < all.FreqMax, "an opened file has a model and a band");

  TALL clamped = all;
  ClampImage(clamped, base.bands);
  FUZZ_REQUIRE(clamped.Image == all.Image, "the clamps keep an opened image");

  // Saved and opened again, the code plug is the same, except image offsets
  // 0-7, which an open takes from the header as it was (any first byte, the
  // header's band digits); from then on the file is stable byte for byte.
  const auto saved = Saved(all);
  TALL again = base.all;
  FUZZ_REQUIRE(Open(again, base, saved), "a saved file opens");
  FUZZ_REQUIRE(std::equal(again.Image.begin() + 8, again.Image.end(), all.Image.begin() + 8),
               "open-save-open gives the same image");
  all.Image = again.Image;
  FUZZ_REQUIRE(Take(again) == Take(all), "open-save-open gives the same code plug");
  TALL third = base.all;
  FUZZ_REQUIRE(Open(third, base, Saved(again)) && Take(third) == Take(again) &&
                   Saved(third) == saved,
               "a saved file saved again gives the same bytes");
  return 0;
}
