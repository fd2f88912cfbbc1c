#pragma once
// Reading and writing a radio from the command line: the sequence and the
// serial port of the dialogs, with progress on standard error.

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
  bool allowBandChange = false;       // write a radio on another band of the same variant
};

struct TransferResult {
  bool done = false;  // the read was committed, or the write (and its checks) completed
  Status message;     // the final message (ReadOk, WriteOk, WriteVerified or the failure)
  SequenceResult write;  // a write's outcome, serial numbers and backup
};

// Runs one transfer on the port ("COMn" or a device path) against the
// program's code plug (Db().All).
TransferResult RunTransfer(LinkDirection direction, const std::string& port, const TransferOptions& options = {});

// Reads the options a transfer command shares (--trace FILE; for a write also
// --no-backup, --no-verify, --backup-dir DIR, --allow-band-change) at args[i], advancing i past a
// value. Returns false when args[i] is none of them; sets error when its
// value is missing.
bool TransferOption(LinkDirection direction, const std::vector<std::string>& args, std::size_t& i,
                    TransferOptions& options, std::string& error);

}  // namespace kx7q::cli
