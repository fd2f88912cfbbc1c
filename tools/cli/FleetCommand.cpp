// kx7q-cli fleet: writes one data file into radio after radio on one cable.

#include <QCoreApplication>
#include <QTimer>
#include <iostream>
#include <memory>

#include "core/AtomicFile.h"
#include "core/Numbers.h"
#include "link/KeptFiles.h"
#include "link/qt/FleetSession.h"
#include "program/Startup.h"
#include "tools/cli/CancelOnSignal.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/LinkCommand.h"

namespace kx7q::cli {

const char* const kFleetHelp =
    "Usage: kx7q-cli fleet [--port PORT] [--count N] [--serial-from TEXT | --keep-serial | --plug-serial]\n"
    "                      [--log FILE.csv] [--backup-dir DIR] FILE.dat\n\n"
    "Writes the code plug of FILE.dat into one radio after another on PORT (\"COMn\"\n"
    "or a device path; default: the port of SysInfo.Ini). For each radio: connect it\n"
    "and switch it on; the tool asks the line every second until it answers, keeps a\n"
    "backup of its memory, checks its band, writes it and reads it back to verify;\n"
    "then take it off the cable: the next radio is waited for only once that one no\n"
    "longer answers, so no radio is written twice. A radio that fails or is refused\n"
    "does not stop the others.\n\n"
    "Prompts and progress go to standard error; one CSV line per radio goes to\n"
    "standard output: radio,serial_before,serial_after,band,result,seconds,backup.\n"
    "The same log is kept beside the backups (fleet-DATE-TIME.csv). The tool ends\n"
    "after N radios, or on Ctrl+C once the radio being written is finished or safely\n"
    "cancelled. Exit status 0 when every radio was programmed and verified, else 1.\n"
    "  --count N         end after N radios\n"
    "  --keep-serial     each radio keeps its own serial number (the default)\n"
    "  --serial-from TEXT  number the radios from TEXT, its trailing digits counted\n"
    "                    up (UNIT-07, UNIT-08, ...)\n"
    "  --plug-serial     write the data file's serial number into every radio\n"
    "  --log FILE.csv    also save the log as FILE.csv when the fleet ends\n"
    "  --backup-dir DIR  keep the backups (and the log) in DIR instead of the backups folder\n";

namespace {

// The view on a terminal: prompts and progress on standard error, the rows on
// standard output.
class ConsoleFleetView : public FleetView {
 public:
  // Each state first closes any open progress line so its message starts on a line of its own; a
  // state other than these three prints nothing.
  void State(FleetState state, int radio) override {
    EndProgress();
    if (state == FleetState::Waiting)
      std::cerr << MessageText("FleetWaiting") << "\n";
    else if (state == FleetState::Programming)
      std::cerr << FillArgs(MessageText("FleetProgramming"), {std::to_string(radio)}) << "\n";
    else if (state == FleetState::TakingOff)
      std::cerr << MessageText("FleetTakeOff") << "\n";
  }
  void Phase(LinkPhase phase, int, int) override {
    EndProgress();
    // Any phase other than Backup and Write is shown as Verify; EndProgress above has reset
    // shown_, so the new phase prints its first percent even if it equals the last one.
    verb_ = MessageText(phase == LinkPhase::Backup  ? "PhaseBackup"
                        : phase == LinkPhase::Write ? "PhaseWrite"
                                                    : "PhaseVerify");
  }
  void Progress(int position, int maximum) override {
    // Integer percent: position 37 of maximum 200 gives 18; a maximum of 0 shows 0.
    const int percent = maximum > 0 ? position * 100 / maximum : 0;
    // Only a change of percent is printed, and only once a phase has named the verb, so the
    // carriage-return line is rewritten at most 101 times per phase.
    if (verb_.empty() || percent == shown_) return;
    shown_ = percent;
    std::cerr << "\r" << verb_ << ": " << percent << " %" << std::flush;
  }
  void RadioDone(const FleetRow& row) override {
    EndProgress();
    std::string line = FleetLogLine(row);
    // FleetLogLine ends the row with its own line ending; it is stripped because endl adds one,
    // and endl's flush lets a pipe see each row as soon as its radio is done.
    line.erase(line.find_last_not_of("\r\n") + 1);
    std::cout << line << std::endl;
    std::cerr << ResultText(row) << "\n";
    if (const char* advice = FleetAdviceKey(row.advice)) std::cerr << MessageText(advice) << "\n";
    if (!row.backup.empty()) std::cerr << MessageText("BackupFile") << " " << row.backup << "\n";
  }
  void Ended(const Status& why) override {
    EndProgress();
    // The reason is kept for RunFleet, and exit(0) makes the exec call in RunFleet return.
    ended = why;
    QCoreApplication::exit(0);
  }

  // Stays a failure unless Ended is called, so a loop that stops without it is reported and gives
  // exit status 1.
  Status ended = Status::Fail("ComError", "the fleet did not end");

