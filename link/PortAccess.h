#pragma once
// What the device behind a port is, as far as the messages need it: whether
// it is a pseudo-terminal (which has no modem lines) and why it may not be
// used (the group that may use it).

#include <string>

#include "core/Status.h"

namespace kx7q {

// A pseudo-terminal's slave side (/dev/pts/N, also through a link).
bool IsPseudoTerminal(const std::string& device);

// The name of the group the device belongs to; empty when it cannot be told.
std::string DeviceGroup(const std::string& device);

// The open was refused for want of rights: "PortError" with the reason. Only a
// device of the group "dialout" gets the hint to join that group; any other
// names its group. label is how the port is named (PortLabel).
Status NoAccessToPort(const std::string& label, const std::string& group);

}  // namespace kx7q
