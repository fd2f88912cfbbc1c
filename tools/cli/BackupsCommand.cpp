// kx7q-cli backups: the radios' memories kept before each write.

#include <iomanip>
#include <iostream>

#include "link/BandCheck.h"
#include "link/KeptFiles.h"
#include "program/Startup.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/Json.h"

namespace kx7q::cli {

const char* const kBackupsHelp =
    "Usage: kx7q-cli backups [--json] [--backup-dir DIR] [--virtual]\n\n"
    "Lists the backups that kx7q-cli write and the program keep of a radio's memory\n"
    "before writing it, newest first: model and band, serial number (when the radio\n"
    "has one), date and time, and the data file. Write one back with\n"
    "kx7q-cli write FILE.dat. The folder is $XDG_DATA_HOME/kx7q/backups\n"
    "(~/.local/share/kx7q/backups); the newest 100 are kept, and always the newest\n"
    "of every serial number.\n"
    "  --json            one JSON object for scripts: {\"format\": 2, \"folder\",\n"
    "                    \"backups\": [{\"time\", \"radio\", \"model\", \"serial_number\",\n"
    "                    \"file\"}, ...]}, the texts as in show --json (\"radio\" is\n"
    "                    the model and band, a radio without serial number has \"\")\n"
    "  --backup-dir DIR  list the backups in DIR instead\n"
    "  --virtual         list the backups of writes to the virtual radio (kept\n"
    "                    apart in the folder virtual/, the newest 30)\n";

namespace {

// "ROZ-KX-7Q(UHF) 400 - 520MHz", as the registry names the radio of the backup.
std::string RadioOf(const BackupEntry& b) {
  const Maindb& db = Db();
  return ModelAndBand(db.MacList, db.FrqList, b.model, b.bandCode);
}

void PrintJson(std::ostream& out, const std::string& folder, const std::vector<BackupEntry>& backups) {
  out << "{\"format\": " << kJsonFormat << ", \"folder\": " << JsonString(folder) << ",\n \"backups\": [";
  bool first = true;
  for (const BackupEntry& b : backups) {
    out << (first ? "\n" : ",\n") << "  {\"time\": " << JsonText(b.when) << ", \"radio\": " << JsonText(RadioOf(b))
        << ", \"model\": " << JsonText(b.model) << ", \"serial_number\": " << JsonText(b.serial)
        << ", \"file\": " << JsonString(b.path) << "}";
    first = false;
  }
  out << (first ? "]}\n" : "\n ]}\n");
}

}  // namespace

int RunBackups(const Args& args) {
  std::string folder = DefaultBackupFolder();
  bool json = false, practice = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--backup-dir" && i + 1 < args.size())
      folder = args[++i];
    else if (args[i] == "--json")
      json = true;
    else if (args[i] == "--virtual")
      practice = true;
    else
      return UsageError("backups", args[i] == "--backup-dir" ? "--backup-dir needs a value"
                                                             : "unexpected argument '" + args[i] + "'");
  }
  if (practice) folder = VirtualBackupFolder(folder);
  const std::vector<BackupEntry> backups = BackupFolder(folder).List();
  if (json) {
    PrintJson(std::cout, folder, backups);
    return kExitOk;
  }
  if (backups.empty()) {
    std::cerr << MessageText("NoBackups") << " (" << folder << ")\n";
    return kExitOk;
  }
  for (const BackupEntry& b : backups)
    std::cout << std::left << std::setw(29) << RadioOf(b) << std::setw(17) << (b.serial.empty() ? "-" : b.serial)
              << b.when << "  " << b.path << "\n";
  return kExitOk;
}

}  // namespace kx7q::cli
