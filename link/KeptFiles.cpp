#include "link/KeptFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <system_error>

#include "core/DataFile.h"
#include "core/FileRead.h"
#include "core/ImageDefaults.h"
#include "settings/RadioInformation.h"

namespace kx7q {
namespace {

namespace fs = std::filesystem;

// $variable when it is an absolute path, otherwise ~/fallback (XDG base directories).
std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : ".") + "/" + fallback;
}

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "yyyy-MM-dd HH:mm:ss" -> "yyyyMMdd-HHmmss"
std::string Stamp(const std::string& now) {
  std::string digits;
  for (char c : now)
    if (c >= '0' && c <= '9') digits += c;
  digits.resize(14, '0');
  return digits.substr(0, 8) + "-" + digits.substr(8);
}

// Stamp, the backup's place within its second (none for the first), the rest.
const std::regex& BackupName() {
  static const std::regex name(R"(((\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2}))(-(\d+))?_[^/]*\.dat)");
  return name;
}

const std::regex& TraceName() {
  static const std::regex name(R"(trace-\d{8}-\d{6}(-\d+)?\.txt)");
  return name;
}

// A backup file as the folder holds it.
struct Found {
  fs::path path;
  std::string stamp;  // "yyyyMMdd-HHmmss"
  int place = 1;      // 1 for the first of its second, then 2, 3, ...
};

// The backups of the folder, oldest first: by their second, then by their
// place within it.
std::vector<Found> Backups(const std::string& folder) {
  std::vector<Found> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    Found f;
    f.path = it->path();
    const std::string file = f.path.filename().string();
    std::smatch m;
    if (!std::regex_match(file, m, BackupName())) continue;
    f.stamp = m[1].str();
    f.place = m[9].matched ? std::atoi(m[9].str().c_str()) : 1;
    found.push_back(std::move(f));
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.stamp != b.stamp) return a.stamp < b.stamp;
    if (a.place != b.place) return a.place < b.place;
    return a.path < b.path;
  });
  return found;
}

// A data file's bytes; fewer than a data file holds when it is none (a pipe
// or a device named like a backup is passed over at once).
std::vector<std::uint8_t> Contents(const fs::path& path) {
  const std::string bytes = ReadRegularFile(path.string(), kDataFileSize).bytes;
  return {bytes.begin(), bytes.end()};
}

std::string SerialIn(const std::vector<std::uint8_t>& file) {
  if (file.size() < static_cast<std::size_t>(kRadioBase + kSerialNumberAddress + kSerialNumberLength)) return {};
  return Trimmed(DisplayFilter(file.data() + kRadioBase + kSerialNumberAddress, kSerialNumberLength));
}

// Removes the oldest backups beyond keep; the newest backup of every serial
// number stays whatever its age, so no radio's last memory is ever lost.
void PruneBackups(const std::string& folder, int keep) {
  const std::vector<Found> found = Backups(folder);
  if (found.size() <= static_cast<std::size_t>(keep)) return;
  std::map<std::string, std::size_t> newestOf;  // serial -> index
  for (std::size_t i = 0; i < found.size(); ++i) newestOf[SerialIn(Contents(found[i].path))] = i;
  std::size_t surplus = found.size() - static_cast<std::size_t>(keep);
  std::error_code ignored;  // one that cannot go now goes at a later pruning
  for (std::size_t i = 0; i < found.size() && surplus > 0; ++i) {
    const bool newestOfItsRadio =
        std::any_of(newestOf.begin(), newestOf.end(), [i](const auto& entry) { return entry.second == i; });
    if (newestOfItsRadio) continue;
    fs::remove(found[i].path, ignored);
    --surplus;
  }
}

void RemoveOldTraces(const std::string& folder, int keep) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error) && std::regex_match(it->path().filename().string(), TraceName()))
      files.push_back(it->path());
  std::sort(files.begin(), files.end());
  std::error_code ignored;
  for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < files.size(); ++i) fs::remove(files[i], ignored);
}

