#pragma once
// What the virtual radio holds when it starts: the 432 bytes of a data file,
// or a new code plug of a band, with or without a few example channels to
// read. Shared by kx7q-sim, kx7q-cli --port virtual and Setup / Virtual Radio.

#include <string>

#include "core/Registry.h"
#include "core/Status.h"
#include "link/VirtualRadio.h"

namespace kx7q {

// The radio memory of a data file (image offsets 16-463), taken as it is.
// Failure: "FileError" (cannot be read) or "FileTooShort", with the path.
Status LoadRadioMemory(const std::string& path, RadioMemory& memory);

// A new code plug of the model and band (SetImageDefaults), optionally with
// the example channels. The band must be one of the model's.
RadioMemory NewRadioMemory(const TMacList& registry, const TFrqList& bands, const TMacType& model,
                           const std::string& band, bool examples);

}  // namespace kx7q

namespace kx7q {

// The port name of an in-process virtual radio: "virtual", "virtual:BAND"
// (a new code plug of the band, with the example channels) or
// "virtual:FILE.dat" (the file's code plug).
bool IsVirtualPort(const std::string& port);

// The memory such a port's radio starts with; plain "virtual" takes
// currentBand (or the first model's band when that is none). Failure: an
// unknown band ("BandUnknown", the text) or a file that cannot be loaded.
Status VirtualPortMemory(const std::string& port, const TMacList& registry, const TFrqList& bands,
                         const std::string& currentBand, RadioMemory& memory);

}  // namespace kx7q
