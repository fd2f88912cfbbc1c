#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kx7q {
namespace {

Status Failed(const std::string& path, int error, const std::string& temp) {
  if (!temp.empty()) ::unlink(temp.c_str());
  return FileFailure("FileError", path, error);
}

// The file a path names: a symbolic link is followed, so that saving through
// it replaces the file it points to and not the link itself.
std::string FileBehind(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;  // no such file yet
  std::string target = real;
  std::free(real);
  return target;
}

// 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) != 0 ? errno : 0;
}

// The file itself may be writable where its folder is not.
Status WriteInPlace(const std::string& shownPath, const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY);
  if (fd < 0) return Failed(shownPath, errno, {});
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? Status::Ok() : Failed(shownPath, error, {});
}

}  // namespace

Status WriteFileAtomically(const std::string& shownPath, std::string_view bytes) {
  const std::string path = FileBehind(shownPath);
  std::vector<char> name(path.begin(), path.end());
  for (char c : std::string_view(".XXXXXX")) name.push_back(c);
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    const int error = errno;
    if ((error == EACCES || error == EPERM || error == EROFS) && ::access(path.c_str(), W_OK) == 0)
      return WriteInPlace(shownPath, path, bytes);
    return Failed(shownPath, error, {});
  }
  const std::string temp = name.data();

  // Keep the permissions of the file being replaced.
  struct stat old {};
  ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);

  if (const int error = WriteAll(fd, bytes); error != 0) {
    ::close(fd);
    return Failed(shownPath, error, temp);
  }
  if (::close(fd) != 0) return Failed(shownPath, errno, temp);
  if (::rename(temp.c_str(), path.c_str()) != 0) return Failed(shownPath, errno, temp);
  return Status::Ok();
}

}  // namespace kx7q
