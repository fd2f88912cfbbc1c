/*
 * Converts the VOX window's four list indexes to and from bytes shared with other settings. Mic
 * control sits in bits 2-3 of the byte that also holds the volume inhibit. Gain is in the upper
 * seven bits of its byte, with bit 0 following the mic control. The delay is a raw byte, and the
 * inhibit-on-receive setting is one bit.
 */
#include "settings/VoxFunction.h"

#include "core/Bits.h"
#include "settings/OptionalFunctions.h"

namespace kx7q {

namespace {
constexpr int kMicShift = 2;
constexpr std::uint8_t kMicMask = 0x03 << kMicShift;
constexpr int kMicVox = 1;  // index of "Vox"
constexpr int kInhibitBit = 7;
}  // namespace

VoxFunction DecodeVoxFunction(const TALL& all) {
  VoxFunction v;
  // Maps the code to a list index. For example, byte 0x0B masks to 0x08 and shifts to 2, which is
  // Mic-PTT. Codes 1 and 3 both read as None.
  switch ((all.Radio(kInhibitMicAddress) & kMicMask) >> kMicShift) {
    case 0: v.micControl = 1; break;  // Vox
    case 2: v.micControl = 2; break;  // Mic-PTT
    default: v.micControl = 0; break; // None
  }
  // The shift drops the mic flag in bit 0: byte 0x09 gives gain index 4, level 5.
  v.gain = all.Radio(kVoxGainAddress) >> 1;
  v.delay = all.Radio(kVoxDelayAddress);
  v.inhibitOnReceive = BitIsSet(all.Radio(kVoxInhibitAddress), kInhibitBit);
  return v;
}

void EncodeVoxFunction(TALL& all, const VoxFunction& v) {
  int code;
  switch (v.micControl) {
    case 1: code = 0; break;
    case 2: code = 2; break;
    default: code = 3; break;
  }
  std::uint8_t& mic = all.Radio(kInhibitMicAddress);
  // Only bits 2-3 change, so the volume-inhibit bits 0-1 and bits 4-7 keep their values.
  mic = static_cast<std::uint8_t>((mic & ~kMicMask) | (code << kMicShift));
  // Bit 0 is derived from micControl on every encode: gain 4 with Mic-PTT writes 0x09, with Vox
  // 0x08. Setting the gain alone therefore rewrites it from the decoded mic control.
  all.Radio(kVoxGainAddress) = static_cast<std::uint8_t>(v.gain * 2 + (v.micControl != kMicVox ? 1 : 0));
  all.Radio(kVoxDelayAddress) = static_cast<std::uint8_t>(v.delay);
  SetBit(all.Radio(kVoxInhibitAddress), kInhibitBit, v.inhibitOnReceive == 1);
  all.Modified = true;
}

const ValueList& MicControlList() {
  static const ValueList l{"fVoxFun", "cxVox_s", ItemTranslation::All, {"None", "Vox", "Mic-PTT"}};
  return l;
}

const ValueList& VoxGainList() {
  static const ValueList l{"fVoxFun", "cxVox", ItemTranslation::FirstOnly,
                           {"1", "2", "3", "4", "5", "6", "7", "8", "9"}};
  return l;
}

const ValueList& VoxDelayList() {
  static const ValueList l{"fVoxFun", "cxVoxDely", ItemTranslation::All, {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}};
  return l;
}

const ValueList& VoxInhibitList() {
  static const ValueList l{"fVoxFun", "cxRxDis", ItemTranslation::All, {"No", "Yes"}};
  return l;
}

}  // namespace kx7q
