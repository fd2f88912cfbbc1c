// kx7q-cli backups: the radios' memories kept before each write.

#include <iomanip>
#include <iostream>

#include "link/KeptFiles.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/Json.h"

namespace kx7q::cli {

const char* const kBackupsHelp =
    "Usage: kx7q-cli backups [--json] [--backup-dir DIR]\n\n"
    "Lists the backups that kx7q-cli write and the program keep of a radio's memory\n"
    "before writing it, newest first: date and time, model, serial number (when the\n"
    "radio has one) and the data file. Write one back with kx7q-cli write FILE.dat.\n"
    "The folder is $XDG_DATA_HOME/kx7q/backups (~/.local/share/kx7q/backups); the\n"
    "newest 100 are kept.\n"
    "  --json   one JSON object for scripts: {\"format\": 2, \"folder\", \"backups\":\n"
    "           [{\"time\", \"model\", \"serial_number\", \"file\"}, ...]}, the texts as\n"
    "           in show --json (a radio without serial number has \"\").\n";

namespace {

// Prints each backup on its own line inside the array. Paths go through JsonString; time, model
// and serial go through JsonText.
void PrintJson(std::ostream& out, const std::string& folder, const std::vector<BackupEntry>& backups) {
  out << "{\"format\": " << kJsonFormat << ", \"folder\": " << JsonString(folder) << ",\n \"backups\": [";
  bool first = true;
  for (const BackupEntry& b : backups) {
    out << (first ? "\n" : ",\n") << "  {\"time\": " << JsonText(b.when) << ", \"model\": " << JsonText(b.model)
        << ", \"serial_number\": " << JsonText(b.serial) << ", \"file\": " << JsonString(b.path) << "}";
    first = false;
  }
  // An empty list closes right after the bracket ("backups": []}). A non-empty one gets the
  // closing bracket on a line of its own.
  out << (first ? "]}\n" : "\n ]}\n");
}

}  // namespace

int RunBackups(const Args& args) {
  std::string folder = DefaultBackupFolder();
  bool json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // --backup-dir takes the next argument whatever it is, and a later one replaces an earlier
    // one. As the last argument it falls through to the usage error about the missing value.
    if (args[i] == "--backup-dir" && i + 1 < args.size())
      folder = args[++i];
    else if (args[i] == "--json")
      json = true;
    else
      return UsageError("backups", args[i] == "--backup-dir" ? "--backup-dir needs a value"
                                                             : "unexpected argument '" + args[i] + "'");
  }
  const std::vector<BackupEntry> backups = BackupFolder(folder).List();
  if (json) {
    PrintJson(std::cout, folder, backups);
    return kExitOk;
  }
  // Only the text form reports an empty folder, on standard error and naming the folder searched,
  // and it still exits 0. --json prints an empty array instead.
  if (backups.empty()) {
    std::cerr << MessageText("NoBackups") << " (" << folder << ")\n";
    return kExitOk;
  }
  // One line per backup: the time, the model left-aligned in 6 columns, the serial in 17 ("-" when
  // it has none), then the path.
  for (const BackupEntry& b : backups)
    std::cout << b.when << "  " << std::left << std::setw(6) << b.model << std::setw(17)
              << (b.serial.empty() ? "-" : b.serial) << b.path << "\n";
  return kExitOk;
}

}  // namespace kx7q::cli
