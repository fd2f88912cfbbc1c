// kx7q-cli read: reads a radio into a data file.

#include <iostream>

#include "program/Startup.h"
#include "core/DataFile.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/LinkCommand.h"

namespace kx7q::cli {

const char* const kReadHelp =
    "Usage: kx7q-cli read [--port PORT] [--trace TRACE.txt] -o FILE.dat\n\n"
    "Reads the radio on PORT (\"COMn\" or a device path such as /dev/ttyUSB0;\n"
    "default: the port of SysInfo.Ini) and saves its code plug as FILE.dat.\n"
    "PORT \"virtual\", \"virtual:BAND\" or \"virtual:FILE.dat\" reads a virtual radio run\n"
    "by the tool itself, holding a new code plug with example channels (of the\n"
    "band, e.g. \"virtual:134-174\") or the code plug of the file.\n"
    "Progress goes to standard error. A failed read writes no file. FILE.dat \"-\"\n"
    "writes the data file to standard output.\n"
    "  --trace FILE   write a trace of the line (every byte with its time) to FILE\n";

int RunRead(const Args& args) {
  // Without --port the port stored in the code plug's settings is used.
  std::string port = Db().All.PortName;
  std::string output;
  TransferOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string error;
    // TransferOption reports the options it takes itself; a non-empty error means it took the
    // option but refused it.
    if (TransferOption(LinkDirection::Read, args, i, options, error)) {
      if (!error.empty()) return UsageError("read", error);
      continue;
    }
    // One check covers all three options that need a value, before args[++i] reads it.
    if ((a == "--port" || a == "-o" || a == "--output") && i + 1 >= args.size())
      return UsageError("read", a + " needs a value");
    if (a == "--port")
      port = args[++i];
    else if (a == "-o" || a == "--output")
      output = args[++i];
    else
      return UsageError("read", "unexpected argument '" + a + "'");
  }
  if (output.empty()) return UsageError("read", "the data file to write (-o FILE.dat) is missing");

  // The read fills the program's code plug; on failure nothing is saved, so no file is written.
  const TransferResult read = RunTransfer(LinkDirection::Read, port, options);
  if (!read.done) return Fail(read.message);
  const Status saved = SaveDataFile(output);
  if (!saved) return Fail(saved);
  // The success message goes to standard error, because with "-o -" standard output carries the
  // data file itself.
  std::cerr << MessageOf(read.message) << "\n";
  return kExitOk;
}

}  // namespace kx7q::cli
