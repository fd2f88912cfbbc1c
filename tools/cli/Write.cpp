// kx7q-cli write: writes a data file to a radio.

#include <iostream>

#include "program/Startup.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/LinkCommand.h"

namespace kx7q::cli {

const char* const kWriteHelp =
    "Usage: kx7q-cli write [--port PORT] [--no-backup] [--no-verify] [--backup-dir DIR]\n"
    "                      [--allow-band-change] [-q] [-v] [--trace TRACE.txt] FILE.dat\n\n"
    "Writes the code plug of FILE.dat to the radio on PORT (\"COMn\" or a device\n"
    "path such as /dev/ttyUSB0; default: the port of SysInfo.Ini). The radio must\n"
    "report the file's model. PORT \"virtual\" (or \"virtual:BAND\",\n"
    "\"virtual:FILE.dat\") writes to a virtual radio run by the tool itself, to try\n"
    "the exchange.\n\n"
    "First the radio's whole memory is read and kept as a data file in the backups\n"
    "folder (see kx7q-cli backups); a radio that cannot be read is not written.\n"
    "The radio's band in that backup must be the file's: a radio of the other\n"
    "variant (UHF or VHF hardware) is never written, another band of the same\n"
    "variant only with --allow-band-change.\n"
    "After the write the radio is read back and compared with what was sent; the\n"
    "channels and settings that differ are named.\n\n"
    "Progress goes to standard error: on a terminal one line that follows the\n"
    "sessions (\"Writing 2/3 ... 40 %\"), else one line as each ends. Ctrl+C\n"
    "(SIGINT), SIGTERM and SIGHUP cancel the write as the window's Cancel does:\n"
    "the radio is let go, the tool says whether it may be partly written and names\n"
    "the backup of its old memory, and exits with 130, 143 or 129.\n"
    "  --no-backup       write without keeping the radio's memory first; then\n"
    "                    there is no band check either\n"
    "  --allow-band-change  write a radio on another band of the file's variant\n"
    "  --no-verify       do not read the radio back after writing\n"
    "  --backup-dir DIR  keep the backup in DIR instead of the backups folder\n"
    "  -q, --quiet       no progress and no word of success (failures still)\n"
    "  -v, --verbose     the sessions' steps as they happen (what the trace holds)\n"
    "  --trace FILE      write a trace of the line (every byte with its time) to FILE\n";

int RunWrite(const Args& args) {
  // Without --port the port of the settings is used.
  std::string port = ConfiguredPort();
  std::string input;
  TransferOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string error;
    // The options shared with read (backup, verify, quiet, trace and the like) are handled by
    // TransferOption for the Write direction; a non-empty error means one of them was refused.
    if (TransferOption(LinkDirection::Write, args, i, options, error)) {
      if (!error.empty()) return UsageError("write", error);
      continue;
    }
    if (a == "--port") {
      if (i + 1 >= args.size()) return UsageError("write", "--port needs a value");
      port = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return UsageError("write", "unknown option '" + a + "'");
    } else if (input.empty()) {
      input = a;
    } else {
      return UsageError("write", "only one data file can be written");
    }
  }
  if (input.empty()) return UsageError("write", "the data file to write is missing");
  // The file is loaded into the program's code plug, which is what the transfer then sends; a file
  // that cannot be loaded stops the command before any port is opened.
  const Status loaded = LoadDataFile(input);
  if (!loaded) return Fail(loaded);

  // TransferExit turns the result of the transfer into the exit status, using the options (quiet
  // or verbose) to decide what is reported, including the statuses of a cancelled write that the
  // help describes.
  return TransferExit(RunTransfer(LinkDirection::Write, port, options), options);
}

}  // namespace kx7q::cli
