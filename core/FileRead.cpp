#include "core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kx7q {
namespace {

FileBytes Failed(const std::string& path, const std::string& reason, bool missing = false) {
  FileBytes result;
  result.status = Status::Fail("FileError", path + ": " + reason);
  result.missing = missing;
  return result;
}

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Failed(path, std::strerror(errno), errno == ENOENT);
  if (!S_ISREG(info.st_mode)) return Failed(path, "not a regular file");
  // Non-blocking, and checked again on the open file: a pipe put in its
  // place in the meantime still cannot hold the program up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Failed(path, std::strerror(errno), errno == ENOENT);
  FileBytes result;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Failed(path, "not a regular file");
  }
  char buffer[4096];
  while (result.bytes.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - result.bytes.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return Failed(path, std::strerror(error));
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

}  // namespace kx7q
