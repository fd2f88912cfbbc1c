/*
 * Lists the fields in which two code plugs differ, comparing the texts the windows show rather
 * than raw bytes. Each candidate field goes through the add lambda, which keeps only those whose
 * two texts differ. Model and band come first, then every column that has a field, for each
 * channel up to the larger channel count capped at kMaxChannels, then the settings kept in radio
 * memory. ShownText turns one channel cell into its displayed text.
 */
#include "compare/CodePlugDiff.h"

#include <algorithm>

#include "channels/ChannelCodec.h"
#include "channels/ChannelColumns.h"
#include "channels/ToneTables.h"
#include "settings/SettingsByKey.h"

namespace kx7q {

namespace {

constexpr const char* kChannelWindow = "Channel Information";
constexpr const char* kInfoWindow = "Radio Information";
constexpr const char* kChannelSection = "fChInfo";
constexpr const char* kInfoSection = "fInfoMsg";

bool IsTone(ChannelField field) { return field == ChannelField::RxTone || field == ChannelField::TxTone; }

// The text a column shows for channel n: "" throughout an empty channel,
// "None" for a programmed channel without that tone, as the grid shows it.
std::string ShownText(const TALL& all, int n, const ChannelColumn& column) {
  TChannel ch;
  // A channel past this plug's ChannelCount, or one that DecodeChannel rejects, shows "", so a
  // channel only one plug has compares against empty texts.
  if (n > all.ChannelCount || !DecodeChannel(all, n, ch)) return {};
  std::string text = ChannelCellText(ch, column);
  if (IsTone(column.field) && text.empty()) text = ToneBoxList().TextOf(0);
  return text;
}

}  // namespace

std::vector<FieldDifference> DiffCodePlugs(const TALL& first, const TALL& second) {
  std::vector<FieldDifference> out;
  auto add = [&out](FieldDifference d) {
    if (d.first != d.second) out.push_back(std::move(d));
  };

  add({"model", 0, kInfoWindow, "Model Type", nullptr, first.ModelName, second.ModelName, kInfoSection, kInfoSection,
       "lModel.Caption"});
  add({"band", 0, kInfoWindow, "Frequency[MHz]", nullptr, first.BandText, second.BandText, kInfoSection, kInfoSection,
       "lFreq.Caption"});

  const int channels = std::min(std::max(first.ChannelCount, second.ChannelCount), kMaxChannels);
  for (int n = 1; n <= channels; ++n) {
    for (const ChannelColumn& c : ChannelColumns()) {
      if (!c.hasField) continue;
      // Tone columns take the tone list, the same list ShownText uses for its entry 0 when a tone
      // is empty.
      const ValueList* list = IsTone(c.field) ? &ToneBoxList() : c.list;
      // The grid's titles are the language file's BColText entries, from 0.
      add({"ch" + std::to_string(n) + "." + c.key, n, kChannelWindow, c.title, list, ShownText(first, n, c),
           ShownText(second, n, c), kChannelSection, kChannelSection, "BColText." + std::to_string(c.column - 1)});
    }
  }

  for (const SettingKey& s : SettingKeys()) {
    if (!s.inRadioMemory) continue;
    add({s.key, 0, s.windowCaption, s.caption, s.list, s.text(first), s.text(second), s.windowName,
         s.captionSection, s.captionKey});
  }
  return out;
}

}  // namespace kx7q
