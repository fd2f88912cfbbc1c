/*
 * Writes one CSV log per fleet run. Begin creates the folder and a new file named from a time
 * stamp, headed by the column names; Append then adds one row per radio. Each write opens the
 * file, appends in a single write, syncs and closes it, so the file is never held open between
 * rows. Append needs a Begin that set path_ first.
 */
#include "link/FleetLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "csv/CsvText.h"

namespace kx7q {
namespace {

const char* ResultWord(FleetResult result) {
  switch (result) {
    case FleetResult::Verified: return "verified";
    case FleetResult::Refused: return "refused";
    case FleetResult::Failed: return "failed";
    case FleetResult::Cancelled: return "cancelled";
  }
  return "failed";
}

// This reads errno when called, so it must come right after the failing call, before anything else
// can change errno.
Status FileFailed(const std::string& path) { return Status::Fail("FileError", path + ": " + std::strerror(errno)); }

// Appends text to the file in one write, so a row is there whole or not at all.
Status AppendText(const std::string& path, const std::string& text, int flags) {
  // Begin adds O_CREAT | O_EXCL; Append adds nothing, so a log file removed after Begin makes
  // Append fail instead of starting a new file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | flags, 0644);
  if (fd < 0) return FileFailed(path);
  const ssize_t n = ::write(fd, text.data(), text.size());
  // A short write counts as a failure, and the row is reported written only after fsync succeeds.
  const bool ok = n == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  // The status is taken before close so that close cannot change errno first.
  const Status result = ok ? Status::Ok() : FileFailed(path);
  ::close(fd);
  return result;
}

}  // namespace

const char* FleetAdviceKey(FleetAdvice advice) {
  switch (advice) {
    case FleetAdvice::None: return nullptr;
    case FleetAdvice::Retry: return "FleetRetry";
    case FleetAdvice::Restore: return "FleetRestore";
    case FleetAdvice::SetAside: return "FleetSetAside";
  }
  return nullptr;
}

std::string FleetResultText(const FleetRow& row) {
  std::string text = ResultWord(row.result);
  // Refused always reads "refused: other band", whatever the reason field holds.
  if (row.result == FleetResult::Refused) return text + ": other band";
  if (!row.reason.empty()) text += ": " + row.reason;
  return text;
}

std::string FleetLogHeader() {
  return CsvLine({"radio", "serial_before", "serial_after", "band", "result", "seconds", "backup"});
}

std::string FleetLogLine(const FleetRow& row) {
  char seconds[32];
  // Seconds are logged with one decimal, such as 12.3.
  std::snprintf(seconds, sizeof seconds, "%.1f", row.seconds);
  return CsvLine({std::to_string(row.radio), row.serialBefore, row.serialAfter, row.band, FleetResultText(row),
                  seconds, row.backup});
}

Status FleetLogFile::Begin(const std::string& folder, const NowFn& now) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Status::Fail("FileError", folder + ": " + error.message());
  std::string stamp;
  // Only the digits of now() are kept; a 14-digit stamp of date and time splits into an 8-digit
  // and a 6-digit part, and a shorter stamp is padded with zeros.
  for (char c : now())
    if (c >= '0' && c <= '9') stamp += c;
  stamp.resize(14, '0');
  const std::string base = folder + "/fleet-" + stamp.substr(0, 8) + "-" + stamp.substr(8);
  // A name of its own even when two fleets start in the same second.
  for (int n = 1; n < 1000; ++n) {
    path_ = base + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".csv";
    const Status made = AppendText(path_, FleetLogHeader(), O_CREAT | O_EXCL);
    if (made || errno != EEXIST) return made;
  }
  // Reached only when all 999 names exist; the error names the last one tried.
  return FileFailed(path_);
}

Status FleetLogFile::Append(const FleetRow& row) const {
  // Before any Begin path_ is empty, and no file is touched.
  if (path_.empty()) return Status::Fail("FileError", "no fleet log");
  return AppendText(path_, FleetLogLine(row), 0);
}

}  // namespace kx7q
