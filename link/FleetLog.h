#pragma once
// The record of a fleet: one row per radio, as the window's table shows it
// and as CSV (the log handed to the customer, also kept beside the backups):
//
//   radio,serial_before,serial_after,band,result,seconds,backup
//   1,SN-0001,SN-0001,400 - 520MHz,verified,5.1,/home/.../20261213-061502_QMV4_SN-0001.dat

#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Status.h"

namespace kx7q {

enum class FleetResult {
  Verified,   // programmed and verified
  Refused,    // the radio is of the other band: nothing was written
  Failed,     // the reason is in the row
  Cancelled,  // stopped in the middle; the reason says what the radio is left with
};

// What the dealer does with a radio that did not end verified.
enum class FleetAdvice {
  None,     // verified
  Retry,    // nothing was written: connect it again as the next radio
  Restore,  // it may be partly written: restore its backup, then retry it
  SetAside, // of the other band: it needs a code plug of its own band
};

struct FleetRow {
  int radio = 0;  // 1-based, in the order programmed
  std::string serialBefore;
  std::string serialAfter;  // empty when the radio's memory is not known
  std::string model;        // "ROZ-KX-7Q(UHF)"
  std::string band;         // "400 - 520MHz"
  FleetResult result = FleetResult::Failed;
  std::string reason;  // the first line of the message, in the user's language; empty when verified
  FleetAdvice advice = FleetAdvice::None;
  double seconds = 0;  // from the radio's first answer to its result
  std::string backup;  // its backup file; empty when none was kept
};

// The message key of the advice; nullptr for none.
const char* FleetAdviceKey(FleetAdvice advice);

// The result column: "verified", "refused: other band", "failed: REASON",
// "cancelled: REASON".
std::string FleetResultText(const FleetRow& row);

// The CSV header line and one row's line (CRLF-terminated).
std::string FleetLogHeader();
std::string FleetLogLine(const FleetRow& row);

// The log kept beside the backups: fleet-DATE-TIME.csv in folder, written
// row by row as the radios are done, so a fleet that ends abruptly keeps the
// rows it had.
class FleetLogFile {
 public:
  // Creates the file (and the folder) with the header. Failure: "FileError".
  Status Begin(const std::string& folder, const NowFn& now = LocalNowText);
  Status Append(const FleetRow& row) const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace kx7q