Status MakeFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return FileFailure("FileError", folder, error.value());
  return Status::Ok();
}

// Creates path, which must not exist yet, with the bytes, and syncs it to the
// disk. Returns 0 or the errno of the failure (EEXIST: the name is taken);
// a failed file is removed again.
int CreateDurable(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t done = 0; done < size && error == 0;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(path.c_str());
  return error;
}

// The folder's entry for a new file reaches the disk too.
int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;  // some file systems cannot sync a folder
  ::close(fd);
  return error;
}

// The place of a new backup within its second: after every one there is.
int NextPlace(const std::string& folder, const std::string& stamp) {
  int place = 0;
  for (const Found& f : Backups(folder))
    if (f.stamp == stamp) place = std::max(place, f.place);
  return place + 1;
}

}  // namespace

std::string DefaultBackupFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share") + "/kx7q/backups"; }
std::string VirtualBackupFolder(const std::string& backupFolder) { return backupFolder + "/virtual"; }

BackupFolder BackupsFor(bool practice, const std::string& backupFolder) {
  return practice ? BackupFolder(VirtualBackupFolder(backupFolder), kVirtualBackupsKept) : BackupFolder(backupFolder);
}
std::string DefaultTraceFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state") + "/kx7q"; }

BackupFolder::BackupFolder(std::string folder, int keep) : folder_(std::move(folder)), keep_(keep) {}

Status BackupFolder::Keep(TALL& radio, std::string& path, const NowFn& now) const {
  if (Status made = MakeFolder(folder_); !made) return made;
  const std::string stamp = Stamp(now());
  std::string rest = "_" + radio.ModelCode;
  std::string serial = Trimmed(SerialNumberText(radio));
  std::replace(serial.begin(), serial.end(), ' ', '-');
  if (!serial.empty()) rest += "_" + serial;
  const auto bytes = DataFileBytes(radio, now);
  // The name is taken by creating it: never checked first and replaced later.
  for (int place = NextPlace(folder_, stamp);; ++place) {
    const std::string target =
        folder_ + "/" + stamp + (place > 1 ? "-" + std::to_string(place) : std::string()) + rest + ".dat";
    const int error = CreateDurable(target, bytes.data(), bytes.size());
    if (error == EEXIST) continue;
    if (error != 0) return FileFailure("FileError", target, error);
    if (const int synced = SyncFolder(folder_); synced != 0) {
      ::unlink(target.c_str());
      return FileFailure("FileError", folder_, synced);
    }
    path = target;
    break;
  }
  PruneBackups(folder_, keep_);
  return Status::Ok();
}

std::vector<BackupEntry> BackupFolder::List() const {
  std::vector<BackupEntry> entries;
  const std::vector<Found> found = Backups(folder_);
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    const std::vector<std::uint8_t> bytes = Contents(it->path);
    if (bytes.size() < static_cast<std::size_t>(kDataFileSize)) continue;  // not a data file: not offered
    FileHeader header;
    std::copy_n(bytes.begin(), header.size(), header.begin());
    const std::string s = it->stamp;
    BackupEntry e;
    e.path = it->path.string();
    e.when = s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) + ":" +
             s.substr(11, 2) + ":" + s.substr(13, 2);
    e.model = Trimmed(DecodeFileHeader(header).modelText.substr(1));
    e.bandCode = bytes[kRadioBase + kBandCodeAddress];
    e.serial = SerialIn(bytes);
    entries.push_back(std::move(e));
  }
  return entries;
}

Status NewTracePath(const std::string& folder, std::string& path, const NowFn& now, int keep) {
  if (Status made = MakeFolder(folder); !made) return made;
  RemoveOldTraces(folder, keep - 1);  // room for the new one
  const std::string base = folder + "/trace-" + Stamp(now());
  path = base + ".txt";
  std::error_code error;
  for (int n = 2; fs::exists(path, error); ++n) path = base + "-" + std::to_string(n) + ".txt";
  return Status::Ok();
}

}  // namespace kx7q
