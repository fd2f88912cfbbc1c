/*
 * Converts one channel record of the radio image between raw bytes and values or texts. A
 * frequency is four BCD bytes in 10 Hz units, lowest digit pair first. A tone is two bytes holding
 * either BCD tenths of a hertz or a DCS code with a polarity nibble. The switches are single bits
 * of one flag byte. DecodeChannel fills a TChannel from a record, and EncodeChannelField writes
 * one field back from its text. An empty RX text blanks the rest of the record, and an empty TX
 * text also blanks the TX tone.
 */
#include "channels/ChannelCodec.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/DecimalText.h"
#include "core/Bits.h"

namespace kx7q {

namespace {

// Byte offsets inside a record: RX frequency 0..3, TX frequency 4..7, RX tone 8..9, TX tone
// 10..11, flags 12.
constexpr int kRxOffset = 0;
constexpr int kTxOffset = 4;
constexpr int kRxToneOffset = 8;
constexpr int kTxToneOffset = 10;
constexpr int kFlagsOffset = 12;

// 99'999'999 units of 10 Hz is 999.99999 MHz, the most eight BCD digits can hold.
constexpr long long kMaxFrequency = 99'999'999;  // eight BCD digits, 10 Hz units

// Expects 0..99 and packs the tens into the high nibble, so 47 becomes 0x47.
std::uint8_t BcdPair(long long twoDigits) {
  return static_cast<std::uint8_t>(((twoDigits / 10) << 4) | (twoDigits % 10));
}

// Text before the first occurrence of suffix (all of it when absent).
std::string_view Before(std::string_view text, std::string_view suffix) {
  std::size_t at = text.find(suffix);
  return at == std::string_view::npos ? text : text.substr(0, at);
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Only meaningful after IsHexDigit; any other character falls through to the uppercase branch.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

// Channel 1 starts one record size into the image, so the record slot at address 0 is never a
// channel's.
int ChannelAddress(int n) {
  assert(n >= 1 && n <= kMaxChannels);
  return kChannelRecordSize * n;
}

// Bit number of a switch in the flag byte, or -1 for the frequency and tone fields, which have no
// bit.
int FlagBit(ChannelField field) {
  switch (field) {
    case ChannelField::Power: return 0;
    case ChannelField::Epilogue: return 1;
    case ChannelField::BusyLock: return 2;
    case ChannelField::WideNarrow: return 3;
    case ChannelField::ScanAdd: return 4;
    case ChannelField::Compander: return 5;
    case ChannelField::Scrambler: return 6;
    case ChannelField::PttId: return 7;
    default: return -1;
  }
}

// Reads from the most significant byte down. For example, bytes 50 62 25 46 give 46256250 units,
// which is 462.5625 MHz. A nibble above 9, as in the erased pattern 0xFF, marks the channel as not
// programmed.
std::optional<double> DecodeFrequency(const std::uint8_t* bytes) {
  long long value = 0;
  for (int i = 3; i >= 0; --i) {
    int high = bytes[i] >> 4, low = bytes[i] & 0x0F;
    if (high > 9 || low > 9) return std::nullopt;
    value = value * 100 + high * 10 + low;
  }
  return static_cast<double>(value) / 100000.0;
}

std::optional<FrequencyBytes> EncodeFrequency(std::string_view text) {
  text = Before(text, "MHz");
  // All 0xFF is the erased pattern; DecodeFrequency rejects it, so the field reads as absent.
  if (text.empty()) return FrequencyBytes{0xFF, 0xFF, 0xFF, 0xFF};
  // Five decimals of MHz are 10 Hz units: "462.5625" gives 46256250, written low pair first as 50
  // 62 25 46.
  std::optional<long long> units = ScaledDecimal(text, 5);
  if (!units || *units < 0 || *units > kMaxFrequency) return std::nullopt;
  long long v = *units;
  FrequencyBytes out{};
  for (int i = 0; i < 4; ++i) {
    out[static_cast<std::size_t>(i)] = BcdPair(v % 100);
    v /= 100;
  }
  return out;
}

// The second byte holds the high digits. For example, first 0x50 and second 0x08 give "0850",
// which is 850 tenths, or "85.0".
std::string DecodeTone(std::uint8_t first, std::uint8_t second) {
  if (first == 0xFF && second == 0xFF) return {};
  static const char kHex[] = "0123456789ABCDEF";
  const char t[4] = {kHex[second >> 4], kHex[second & 0x0F], kHex[first >> 4], kHex[first & 0x0F]};
  // The polarity nibble is tested before the digits, so 8ABC reads "DABCN".
  if (t[0] == '8' || t[0] == 'C') return std::string{'D', t[1], t[2], t[3], t[0] == '8' ? 'N' : 'I'};
  int tenths = 0;
  for (char c : t) {
    // A letter digit in a code that is not DCS gives no tone text at all.
    if (c > '9') return {};
    tenths = tenths * 10 + (c - '0');
  }
  return FormatScaled(tenths, 1);
}

// A DCS text "D023N" stores first = 0x23 and second = 0x80, with the polarity in the high nibble.
// Hex digits are accepted here, although NormaliseToneText passes only octal ones.
std::optional<ToneBytes> EncodeTone(std::string_view text) {
  text = Before(text, "Hz");
  if (text.empty()) return ToneBytes{0xFF, 0xFF};
  if (text[0] == 'D') {
    if (text.size() != 5 || !IsHexDigit(text[1]) || !IsHexDigit(text[2]) || !IsHexDigit(text[3]))
      return std::nullopt;
    int polarity;
    switch (text[4]) {
      case 'N': case 'n': polarity = 0x8; break;
      case 'I': case 'i': polarity = 0xC; break;
      default: return std::nullopt;
    }
    return ToneBytes{static_cast<std::uint8_t>((HexValue(text[2]) << 4) | HexValue(text[3])),
                     static_cast<std::uint8_t>((polarity << 4) | HexValue(text[1]))};
  }
  // Four BCD digits hold up to 999.9 Hz. For example, 88.5 gives 885, stored as first 0x85 and
  // second 0x08.
  std::optional<long long> tenths = ScaledDecimal(text, 1);
  if (!tenths || *tenths < 0 || *tenths > 9999) return std::nullopt;
  return ToneBytes{BcdPair(*tenths % 100), BcdPair(*tenths / 100)};
}

// Returns false for a channel whose RX bytes are not BCD; only RxFreq is set then (to -1). A TX
// that is not BCD reads as -1, meaning no TX frequency.
bool DecodeChannel(const std::uint8_t* record, TChannel& ch) {
  std::optional<double> rx = DecodeFrequency(record + kRxOffset);
  if (!rx) {
    ch.RxFreq = -1;
    return false;
  }
  ch.RxFreq = *rx;
  ch.TxFreq = DecodeFrequency(record + kTxOffset).value_or(-1);
  ch.RxTone = DecodeTone(record[kRxToneOffset], record[kRxToneOffset + 1]);
  ch.TxTone = DecodeTone(record[kTxToneOffset], record[kTxToneOffset + 1]);
  const std::uint8_t flags = record[kFlagsOffset];
  auto bit = [flags](ChannelField f) { return static_cast<std::uint8_t>(BitIsSet(flags, FlagBit(f))); };
  ch.Power = bit(ChannelField::Power);
  ch.Epilogue = bit(ChannelField::Epilogue);
  ch.BusyLock = bit(ChannelField::BusyLock);
  ch.WideNarrow = bit(ChannelField::WideNarrow);
  ch.ScanAdd = bit(ChannelField::ScanAdd);
  ch.Compander = bit(ChannelField::Compander);
  ch.Scrambler = bit(ChannelField::Scrambler);
  ch.PttId = bit(ChannelField::PttId);
  return true;
}

bool DecodeChannel(const TALL& all, int n, TChannel& ch) {
  return DecodeChannel(all.RadioPtr(ChannelAddress(n)), ch);
}

// Returns false only when the text does not encode; the record is then left as it was.
bool EncodeChannelField(TALL& all, int n, ChannelField field, std::string_view text) {
  std::uint8_t* record = all.RadioPtr(ChannelAddress(n));
  switch (field) {
    case ChannelField::RxFreq:
    case ChannelField::TxFreq: {
      // A text of blanks counts as empty: it clears like the empty text.
      std::optional<FrequencyBytes> bytes = EncodeFrequency(IsBlankText(text) ? std::string_view{} : text);
      if (!bytes) return false;
      const bool rx = field == ChannelField::RxFreq;
      std::copy(bytes->begin(), bytes->end(), record + (rx ? kRxOffset : kTxOffset));
      // A BCD pair is never 0xFF, so this byte is 0xFF only for the erase pattern. Clearing RX
      // blanks everything from TX to the end, flags included. Clearing TX blanks only the TX tone.
      if ((*bytes)[0] == 0xFF) {
        if (rx)
          std::fill(record + kTxOffset, record + kChannelRecordSize, 0xFF);
        else
          record[kTxToneOffset] = record[kTxToneOffset + 1] = 0xFF;
      }
      return true;
    }
    case ChannelField::RxTone:
    case ChannelField::TxTone: {
      std::optional<ToneBytes> bytes = EncodeTone(IsBlankText(text) ? std::string_view{} : text);
      if (!bytes) return false;
      std::copy(bytes->begin(), bytes->end(),
                record + (field == ChannelField::RxTone ? kRxToneOffset : kTxToneOffset));
      return true;
    }
    default:
      // Only the exact text "1" sets the bit; any other text clears it.
      SetBit(record[kFlagsOffset], FlagBit(field), text == "1");
      return true;
  }
}

std::string FormatFrequency(double mhz) { return FormatRounded(mhz, 5); }

}  // namespace kx7q
