/*
 * Holds the virtual radio's faults as one static table: each entry pairs a kx7q-sim option, dialog
 * texts and a default with an apply function that sets one member of RadioFaults. The apply
 * functions are made from templates over pointers to members, so one template serves every switch
 * and every block count. FindFault looks an option up in the table, and FaultValueHint gives the
 * words a usage message shows for each kind of value.
 */
#include "link/RadioFaultTable.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/Numbers.h"

namespace kx7q {
namespace {

// The upper end of every block count a fault takes; the lower end is 0.
constexpr int kMostBlocks = 1000;

// Nullopt when ParseInteger gives nothing or the number lies outside 0..kMostBlocks: "1001" and
// "-1" are refused, "0" and "1000" are taken.
std::optional<int> Blocks(const std::string& text) {
  const std::optional<long long> n = ParseInteger(text);
  if (!n || *n < 0 || *n > kMostBlocks) return std::nullopt;
  return static_cast<int>(*n);
}

// One instantiation per bool member of RadioFaults; the value is ignored, so a switch always
// succeeds.
template <bool RadioFaults::*Flag>
bool Switch(RadioFaults& faults, const std::string&) {
  faults.*Flag = true;
  return true;
}

// A refused count leaves the member untouched, as the apply contract in the header requires.
template <int RadioFaults::*Count>
bool AfterBlocks(RadioFaults& faults, const std::string& value) {
  const std::optional<int> n = Blocks(value);
  if (!n) return false;
  faults.*Count = *n;
  return true;
}

// "0x011" is read as hex 17, "17" as decimal 17; a bare "0x" is read in decimal, stops after the
// "0" and is refused by the length check below.
bool CorruptAt(RadioFaults& faults, const std::string& value) {
  const bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
  std::size_t used = 0;
  int address = -1;
  try {
    // stoi throws on no digits or on overflow; both become a refusal.
    address = std::stoi(hex ? value.substr(2) : value, &used, hex ? 16 : 10);
  } catch (const std::exception&) {
    return false;
  }
  // Trailing characters are refused through used: "0x1G" parses "1" with used 1 against 2
  // expected, so it returns false and the faults stay as they were.
  if (used != value.size() - (hex ? 2 : 0) || address < 0 || address >= kWriteSize) return false;
  faults.corruptAddress = address;
  return true;
}

bool OtherModel(RadioFaults& faults, const std::string& value) {
  // Only the length is checked; any four characters are taken as the model code.
  if (value.size() != 4) return false;
  faults.modelCode = value;
  return true;
}

}  // namespace

// Built once on the first call; the returned reference and pointers into it stay valid for the
// rest of the program, which FindFault relies on.
const std::vector<RadioFaultDef>& RadioFaultTable() {
  static const std::vector<RadioFaultDef> table = {
      {"--silent", "answer nothing", "cbSilent", "No answer at all", FaultValue::None, "", true,
       Switch<&RadioFaults::silent>},
      {"--model", "report another model code", "cbOtherModel", "Reports another model, code:", FaultValue::ModelCode,
       "ZZ99", true, OtherModel},
      {"--silent-after", "stop answering after N blocks", "cbSilentAfter", "Falls silent after this many blocks:",
       FaultValue::Blocks, "10", true, AfterBlocks<&RadioFaults::silentAfterBlocks>},
      {"--break-after", "raise a line break after N blocks (once)", "cbBreakAfter",
       "A line break after this many blocks (once):", FaultValue::Blocks, "10", true,
       AfterBlocks<&RadioFaults::lineBreakAfterBlocks>},
      {"--wrong-key", "echo the key wrongly in the identification", "cbWrongKey",
       "Echoes the key wrongly", FaultValue::None, "", false, Switch<&RadioFaults::wrongKeyEcho>},
      {"--wrong-reply", "answer the challenge wrongly", "cbWrongReply", "Answers the challenge wrongly",
       FaultValue::None, "", false, Switch<&RadioFaults::wrongChallengeReply>},
      {"--stray-ack", "send a stray byte before the ACK to the wake-up", "cbStrayAck",
       "A stray byte before its first answer", FaultValue::None, "", false,
       Switch<&RadioFaults::strayByteBeforeAck>},
      {"--split-ident", "send the identification in two pieces", "cbSplitIdent",
       "Its identification in two pieces", FaultValue::None, "", false, Switch<&RadioFaults::splitIdent>},
      {"--corrupt", "store the byte at this address wrongly on write (its block is acknowledged)", "cbCorrupt",
       "Stores this address wrongly when written:", FaultValue::Address, "0x011", true, CorruptAt},
      {"--silent-after-written", "stop answering after N written blocks", "cbSilentAfterWritten",
       "Falls silent after this many written blocks:", FaultValue::Blocks, "5", true,
       AfterBlocks<&RadioFaults::silentAfterWritten>},
      {"--slow-writes", "acknowledge each written block 200 ms late (a write then takes about 11 s)",
       "cbSlowWrites", "Acknowledges written blocks late", FaultValue::None, "", false,
       Switch<&RadioFaults::slowWrites>},
  };
  // The order here is the order kx7q-sim --help and the dialog list the faults in.
  return table;
}

// Linear search on the exact option text; "--silent" does not match "--silent-after" or the other
// way round.
const RadioFaultDef* FindFault(const std::string& option) {
  for (const RadioFaultDef& fault : RadioFaultTable())
    if (option == fault.option) return &fault;
  return nullptr;
}

// Each enumerator returns its own text; the final return covers None and any value outside the
// switch.
const char* FaultValueHint(FaultValue value) {
  switch (value) {
    case FaultValue::Blocks: return "a number of blocks (0-1000)";
    case FaultValue::ModelCode: return "four characters";
    case FaultValue::Address: return "a radio address from 0x000 to 0x19F";
    case FaultValue::None: break;
  }
  return "no value";
}

}  // namespace kx7q
