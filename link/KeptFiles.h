#pragma once
// The files the program keeps for the user without being asked: a backup of
// a radio's memory before each write, and traces of the line.
//
//   backups  $XDG_DATA_HOME/kx7q/backups  (default ~/.local/share/kx7q/backups)
//            20261212-190530_QMV4_A1234.dat  date and time, model, serial number
//            when the radio has one; a later backup of the same second
//            20261212-190530-2_QMV4_B77.dat; ordinary data files; the newest
//            100 are kept, and always the newest of every serial number
//   virtual  backups/virtual: writes to the program's own virtual radio,
//            kept apart with a bound of their own (practice never costs the
//            backup of a real radio)
//   traces   $XDG_STATE_HOME/kx7q         (default ~/.local/state/kx7q)
//            trace-20261212-190530.txt; the last 100 are kept
//
// Only files named in these forms are ever removed.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/CodePlug.h"
#include "core/Status.h"

namespace kx7q {

constexpr int kBackupsKept = 100;
constexpr int kVirtualBackupsKept = 30;
constexpr int kTracesKept = 100;

std::string DefaultBackupFolder();
// Where the backups of writes to the program's virtual radio go, for a backups folder.
std::string VirtualBackupFolder(const std::string& backupFolder);
std::string DefaultTraceFolder();

struct BackupEntry {
  std::string path;
  std::string when;           // "yyyy-MM-dd HH:mm:ss"
  std::string model;          // model code of the file's header
  std::uint8_t bandCode = 0;  // the radio's band code (radio address 0x175)
  std::string serial;         // the radio's serial number, blanks trimmed; may be empty
};

class BackupFolder {
 public:
  explicit BackupFolder(std::string folder, int keep = kBackupsKept);

  const std::string& Folder() const { return folder_; }
  // Saves the code plug as a new data file in the folder (created when
  // missing) under a name no other backup has (taken by an exclusive create,
  // so two writes at once keep two files), synced to the disk with its
  // folder; sets path; then removes the oldest backups beyond the number
  // kept, never the newest of a serial number. Failure: "FileError" with the
  // reason, and no file is left.
  Status Keep(TALL& radio, std::string& path, const NowFn& now = LocalNowText) const;
  // The backups, newest first (also within one second). A missing folder has none.
  std::vector<BackupEntry> List() const;

 private:
  std::string folder_;
  int keep_;
};

// The backups of a write: practice on the program's own virtual radio goes to
// the folder of its own, with its own bound, so it never prunes a real radio's.
BackupFolder BackupsFor(bool practice, const std::string& backupFolder = DefaultBackupFolder());

// A new trace file's path in folder (created when missing), after removing the
// oldest traces beyond the number kept. Failure: "FileError" with the reason.
Status NewTracePath(const std::string& folder, std::string& path, const NowFn& now = LocalNowText,
                    int keep = kTracesKept);

}  // namespace kx7q
