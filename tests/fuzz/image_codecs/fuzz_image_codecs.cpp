// A whole radio image from anywhere, as a read or an open leaves it after the
// clamps: clamping again changes nothing; every settings group decodes and
// encodes back without changing a byte beyond the bits its encoder
// normalises; every channel's texts go through the editors' rules into
// encoders that accept them, and a second pass stores the same bytes.

#include <algorithm>
#include <cstdint>
#include <string>

#include "channels/ChannelCodec.h"
#include "channels/ChannelColumns.h"
#include "channels/EntryRules.h"
#include "core/ImageDefaults.h"
#include "fuzz/FuzzCheck.h"
#include "settings/Password.h"
#include "settings/RadioInformation.h"
#include "settings/ScanInformation.h"
#include "support/CodePlugFixture.h"
#include "support/SettingsRoundTrip.h"

namespace {

using namespace kx7q;

void SettingsRoundTrip(TALL& all) {
  const ImageBytes before = all.Image;
  test::DecodeAndEncodeEverySettingsGroup(all);
  WriteTimeText(all);
  FactoryTimeText(all);
  for (int offset = 0; offset < kImageSize; ++offset) {
    const std::uint8_t mask = test::KeptBits(offset);
    const auto i = static_cast<std::size_t>(offset);
    FUZZ_REQUIRE((all.Image[i] & mask) == (before[i] & mask), "decode then encode changes no other bit");
  }
  FUZZ_REQUIRE(FmBoundsKept(all.Radio(kFmLowerAddress) | all.Radio(kFmLowerAddress + 1) << 8,
                            all.Radio(kFmUpperAddress) | all.Radio(kFmUpperAddress + 1) << 8),
               "the FM band of a clamped image is kept");

  // The serial number is shown filtered (other bytes as blanks), so only the
  // text survives storing what is shown.
  TALL serial = all;
  const std::string shown = SerialNumberText(serial);
  StoreSerialNumber(serial, shown);
  FUZZ_REQUIRE(SerialNumberText(serial) == shown, "a stored serial number shows as it was entered");
}

// Every field of channel n stored again from its shown text, through the
// rules an editor applies to what a person types.
void StoreShownTexts(TALL& all, int n) {
  TChannel ch;
  if (!DecodeChannel(all, n, ch)) return;
  for (const ChannelColumn& column : ChannelColumns()) ChannelCellText(ch, column);
  const std::string rx = EnteredFrequencyText(all, FormatFrequency(ch.RxFreq), nullptr);
  FUZZ_REQUIRE(!rx.empty(), "a shown RX frequency is a number");
  FUZZ_REQUIRE(EncodeChannelField(all, n, ChannelField::RxFreq, rx), "the RX encoder takes the entered text");
  if (ch.TxFreq >= 0) {
    const std::string tx = EnteredFrequencyText(all, FormatFrequency(ch.TxFreq), nullptr);
    FUZZ_REQUIRE(EncodeChannelField(all, n, ChannelField::TxFreq, tx), "the TX encoder takes the entered text");
  }
  const std::string rxTone = NormaliseToneText(ch.RxTone);
  FUZZ_REQUIRE(EncodeChannelField(all, n, ChannelField::RxTone, rxTone), "the tone encoder takes a normalised tone");
  if (ch.TxFreq >= 0) {
    const std::string txTone = NormaliseToneText(ch.TxTone);
    FUZZ_REQUIRE(EncodeChannelField(all, n, ChannelField::TxTone, txTone),
                 "the tone encoder takes a normalised tone");
  }
  for (const ChannelColumn& column : ChannelColumns())
    if (column.hasField && FlagBit(column.field) >= 0)
      EncodeChannelField(all, n, column.field, FlagValue(ch, column.field) ? "1" : "0");
}

void ChannelsRoundTrip(TALL& all) {
  for (int n = 1; n <= all.ChannelCount && n <= kMaxChannels; ++n) {
    StoreShownTexts(all, n);
    TChannel first;
    const bool programmed = DecodeChannel(all, n, first);
    if (programmed) {
      FUZZ_REQUIRE(first.RxFreq >= all.FreqMin && first.RxFreq <= all.FreqMax, "an entered frequency is in the band");
    }
    const auto address = static_cast<std::size_t>(ChannelAddress(n) + kRadioBase);
    std::array<std::uint8_t, kChannelRecordSize> once{};
    std::copy_n(all.Image.begin() + static_cast<std::ptrdiff_t>(address), kChannelRecordSize, once.begin());
    StoreShownTexts(all, n);
    FUZZ_REQUIRE(std::equal(once.begin(), once.end(), all.Image.begin() + static_cast<std::ptrdiff_t>(address)),
                 "storing the shown texts a second time changes nothing");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::CodePlugFixture base;
  TALL all = base.all;
  std::fill(all.Image.begin(), all.Image.end(), std::uint8_t{0xFF});
  std::copy_n(data, std::min<std::size_t>(size, kImageSize), all.Image.begin());
  // As a completed read: the model from the identification, the band from the image.
  ApplyModelInfo(all, base.registry, base.bands, "QMV4", all.Radio(kBandCodeAddress), true);
  ClampImage(all, base.bands);

  TALL again = all;
  ClampImage(again, base.bands);
  FUZZ_REQUIRE(again.Image == all.Image, "clamping a clamped image changes nothing");

  SettingsRoundTrip(all);
  ChannelsRoundTrip(all);
  PasswordText(all);
  NewPasswordText(all);
  return 0;
}
