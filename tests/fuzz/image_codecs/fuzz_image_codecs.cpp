// A whole radio image from anywhere, as a read or an open leaves it after the
// clamps: clamping again changes nothing; every settings group decodes and
// encodes back without changing a byte beyond the bits its encoder
// normalises; every channel's texts go through the editors' rules into
// encoders that accept them, and a second pass stores the same bytes.

#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "channels/ChannelCodec.h"
#include "channels/ChannelColumns.h"
#include "channels/EntryRules.h"
#include "core/ImageDefaults.h"
#include "settings/Dtmf.h"
#include "settings/KeyFunction.h"
#include "settings/OptionalFunctions.h"
#include "settings/Password.h"
#include "settings/RadioInformation.h"
#include "settings/ScanInformation.h"
#include "settings/VoxFunction.h"
#include "support/CodePlugFixture.h"

namespace {

using namespace kx7q;

// Bits an encoder writes in its own form: bit 0 of the VOX gain byte follows
// the mic control, the mic code 1 is written as 3, bits 6-7 of the DTMF mode
// byte are written as 0.
struct Normalised {
  int address;
  std::uint8_t mask;
};
constexpr Normalised kNormalised[] = {{kVoxGainAddress, 0x01}, {kInhibitMicAddress, 0x0C}, {kDtmfModeAddress, 0xC0}};

void SettingsRoundTrip(TALL& all) {
  const ImageBytes before = all.Image;
  EncodeOptionalFunctions(all, DecodeOptionalFunctions(all));
  EncodeVoxFunction(all, DecodeVoxFunction(all));
  EncodeKeyFunction(all, DecodeKeyFunction(all));
  EncodeScanInformation(all, DecodeScanInformation(all));
  EncodeDtmfSettings(all, DecodeDtmfSettings(all));
  EncodeDtmfCodes(all, DecodeDtmfCodes(all));
  WriteTimeText(all);
  FactoryTimeText(all);
  for (int offset = 8; offset < kImageSize; ++offset) {  // 0-7: the password, shown filtered
    std::uint8_t mask = 0xFF;
    for (const Normalised& n : kNormalised)
      if (offset == n.address + kRadioBase) mask = static_cast<std::uint8_t>(~n.mask);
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
