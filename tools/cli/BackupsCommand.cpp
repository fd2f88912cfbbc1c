// kx7q-cli backups: the radios' memories kept before each write.

#include <iomanip>
#include <iostream>

#include "link/KeptFiles.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"

namespace kx7q::cli {

const char* const kBackupsHelp =
    "Usage: kx7q-cli backups [--backup-dir DIR]\n\n"
    "Lists the backups that kx7q-cli write and the program keep of a radio's memory\n"
    "before writing it, newest first: date and time, model, serial number (when the\n"
    "radio has one) and the data file. Write one back with kx7q-cli write FILE.dat.\n"
    "The folder is $XDG_DATA_HOME/kx7q/backups (~/.local/share/kx7q/backups); the\n"
    "newest 100 are kept.\n";

int RunBackups(const Args& args) {
  std::string folder = DefaultBackupFolder();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--backup-dir" && i + 1 < args.size())
      folder = args[++i];
    else
      return UsageError("backups", args[i] == "--backup-dir" ? "--backup-dir needs a value"
                                                             : "unexpected argument '" + args[i] + "'");
  }
  const std::vector<BackupEntry> backups = BackupFolder(folder).List();
  if (backups.empty()) {
    std::cerr << MessageText("NoBackups") << " (" << folder << ")\n";
    return kExitOk;
  }
  for (const BackupEntry& b : backups)
    std::cout << b.when << "  " << std::left << std::setw(6) << b.model << std::setw(17)
              << (b.serial.empty() ? "-" : b.serial) << b.path << "\n";
  return kExitOk;
}

}  // namespace kx7q::cli
