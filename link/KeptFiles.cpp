#include "link/KeptFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <system_error>

#include "core/DataFile.h"
#include "core/FileRead.h"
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

const std::regex& BackupName() {
  static const std::regex name(R"((\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})_[^/]*\.dat)");
  return name;
}

const std::regex& TraceName() {
  static const std::regex name(R"(trace-\d{8}-\d{6}(-\d+)?\.txt)");
  return name;
}

// The files of the folder whose names match, oldest first (the names begin
// with the date and time).
std::vector<fs::path> Matching(const std::string& folder, const std::regex& name) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && std::regex_match(it->path().filename().string(), name))
      files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void RemoveOldest(const std::string& folder, const std::regex& name, int keep) {
  std::vector<fs::path> files = Matching(folder, name);
  std::error_code ignored;  // one that cannot go now goes at a later pruning
  for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < files.size(); ++i) fs::remove(files[i], ignored);
}

Status MakeFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return Status::Fail("FileError", folder + ": " + error.message());
  return Status::Ok();
}

// folder/base + extension, or base-2, base-3 ... when that exists already.
std::string FreeName(const std::string& folder, const std::string& base, const std::string& extension) {
  std::string path = folder + "/" + base + extension;
  for (int n = 2; fs::exists(path); ++n) path = folder + "/" + base + "-" + std::to_string(n) + extension;
  return path;
}

}  // namespace

std::string DefaultBackupFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share") + "/kx7q/backups"; }
std::string DefaultTraceFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state") + "/kx7q"; }

BackupFolder::BackupFolder(std::string folder, int keep) : folder_(std::move(folder)), keep_(keep) {}

Status BackupFolder::Keep(TALL& radio, std::string& path, const NowFn& now) const {
  if (Status made = MakeFolder(folder_); !made) return made;
  std::string base = Stamp(now()) + "_" + radio.ModelCode;
  std::string serial = Trimmed(SerialNumberText(radio));
  std::replace(serial.begin(), serial.end(), ' ', '-');
  if (!serial.empty()) base += "_" + serial;
  const std::string target = FreeName(folder_, base, ".dat");
  const bool modified = radio.Modified;
  const Status written = WriteDataFile(radio, target, now);
  radio.Modified = modified;
  if (!written) return written;
  path = target;
  RemoveOldest(folder_, BackupName(), keep_);
  return Status::Ok();
}

std::vector<BackupEntry> BackupFolder::List() const {
  std::vector<BackupEntry> entries;
  const std::vector<fs::path> files = Matching(folder_, BackupName());
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    // A pipe or a device named like a backup is passed over at once.
    const std::string bytes = ReadRegularFile(it->string(), kDataFileSize).bytes;
    if (bytes.size() < static_cast<std::size_t>(kDataFileSize)) continue;  // not a data file: not offered
    FileHeader header;
    std::copy_n(bytes.begin(), header.size(), header.begin());
    std::smatch m;
    const std::string name = it->filename().string();
    std::regex_match(name, m, BackupName());
    BackupEntry e;
    e.path = it->string();
    e.when = m[1].str() + "-" + m[2].str() + "-" + m[3].str() + " " + m[4].str() + ":" + m[5].str() + ":" + m[6].str();
    e.model = Trimmed(DecodeFileHeader(header).modelText.substr(1));
    const auto* serial = reinterpret_cast<const std::uint8_t*>(bytes.data()) + kRadioBase + kSerialNumberAddress;
    e.serial = Trimmed(DisplayFilter(serial, kSerialNumberLength));
    entries.push_back(std::move(e));
  }
  return entries;
}

Status NewTracePath(const std::string& folder, std::string& path, const NowFn& now, int keep) {
  if (Status made = MakeFolder(folder); !made) return made;
  RemoveOldest(folder, TraceName(), keep - 1);  // room for the new one
  path = FreeName(folder, "trace-" + Stamp(now()), ".txt");
  return Status::Ok();
}

}  // namespace kx7q
