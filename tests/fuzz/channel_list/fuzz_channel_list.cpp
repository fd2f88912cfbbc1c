// Channel lists as files from anywhere give them (kx7q-cli import-csv, File /
// "Import Channels (CSV)...").
//
// Properties: a refused list leaves the image as it was; an accepted one
// changes only the records of the channels it names, each of them with its
// RX and any TX frequency inside the band; the count adds up; and the list
// exported from the result reads back exactly, to the same image.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "channels/ChannelCodec.h"
#include "csv/ChannelCsv.h"
#include "fuzz/FuzzCheck.h"
#include "support/CodePlugFixture.h"

namespace {

using namespace kx7q;

bool InBand(const TALL& all, double mhz) { return mhz >= all.FreqMin && mhz <= all.FreqMax; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::CodePlugFixture plug;
  const TALL& all = plug.all;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const ChannelImport result = ImportChannelsCsv(all, text);
  if (!result.ok()) {
    FUZZ_REQUIRE(result.image == all.Image, "a refused list changes nothing");
    return 0;
  }
  FUZZ_REQUIRE(!result.channels.empty(), "an accepted list imports a channel");
  FUZZ_REQUIRE(result.leftOut() >= 0 && result.changed <= static_cast<int>(result.channels.size()),
               "the count adds up");
  TALL imported = all;
  imported.Image = result.image;
  for (std::size_t at = 0; at < result.image.size(); ++at) {
    const int address = static_cast<int>(at) - kRadioBase;
    const int channel = address >= ChannelAddress(1) && address < ChannelAddress(kMaxChannels) + kChannelRecordSize
                            ? address / kChannelRecordSize
                            : 0;
    const bool named = std::find(result.channels.begin(), result.channels.end(), channel) != result.channels.end();
    FUZZ_REQUIRE(named || result.image[at] == all.Image[at], "only the channels named change");
  }
  TChannel ch;
  for (int n : result.channels) {
    FUZZ_REQUIRE(DecodeChannel(imported, n, ch), "an imported channel is programmed");
    FUZZ_REQUIRE(InBand(all, ch.RxFreq), "RX inside the band");
    FUZZ_REQUIRE(ch.TxFreq < 0 || InBand(all, ch.TxFreq), "TX inside the band or none");
  }
  const ChannelImport again = ImportChannelsCsv(imported, ExportChannelsCsv(imported));
  FUZZ_REQUIRE(again.ok() && again.exact() && again.image == result.image, "the export reads back exactly");
  return 0;
}
