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
    default: return Status::Because(std::move(key), "WhySystem", {path, std::strerror(error)});
  }
}

}  // namespace kx7q
