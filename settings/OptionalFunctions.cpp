/*
 * Packs the optional-function settings into the code plug. Battery save, incept alarm, voice, tone
 * and power light share one flag byte, while squelch, time-out and the transmit inhibit each have
 * their own byte. Decode and Encode mirror each other through the bit positions below, and each
 * decoded value is a position in the matching list further down.
 */
#include "settings/OptionalFunctions.h"

#include "core/Bits.h"
#include "core/ImageDefaults.h"

namespace kx7q {

namespace {
constexpr int kBatteryOnBit = 2, kAlarmBit = 3, kVoiceOnBit = 4, kVoiceChinaBit = 5, kToneBit = 6, kLightBit = 7;
}

OptionalFunctions DecodeOptionalFunctions(const TALL& all) {
  const std::uint8_t flags = all.Radio(kOptionFlagsAddress);
  OptionalFunctions f;
  // Bits 0-1 hold the ratio minus one: with bit 2 set and 10 in bits 0-1 the result is 3, the
  // "1:3" entry; with bit 2 clear the result is 0, "OFF".
  f.batterySave = BitIsSet(flags, kBatteryOnBit) ? (flags & 0x03) + 1 : 0;
  f.inceptAlarm = BitIsSet(flags, kAlarmBit);
  // Bits 4 and 5 are read together: 01 gives list position 2 and 11 gives position 1, while 00 and
  // 10 both decode as Off.
  switch ((flags >> 4) & 0x03) {
    case 1: f.voice = 2; break;  // English
    case 3: f.voice = 1; break;  // China
    default: f.voice = 0; break;
  }
  f.tone = BitIsSet(flags, kToneBit);
  f.powerLight = BitIsSet(flags, kLightBit);
  f.squelch = all.Radio(kSquelchAddress);
  f.timeOut = all.Radio(kTimeOutAddress);
  // Only the low two bits are used; the rest of the byte is masked off here and kept on encode.
  f.volInhibitTx = all.Radio(kInhibitMicAddress) & 0x03;
  return f;
}

void EncodeOptionalFunctions(TALL& all, const OptionalFunctions& f) {
  std::uint8_t& flags = all.Radio(kOptionFlagsAddress);
  if (f.batterySave != 0) {
    SetBit(flags, kBatteryOnBit, true);
    // Position 4 ("1:4") stores 3 in bits 0-1; the other bits of the flag byte are kept.
    flags = static_cast<std::uint8_t>((flags & ~0x03) | ((f.batterySave - 1) & 0x03));
  } else {
    SetBit(flags, kBatteryOnBit, false);  // the ratio bits keep the last ratio
  }
  // Only exactly 1 sets the bit, and any other value clears it, as for tone and power light.
  SetBit(flags, kAlarmBit, f.inceptAlarm == 1);
  if (f.voice != 0) {
    SetBit(flags, kVoiceOnBit, true);
    // Bit 5 is written only while voice is on; for Off it keeps its value, because decode already
    // reads Off from bit 4 being clear.
    SetBit(flags, kVoiceChinaBit, f.voice == 1);
  } else {
    SetBit(flags, kVoiceOnBit, false);
  }
  SetBit(flags, kToneBit, f.tone == 1);
  SetBit(flags, kLightBit, f.powerLight == 1);
  all.Radio(kSquelchAddress) = static_cast<std::uint8_t>(f.squelch);
  all.Radio(kTimeOutAddress) = static_cast<std::uint8_t>(f.timeOut);
  std::uint8_t& inhibit = all.Radio(kInhibitMicAddress);
  // Only the low two bits are replaced, so a volInhibitTx above 3 is cut to its low bits.
  inhibit = static_cast<std::uint8_t>((inhibit & ~0x03) | (f.volInhibitTx & 0x03));
  all.Modified = true;
}

const ValueList& SquelchList() {
  static const ValueList l{"fOptFun", "cxSQL", ItemTranslation::None,
                           {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
  return l;
}

const ValueList& TimeOutList() {
  static const ValueList l = [] {
    // Steps of 15 s up to what the clamps keep (450 s): a longer time-out
    // would be replaced by the default at the next open or read.
    ValueList v{"fOptFun", "cxTot", ItemTranslation::FirstOnly, {"Off"}};
    // Position n stands for 15 × n seconds and is stored unchanged in the time-out byte, with 0
    // meaning Off.
    for (int step = 1; step <= ClampedMaximum(kTimeOutAddress); ++step) v.items.push_back(std::to_string(15 * step));
    return v;
  }();
  return l;
}

const ValueList& VoiceList() {
  static const ValueList l{"fOptFun", "cxWavs", ItemTranslation::All, {"Off", "China", "English"}};
  return l;
}

const ValueList& VolInhibitTxList() {
  static const ValueList l{"fOptFun", "cxTxInhibit", ItemTranslation::All,
                           {"Off", "Low Inhibit", "High Inhibit", "Both"}};
  return l;
}

const ValueList& ToneList() {
  static const ValueList l{"fOptFun", "cxTone", ItemTranslation::All, {"Off", "On"}};
  return l;
}

const ValueList& InceptAlarmList() {
  static const ValueList l{"fOptFun", "cxAlt", ItemTranslation::All, {"Off", "On"}};
  return l;
}

const ValueList& BatterySaveList() {
  static const ValueList l{"fOptFun", "cxRate", ItemTranslation::All, {"OFF", "1:1", "1:2", "1:3", "1:4"}};
  return l;
}

const ValueList& PowerLightList() {
  static const ValueList l{"fOptFun", "cxFM", ItemTranslation::All, {"Off", "On"}};
  return l;
}

}  // namespace kx7q
