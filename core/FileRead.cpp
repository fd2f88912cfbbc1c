#include "core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kx7q {
namespace {

FileBytes Failed(const std::string& path, int error) {
  FileBytes result;
  result.status = FileFailure("FileError", path, error);
  result.missing = error == ENOENT;
  return result;
}

// A folder says so; a pipe, a device or a socket is named as no regular file.
FileBytes NotRegular(const std::string& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return Failed(path, EISDIR);
  FileBytes result;
  result.status = Status::Because("FileError", "WhyNotRegular", {path});
  return result;
}

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Failed(path, errno);
  if (!S_ISREG(info.st_mode)) return NotRegular(path, info);
  // Non-blocking, and checked again on the open file: a pipe put in its
  // place in the meantime still cannot hold the program up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Failed(path, errno);
  FileBytes result;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return NotRegular(path, info);
  }
  char buffer[4096];
  while (result.bytes.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - result.bytes.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return Failed(path, error);
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

}  // namespace kx7q
