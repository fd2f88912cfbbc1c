#include "core/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace kx7q {
namespace {

// Room for the marker, the process number and mkstemp's six letters within
// the 255 bytes a file name may have.
constexpr std::size_t kLongestBaseInTempName = 96;

Status Failed(const std::string& path, int error, const std::string& temp = {}) {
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

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".radio.dat.kx7q-save-": what every temporary file of a save to path begins with.
std::string TempPrefix(const std::string& path) {
  return "." + BaseOf(path).substr(0, kLongestBaseInTempName) + std::string(kSaveTempMarker);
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
  return 0;
}

// A process that may still be saving: it exists (or is not ours to signal).
bool ProcessAlive(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes the temporary files that saves to path left when they were killed:
// their process is gone and nothing holds their lock. A save in progress, of
// this program or another, keeps its own.
void RemoveLeftTemps(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (end == name.c_str() + prefix.size() || *end != '-' || pid <= 0) continue;
    if (ProcessAlive(static_cast<pid_t>(pid))) continue;
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dirFd, name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot sync a folder; the rename stands anyway
  ::close(fd);
}

// A device or a named pipe takes the bytes as they are: there is nothing to
// replace. A pipe nobody reads fails at once (the open does not wait).
Status WriteDirectly(const std::string& shownPath, std::string_view bytes) {
  const int fd = ::open(shownPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENXIO) return Status::Because("FileError", "WhyNoReader", {shownPath});
    return Failed(shownPath, errno);
  }
  // Opened; from here a slow reader is waited for like a slow disk.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  int error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? Status::Ok() : Failed(shownPath, error);
}

// The existing file at path may be replaced: Ok, or why not.
Status MayReplace(const std::string& shownPath, const std::string& path, const struct stat& old) {
  if ((old.st_mode & 0222) == 0) return Status::Because("FileError", "WhyReadOnlyFile", {shownPath});
  if (::access(path.c_str(), W_OK) != 0) return Failed(shownPath, errno);
  return Status::Ok();
}

}  // namespace

Status WriteFileAtomically(const std::string& shownPath, std::string_view bytes) {
  const std::string path = FileBehind(shownPath);
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Failed(shownPath, errno);
  if (exists && S_ISDIR(old.st_mode)) return Failed(shownPath, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return WriteDirectly(shownPath, bytes);
  if (exists)
    if (Status may = MayReplace(shownPath, path, old); !may) return may;

  const std::string folder = FolderOf(path);
  const std::string prefix = TempPrefix(path);
  RemoveLeftTemps(folder, prefix);

  const std::string pattern = folder + "/" + prefix + std::to_string(::getpid()) + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    // The file could be written over in place, but a kill or a full disk
    // half way would leave a mix of old and new: refused instead.
    if (exists && (errno == EACCES || errno == EPERM))
      return Status::Because("FileError", "WhyFolderNotWritable", {shownPath});
    return Failed(shownPath, errno);
  }
  const std::string temp = name.data();
  // Held until the rename: a later save beside it sees that it is in use.
  ::flock(fd, LOCK_EX);

  // The replaced file keeps its permissions and, where allowed, its owner.
  if (exists) {
    ::fchmod(fd, old.st_mode & 07777);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) { /* not ours to give away: the saver keeps it */ }
  } else {
    ::fchmod(fd, 0644);
  }

  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::close(fd);
    return Failed(shownPath, error, temp);
  }
  ::close(fd);
  SyncFolder(folder);
  return Status::Ok();
}

}  // namespace kx7q