 private:
  static std::string ResultText(const FleetRow& row) {
    switch (row.result) {
      case FleetResult::Verified: return MessageText("FleetVerified");
      case FleetResult::Refused: return MessageText("FleetRefused");
      case FleetResult::Failed: return FillArgs(MessageText("FleetFailed"), {row.reason});
      case FleetResult::Cancelled: return FillArgs(MessageText("FleetCancelled"), {row.reason});
    }
    // Reached only for a result value outside the four cases.
    return {};
  }
  void EndProgress() {
    // shown_ at 0 or more means a progress line is open without its newline.
    if (shown_ >= 0) std::cerr << "\n";
    shown_ = -1;
  }
  std::string verb_;
  // -1 means no open progress line and lets the first percent of a phase, even 0, be printed.
  int shown_ = -1;
};

}  // namespace

int RunFleet(const Args& args) {
  // The default port is the one read from the settings at start-up.
  std::string port = Db().All.PortName;
  std::string input, logPath, backupFolder;
  FleetSetup setup;
  // Any second serial option is refused, even a repeat of the same one.
  bool serialChosen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--port" || a == "--count" || a == "--serial-from" || a == "--log" ||
                            a == "--backup-dir";
    // Checked before any branch reads args[++i], so the index never runs past the end.
    if (takesValue && i + 1 >= args.size()) return UsageError("fleet", a + " needs a value");
    if ((a == "--serial-from" || a == "--keep-serial" || a == "--plug-serial") && serialChosen)
      return UsageError("fleet", "choose one of --serial-from, --keep-serial and --plug-serial");
    if (a == "--port") {
      port = args[++i];
    } else if (a == "--count") {
      const std::optional<long long> n = ParseInteger(args[++i]);
      // ParseInteger yields nothing for a non-number; the count must lie in 1..100000 to fit the
      // int of setup.count.
      if (!n || *n < 1 || *n > 100000) return UsageError("fleet", "--count needs a number of radios from 1");
      setup.count = static_cast<int>(*n);
    } else if (a == "--serial-from") {
      setup.serial = {SerialChoice::Number, args[++i]};
      serialChosen = true;
      // The first serial text is checked here so a bad one fails before any radio is touched.
      if (const std::string problem = SerialFirstProblem(setup.serial.first); !problem.empty())
        return UsageError("fleet", MessageText(problem));
    } else if (a == "--keep-serial" || a == "--plug-serial") {
      setup.serial = {a == "--keep-serial" ? SerialChoice::Keep : SerialChoice::Plug, ""};
      serialChosen = true;
    } else if (a == "--log") {
      logPath = args[++i];
    } else if (a == "--backup-dir") {
      backupFolder = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return UsageError("fleet", "unknown option '" + a + "'");
    } else if (input.empty()) {
      input = a;
    } else {
      return UsageError("fleet", "only one data file can be written");
    }
  }
  if (input.empty()) return UsageError("fleet", "the data file to write is missing");
  // The data file is loaded into Db().All before the session is built, so db.All below is that
  // plug.
  if (const Status loaded = LoadDataFile(input); !loaded) return Fail(loaded);

  // Holds the application for the whole run; it is nullptr when one already exists.
  const std::unique_ptr<QCoreApplication> app = EventLoopApplication();
  Maindb& db = Db();
  const BackupFolder backups(backupFolder.empty() ? DefaultBackupFolder() : backupFolder);
  // The lambda holds backups by reference; backups is declared before session, so it outlives
  // every call the session makes.
  setup.keepBackup = [&backups](TALL& radio, std::string& path) { return backups.Keep(radio, path); };
  setup.text = [](std::string_view key) { return MessageText(key); };
  setup.logFolder = backups.Folder();
  ConsoleFleetView view;
  FleetSession session(LinkContext{db.All, db.MacList, db.FrqList}, view, QString::fromStdString(db.SettingsPath),
                       std::move(setup));

  {
    // Ctrl+C, SIGTERM and SIGHUP: the current radio is finished or safely cancelled.
    const CancelOnSignal onSignal([&session](int) { session.Fleet().Cancel(); });
    // Start is queued to run on the first turn of the loop; exec returns once the view's Ended
    // calls exit, and the block then ends onSignal's lifetime before the results are read.
    QTimer::singleShot(0, [&] { session.Fleet().Start(port); });
    QCoreApplication::exec();
  }

  const FleetSequence& fleet = session.Fleet();
  // A fleet that ended with a failure is reported, but the rows and summary are still printed.
  if (!view.ended) Fail(view.ended);
  if (!fleet.LogStatus()) std::cerr << MessageOf(fleet.LogStatus()) << "\n";
  if (!fleet.LogPath().empty()) std::cerr << MessageText("FleetLogKept") << " " << fleet.LogPath() << "\n";
  int verified = 0;
  // The log for --log is rebuilt from the rows, apart from the log the fleet keeps beside the
  // backups (LogPath).
  std::string log = FleetLogHeader();
  for (const FleetRow& row : fleet.Rows()) {
    log += FleetLogLine(row);
    if (row.result == FleetResult::Verified) ++verified;
  }
  std::cerr << FillArgs(MessageText("FleetEnded"),
                        {std::to_string(verified), std::to_string(fleet.Rows().size())})
            << "\n";
  if (!logPath.empty()) {
    // A log that cannot be saved makes the exit status Fail's, even when every radio was verified.
    if (const Status saved = WriteFileAtomically(logPath, log); !saved) return Fail(saved);
  }
  // Success needs both every radio verified and a fleet that ended without failure.
  return fleet.AllVerified() && view.ended ? kExitOk : kExitFailure;
}

}  // namespace kx7q::cli
