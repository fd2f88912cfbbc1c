/*
 * Maps the errno of a failed file operation to a Status whose reason line names the path, and
 * fills %1-%9 placeholders of a reason pattern from arguments in one scan.
 */
#include "core/Status.h"

#include <cerrno>
#include <cstring>

namespace kx7q {

Status FileFailure(std::string key, const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return Status::Because(std::move(key), "WhyNoSuchFile", {path});
    case EACCES:
    case EPERM: return Status::Because(std::move(key), "WhyNoPermission", {path});
    case ENOSPC:
    case EDQUOT: return Status::Because(std::move(key), "WhyDiskFull", {path});
    case EROFS: return Status::Because(std::move(key), "WhyReadOnly", {path});
    case EISDIR: return Status::Because(std::move(key), "WhyIsFolder", {path});
    // Any other errno keeps the path as %1 and the system's own message as %2.
    default: return Status::Because(std::move(key), "WhySystem", {path, std::strerror(error)});
  }
}

std::string FillArgs(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // One digit only: "%12" reads as %1 then "2"; a "%" without a digit after it is copied.
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (n >= 1 && n <= args.size()) text += args[n - 1];
      ++i;
      continue;
    }
    text += c;
  }
  return text;
}

}  // namespace kx7q
