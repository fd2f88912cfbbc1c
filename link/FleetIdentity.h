#pragma once
// Who each radio of a fleet is: the serial number (radio addresses
// 0x180-0x18F) it ends up with. The code plug is the same for every radio,
// but its serial number is not meant to be copied: by default each radio keeps
// its own; or the radios are numbered from a first value, its trailing digits
// counted up ("UNIT-07", "UNIT-08", ...); or the code plug's serial number is
// written as it stands.

#include <cstdint>
#include <optional>
#include <string>

#include "core/CodePlug.h"

namespace kx7q {

enum class SerialChoice { Keep, Number, Plug };

struct SerialPlan {
  SerialChoice choice = SerialChoice::Keep;
  std::string first;  // Number: the first radio's serial number
};

// The serial number `offset` places after first: its trailing digits counted
// up, with a digit more when they run over ("SN-0999" + 1 = "SN-1000").
// nullopt when the result would not fit the radio's 16 characters.
std::optional<std::string> NumberedSerial(const std::string& first, int offset);

// Why first cannot start a numbering (a message key), or "" when it can: it
// must end in a digit and fit the radio's 16 characters.
std::string SerialFirstProblem(const std::string& first);

// The serial number as the radio keeps it: its printable characters, other
// bytes (an erased 0xFF) as blanks, trailing blanks left off.
std::string StoredSerial(const TALL& all);

// Sets the serial number of the code plug about to be written into a radio
// whose memory (its backup) is `radio`; `index` counts the radios from 0.
// False when a numbered serial number no longer fits (the radio is not written).
bool ApplySerialPlan(TALL& plug, const TALL& radio, const SerialPlan& plan, int index);

}  // namespace kx7q
