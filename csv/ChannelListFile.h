#pragma once
// Channel-list files on disk, for the window and the command-line tool alike.

#include <string>

#include "core/CodePlug.h"
#include "core/Status.h"

namespace kx7q {

// A channel list is small; anything beyond this is no channel list.
constexpr std::size_t kMaxChannelListBytes = 1 << 20;

// The whole file. "FileError" with "<path>: <system reason>", or
// "CsvTooLarge" with the path and the limit, changing nothing.
Status ReadChannelListFile(const std::string& path, std::string& text);

// The programmed channels of the code plug, replacing the file safely
// (temporary file renamed over it). "FileError" on failure.
Status WriteChannelListFile(const TALL& all, const std::string& path);

}  // namespace kx7q
