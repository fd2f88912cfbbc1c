// Assignments as kx7q-cli set takes them (KEY=VALUE for settings and
// channels), and the frequency and tone text rules below them.
//
// Properties: a refused assignment leaves the image untouched; an accepted
// one leaves an image the clamps keep (what is stored survives the next
// open), and setting the text it now shows changes nothing more. A
// normalised tone is its own normal form and encodes; an encodable frequency
// decodes to a text that encodes to the same bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "channels/ChannelCodec.h"
#include "channels/ChannelColumns.h"
#include "channels/ChannelEdit.h"
#include "core/DecimalText.h"
#include "channels/EntryRules.h"
#include "core/ImageDefaults.h"
#include "core/Numbers.h"
#include "fuzz/FuzzCheck.h"
#include "settings/SettingsByKey.h"
#include "support/CodePlugFixture.h"

namespace {

using namespace kx7q;

void TextRules(const std::string& text) {
  const std::string tone = NormaliseToneText(text);
  FUZZ_REQUIRE(NormaliseToneText(tone) == tone, "a normalised tone is its own normal form");
  FUZZ_REQUIRE(EncodeTone(tone).has_value(), "the tone encoder takes a normalised tone");

  const auto parsed = ParseDecimal(text);
  const auto scaled = ScaledDecimal(text, 5);
  if (parsed && scaled && std::fabs(*parsed) < 1e9)
    FUZZ_REQUIRE(std::llabs(std::llround(*parsed * 100000.0) - *scaled) <= 1, "both number readers agree");

  if (const auto bytes = EncodeFrequency(text)) {
    if (const auto mhz = DecodeFrequency(bytes->data()))
      FUZZ_REQUIRE(EncodeFrequency(FormatFrequency(*mhz)) == bytes, "a decoded frequency encodes to its bytes");
  }
  for (char c : text) {
    const char f = FilterFrequencyKey(c), t = FilterToneKey(c);
    FUZZ_REQUIRE(f == 0 || f == '.' || f == c, "the key filter passes or drops a key");
    FUZZ_REQUIRE(t == 0 || t == '.' || t == c, "the key filter passes or drops a key");
  }
}

// Every key the tool knows, channel fields of every channel included.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const SettingKey& s : SettingKeys()) k.push_back(s.key);
    for (int n = 0; n <= kMaxChannels + 1; ++n)
      for (const ChannelColumn& c : ChannelColumns()) k.push_back("ch" + std::to_string(n) + "." + c.key);
    return k;
  }();
  return keys;
}

// The tool's split: "chN.field" goes to the channel editor, the rest to the settings.
Status Assign(TALL& all, const std::string& key, const std::string& value) {
  const auto dot = key.find('.');
  if (key.rfind("ch", 0) == 0 && dot != std::string::npos) {
    const auto n = ParseInteger(key.substr(2, dot - 2));
    if (n && *n >= 0 && *n < 100) return SetChannelValue(all, static_cast<int>(*n), key.substr(dot + 1), value, nullptr);
  }
  return SetSetting(all, key, value);
}

// The text a key shows now, as the tool's show prints it.
std::string Shown(const TALL& all, const std::string& key) {
  if (const SettingKey* s = FindSettingKey(key)) return s->text(all);
  const auto dot = key.find('.');
  const int n = static_cast<int>(ParseInteger(key.substr(2, dot - 2)).value_or(0));
  TChannel ch;
  if (!DecodeChannel(all, n, ch)) return {};
  const ChannelColumn* column = FindChannelColumn(key.substr(dot + 1));
  return column ? ChannelCellText(ch, *column) : std::string{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::CodePlugFixture base;
  FuzzedDataProvider input(data, size);
  TALL all = base.all;
  for (int i = 0; i < 8 && input.remaining_bytes() > 0; ++i) {
    const std::string key = input.ConsumeBool() ? Keys()[input.ConsumeIntegralInRange<std::size_t>(0, Keys().size() - 1)] : input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(40);
    TextRules(value);

    const ImageBytes before = all.Image;
    const Status status = Assign(all, key, value);
    if (!status) {
      FUZZ_REQUIRE(!status.key.empty(), "a refusal names its message");
      FUZZ_REQUIRE(all.Image == before, "a refused assignment leaves the image untouched");
      continue;
    }
    TALL reopened = all;
    ClampImage(reopened, base.bands);
    FUZZ_REQUIRE(reopened.Image == all.Image, "what is stored survives the next open");

    // Accepted or refused, the text shown now stores what is stored. (The
    // serial number is shown through the display filter, which shows other
    // characters than letters and digits as blanks.)
    if (key == "serial_number") continue;
    const ImageBytes stored = all.Image;
    Assign(all, key, Shown(all, key));
    FUZZ_REQUIRE(all.Image == stored, "setting the shown text again changes nothing");
  }
  return 0;
}
