#pragma once
// Saving a file so that it is replaced whole or not at all.
//
// A regular file (or none yet): the new content goes to a temporary file in
// the same folder, is synced and renamed over the old one, and the folder is
// synced. A kill or a full disk at any moment leaves the old file or the new
// one, never a mix. A path that is a symbolic link saves into the file behind
// the link; the link stays.
//
// Refused, the file left as it is:
//   - a file marked read-only (no write permission bit, even for root);
//   - a folder;
//   - a file whose folder cannot be written: there is no safe way to replace
//     it there (writing over it in place could leave a mix of old and new).
// A device or a named pipe is written to directly and never replaced
// (`-o /dev/full` reports the full disk; the device node stays). A pipe
// that nobody reads is refused at once instead of waiting.
//
// Temporary files are named ".<name>.kx7q-save-<pid>-XXXXXX". Those that a
// killed save left behind (their process gone, their lock free) are removed
// by the next save beside them.

#include <string>
#include <string_view>

#include "core/Status.h"

namespace kx7q {

// The marker in the names of temporary files.
constexpr std::string_view kSaveTempMarker = ".kx7q-save-";

// Failure key "FileError" with the reason (FileFailure, "WhyReadOnlyFile",
// "WhyFolderNotWritable", "WhyNoReader").
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kx7q
