#pragma once
// Reading and writing a radio from the command line: the sequence and the
// serial port of the dialogs, with progress on standard error
// (cmdline/Progress.h) and SIGINT, SIGTERM and SIGHUP taken as the dialog's
// Cancel (CancelOnSignal.h).

#include <memory>
#include <string>
#include <vector>

#include "core/Status.h"
#include "link/LinkSequence.h"

class QCoreApplication;

namespace kx7q::cli {

// The application object the link's event loop needs, made when there is
// none yet (nullptr then); it lives as long as the pointer.
std::unique_ptr<QCoreApplication> EventLoopApplication();

struct TransferOptions {
  SafeWriteOptions safe{true, true};  // a write's backup and verify
  std::string backupFolder;           // empty: the usual backups folder
  std::string tracePath;              // empty: no trace
  bool quiet = false;                 // no progress, no word of success
  bool verbose = false;               // the session's steps on standard error
  bool allowBandChange = false;       // write a radio on another band of the same variant
};

struct TransferResult {
  bool done = false;  // the read was committed, or the write (and its checks) completed
  Status message;     // the final message (ReadOk, WriteOk, WriteVerified, the failure or the cancel)
  int signal = 0;     // the signal that cancelled the transfer, 0 when none
  SequenceResult write;  // a write's outcome, serial numbers and backup
};

// Runs one transfer on the port ("COMn" or a device path) against the
// program's code plug (Db().All).
TransferResult RunTransfer(LinkDirection direction, const std::string& port, const TransferOptions& options = {});

// What a read or write command prints once the transfer is over, and its exit
// status: the success message (not with --quiet) and 0; a failure, with the
// hint to --port and "kx7q-cli ports" when the port could not be used or the
// radio did not answer as it should, and 1; a cancel's message and 128 + the signal.
int TransferExit(const TransferResult& result, const TransferOptions& options);

// The port of SysInfo.Ini, for a transfer without --port.
std::string ConfiguredPort();

// Reads the options a transfer command shares (--trace FILE, -q/--quiet,
// -v/--verbose; for a write also --no-backup, --no-verify, --backup-dir DIR,
// --allow-band-change)
// at args[i], advancing i past a value. Returns false when args[i] is none of
// them; sets error when its value is missing.
bool TransferOption(LinkDirection direction, const std::vector<std::string>& args, std::size_t& i,
                    TransferOptions& options, std::string& error);

}  // namespace kx7q::cli
