#pragma once
// The virtual radio's faults as data: each with the kx7q-sim option that
// switches it on, the control and English caption the Virtual Radio dialog
// shows for it, and what it sets in RadioFaults. A new fault is one line in
// RadioFaultTable.cpp (and its caption in the language files).

#include <string>
#include <vector>

#include "link/VirtualRadio.h"

namespace kx7q {

enum class FaultValue {
  None,       // a switch
  Blocks,     // a number of blocks, 0-1000
  ModelCode,  // four characters
};

struct RadioFaultDef {
  const char* option;        // kx7q-sim's option, "--silent-after"
  const char* help;          // its line in kx7q-sim --help
  const char* control;       // the dialog's check box, also its language-file key
  const char* caption;       // the check box's English caption
  FaultValue value;
  const char* defaultValue;  // what the dialog proposes ("" for a switch)
  bool offered;              // shown in the Virtual Radio dialog
  // Switches the fault on with its value; false when the value is not one
  // the fault takes (faults stay as they were then).
  bool (*apply)(RadioFaults& faults, const std::string& value);
};

const std::vector<RadioFaultDef>& RadioFaultTable();

// The entry of a kx7q-sim option; nullptr when it is none.
const RadioFaultDef* FindFault(const std::string& option);

// What the option's value must be, for usage messages: "a number of blocks".
const char* FaultValueHint(FaultValue value);

}  // namespace kx7q
