/*
 * Applies one edit to a channel of the image from a text. SetChannelValue first checks the channel
 * number, the key and whether the channel is programmed. It then routes the value by field:
 * frequencies through EnteredFrequencyText, tones through the tone list and NormaliseToneText, and
 * switches through the column's value list. Every refusal returns before any byte is written.
 * NewChannel gives an empty channel its first contents.
 */
#include "channels/ChannelEdit.h"

#include "channels/EditErrors.h"
#include "channels/ToneTables.h"
#include "core/Numbers.h"

namespace kx7q {

const TChannel& NewChannelSettings() {
  static const TChannel settings{.RxTone = {},
                                 .TxTone = {},
                                 .BusyLock = 1,
                                 .WideNarrow = 0,
                                 .Power = 1,
                                 .Compander = 1,
                                 .Scrambler = 1,
                                 .ScanAdd = 1,
                                 .PttId = 1,
                                 .Epilogue = 1};
  return settings;
}

void NewChannel(TALL& all, int n, const std::string& frequencyText) {
  // After this erase, the TX bytes, the tones and the flag byte are all 0xFF, so nothing from an
  // earlier record survives before each switch column is written again.
  EncodeChannelField(all, n, ChannelField::RxFreq, "");  // erase first: a clean record
  EncodeChannelField(all, n, ChannelField::RxFreq, frequencyText);
  EncodeChannelField(all, n, ChannelField::TxFreq, frequencyText);
  // Only switch columns carry a list; FlagValue gives their bit, written as "0" or "1".
  for (const ChannelColumn& column : ChannelColumns())
    if (column.list != nullptr)
      EncodeChannelField(all, n, column.field, std::to_string(FlagValue(NewChannelSettings(), column.field)));
}

Status SetChannelValue(TALL& all, int n, const std::string& key, const std::string& value,
                       BandClampReporter* reporter) {
  // The check is against both the image's channel count and kMaxChannels, because ChannelAddress
  // asserts that range.
  if (n < 1 || n > all.ChannelCount || n > kMaxChannels)
    return Status::Fail(kNoSuchChannel, "channel " + std::to_string(n));
  const ChannelColumn* column = FindChannelColumn(key);
  if (!column) return Status::Fail(kUnknownKey, key);
  if (!column->hasField) return Status::Fail(kReadOnly, key);

  TChannel ch;
  const bool programmed = DecodeChannel(all, n, ch);
  const std::string text = Trim(value);
  const ChannelField field = column->field;

  if (field == ChannelField::RxFreq || field == ChannelField::TxFreq) {
    const bool rx = field == ChannelField::RxFreq;
    // A TX edit on an empty channel is refused even when the value is empty.
    if (!rx && !programmed) return Status::Fail(kEmptyChannel, "channel " + std::to_string(n));
    if (text.empty()) {
      EncodeChannelField(all, n, field, "");
      return Status::Ok();
    }
    const std::string stored = EnteredFrequencyText(all, text, reporter);
    // An empty result means only that the text is no number; numbers outside the band are clamped
    // rather than refused.
    if (stored.empty()) return Status::Fail("OutRange", value);
    // An RX on an empty channel goes through NewChannel, so TX gets the same frequency and the
    // switches get the new-channel settings.
    if (rx && !programmed)
      NewChannel(all, n, stored);
    else
      EncodeChannelField(all, n, field, stored);
    return Status::Ok();
  }

  if (!programmed) return Status::Fail(kEmptyChannel, "channel " + std::to_string(n));

  if (field == ChannelField::RxTone || field == ChannelField::TxTone) {
    // "None" is the tone boxes' first entry; like every list entry it matches
    // without regard to case ("none" is no DCS code to be turned into D777N).
    const bool none = text.empty() || ToneBoxList().IndexOf(text) == 0;
    // Without TX frequency there is no encode tone; "no tone" is what it has.
    if (field == ChannelField::TxTone && ch.TxFreq < 0) {
      if (none) return Status::Ok();
      return Status::Fail(kNoTxFrequency, "channel " + std::to_string(n));
    }
    EncodeChannelField(all, n, field, none ? std::string{} : NormaliseToneText(text));
    return Status::Ok();
  }

  // Entry 1 of the list sets the bit, and any other entry clears it.
  const int index = column->list->IndexOf(text);
  if (index < 0) return Status::Because(kNotInList, "WhyNotInList", {key + "=" + value, column->list->Listed()});
  EncodeChannelField(all, n, field, index == 1 ? "1" : "0");
  return Status::Ok();
}

}  // namespace kx7q
