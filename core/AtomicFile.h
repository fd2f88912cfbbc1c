#pragma once
// Replacing a file without ever destroying the old one: the new content goes to
// a temporary file in the same folder, is flushed to disk and then renamed over
// the old file. A failure leaves the old file as it was. A path that is a
// symbolic link saves into the file behind the link; the link stays.
//
// A folder the user may not write to holds no temporary file; a file there
// that the user may write is then written in place: the new bytes over the
// old ones, then cut to length.

#include <string>
#include <string_view>

#include "core/Status.h"

namespace kx7q {

// Failure key "FileError" with the reason of the system (FileFailure).
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kx7q
