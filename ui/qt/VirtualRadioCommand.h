#pragma once
// Setup / "Virtual Radio...": starts the virtual radio as the port of this run.

#include "widgets/qt/ChildWindows.h"

namespace kx7q {

void VirtualRadioCommand(CommandContext& context);

// The main window's virtual radio port (created on first use).
class VirtualRadioPort;
VirtualRadioPort& VirtualRadioOf(CommandContext& context);

}  // namespace kx7q
