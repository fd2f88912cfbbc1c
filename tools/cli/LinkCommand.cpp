/*
 * Runs one radio transfer from the command line over a Qt event loop. RunTransfer builds the
 * application if needed, a virtual radio for a virtual port, the progress printer, an optional
 * trace and, for a write, the backup folder, then drives a LinkSession through a ConsoleView: Show
 * on the loop's first turn, Ok as soon as the port opens, Close once the loop has returned. The
 * view keeps the first final message and the elapsed time; a signal cancels the sequence.
 * TransferExit turns the result into printed messages and an exit status, and TransferOption
 * parses the options the transfer commands share.
 */
#include "tools/cli/LinkCommand.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "cmdline/Progress.h"
#include "link/KeptFiles.h"
#include "link/VirtualRadioSetup.h"
#include "program/Startup.h"
#include "link/qt/LinkSession.h"
#include "link/qt/VirtualRadioHost.h"
#include "tools/cli/CancelOnSignal.h"
#include "tools/cli/CliSupport.h"
#include "widgets/qt/Localise.h"

namespace kx7q::cli {
namespace {

const char* PhaseKey(LinkPhase phase) {
  switch (phase) {
    case LinkPhase::Read: return "PhaseRead";
    case LinkPhase::Backup: return "PhaseBackup";
    case LinkPhase::Write: return "PhaseWrite";
    case LinkPhase::Verify: return "PhaseVerify";
  }
  // Reached only for a phase value outside the four cases.
  return "PhaseRead";
}

// The command line's view of a transfer: the first message ends it.
class ConsoleView : public SequenceView {
 public:
  explicit ConsoleView(ProgressPrinter& progress) : progress_(progress) {}

  // The bar of a safe write spans its sessions; each phase counts its own part.
  void Progress(int position, int maximum) override {
    if (ended_ || maximum <= 0) return;
    // One maximum spans all sessions of a safe write, each phase taking an equal span: maximum 300
    // over 3 phases gives span 100, and position 150 in phase 1 shows 50 %.
    const int span = maximum / count_;
    progress_.Percent((position - index_ * span) * 100 / span);
  }
  void Phase(LinkPhase phase, int index, int count) override {
    index_ = index;
    // A count of 0 or less is taken as 1 so the span division above has a divisor.
    count_ = count > 0 ? count : 1;
    progress_.Phase(MessageText(PhaseKey(phase)), index, count);
  }
  void Message(const Status& message) override {
    // Only the first message sets the result and time; any later one still ends the loop.
    if (!ended_) {
      result = message;
      // seconds stays -1 when the port never opened, and no time is then printed.
      if (clock.isValid()) seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }
    ended_ = true;
    QCoreApplication::exit(0);  // once the engine has returned
  }
  void EnableOk(bool) override {}
  // No one to ask: the band changes only when the command line said so.
  bool AllowBandChange(const Status&) override { return allowBandChange; }
  void Finish() override { QCoreApplication::exit(0); }
  void Opened() override {
    // start is set by RunTransfer to the sequence's Ok, so the transfer begins as soon as the port
    // opens, with no one to press Ok.
    clock.start();
    if (start) start();
  }
  bool Ended() const { return ended_; }

  Status result = Status::Fail("ComError", "the transfer did not end");
  std::function<void()> start;
  bool allowBandChange = false;
  QElapsedTimer clock;  // from Ok to the final message
  double seconds = -1;

 private:
  ProgressPrinter& progress_;
  int index_ = 0, count_ = 1;
  bool ended_ = false;
};

// A cancel that the sequence had no words for: a read, or a write before
// anything went on the line.
Status CancelledQuietly(LinkDirection direction, const std::string& tracePath) {
  // The trace file, when one was written, is named in the message's detail.
  const std::string trace = tracePath.empty() ? "" : MessageText("TraceFile") + " " + tracePath;
  return Status::Fail(direction == LinkDirection::Read ? "ReadCancelled" : "CancelledUnchanged", trace);
}

}  // namespace

std::string ConfiguredPort() {
  // Upper case as the windows have it at start-up ("Com1" is the default).
  return QString::fromStdString(Db().All.PortName).toUpper().toStdString();
}

std::unique_ptr<QCoreApplication> EventLoopApplication() {
  // nullptr when an application already exists, so the caller's pointer never deletes an
  // application it did not make.
  if (QCoreApplication::instance()) return nullptr;
  // static because QCoreApplication keeps references to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "kx7q-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QCoreApplication>(argc, argv);
}

TransferResult RunTransfer(LinkDirection direction, const std::string& port, const TransferOptions& options) {
  const std::unique_ptr<QCoreApplication> app = EventLoopApplication();
  Maindb& db = Db();
  // "virtual...": a virtual radio served by this process, on its own terminal.
  std::unique_ptr<VirtualRadioHost> virtualRadio;
  std::string device = port;
  // A virtual port gets memory built from its name and the program's band, served by a host whose
  // device path replaces the port; virtualRadio is declared before session, so it outlives it.
  if (IsVirtualPort(port)) {
    RadioMemory memory{};
    const Status made = VirtualPortMemory(port, db.MacList, db.FrqList, db.All.BandText, memory);
    // Setup failures return done false with no signal and an empty write result.
    if (!made) return {false, made, 0, {}};
    virtualRadio = std::make_unique<VirtualRadioHost>(memory, RadioFaults{}, false);
    if (const Status started = virtualRadio->Start(); !started) return {false, started, 0, {}};
    device = virtualRadio->Path().toStdString();
  }
  const bool reading = direction == LinkDirection::Read;
  ProgressPrinter progress(std::cerr, ProgressModeFor(STDERR_FILENO, options.quiet));
  SequenceSetup setup;
  setup.text = [](std::string_view key) { return MessageText(key); };
  setup.fields = LanguageFieldNames(db.All, Utf8Text);
  std::ofstream traceFile;
  // A stream with no buffer discards what is written, so --verbose without --trace sends the steps
  // to the progress printer only.
  std::ostream nowhere(nullptr);  // --verbose without --trace: the steps only
  std::unique_ptr<LinkTrace> trace;
  if (!options.tracePath.empty()) {
    traceFile.open(options.tracePath, std::ios::trunc);
    // The trace file is opened before any port, so an unwritable path fails before the radio is
    // touched.
    if (!traceFile) return {false, Status::Fail("FileError", options.tracePath + ": cannot be written"), 0, {}};
    setup.tracePath = options.tracePath;
  }
  if (!options.tracePath.empty() || options.verbose) {
    trace = std::make_unique<LinkTrace>(options.tracePath.empty() ? nowhere : traceFile);
    if (options.verbose) trace->StepsTo([&progress](const std::string& line) { progress.Say(line); });
    setup.trace = trace.get();
  }
  // Practice on the virtual radio never costs the backup of a real one.
  const std::string backupFolder = options.backupFolder.empty() ? DefaultBackupFolder() : options.backupFolder;
  BackupFolder backups = BackupsFor(virtualRadio != nullptr, backupFolder);
  // Only a write takes the safe options and the backup hook; a read keeps the setup's defaults.
  if (!reading) {
    setup.safe = options.safe;
    setup.keepBackup = [&backups](TALL& radio, std::string& path) { return backups.Keep(radio, path); };
  }
  ConsoleView view(progress);
  view.allowBandChange = options.allowBandChange;
  LinkSession session(direction, LinkContext{db.All, db.MacList, db.FrqList}, view,
                      QString::fromStdString(db.SettingsPath), std::move(setup));
  view.start = [&session] { session.Sequence().Ok(); };
  // A signal is the dialog's Cancel: the session ends as the protocol allows
  // and the sequence says what the radio is left with.
  bool cancelled = false;
  CancelOnSignal onSignal([&](int) {
    // Once the final message is in, a signal changes nothing.
    if (view.Ended()) return;  // the outcome is in: it stands
    cancelled = true;
    session.Sequence().Cancel();
    // Ends the loop even if the sequence sends no message after the cancel.
    QCoreApplication::exit(0);
  });
  QTimer::singleShot(0, [&] { session.Sequence().Show(device); });
  QCoreApplication::exec();
  session.Sequence().Close();

  TransferResult result{session.Sequence().Succeeded(), view.result, 0, session.Sequence().Result()};
  if (cancelled) {
    result.signal = onSignal.Received();
    // A cancel the sequence sent no message for gets the quiet message.
    if (!view.Ended()) result.message = CancelledQuietly(direction, options.tracePath);
  }
  std::string took;
  // A time is shown only when the clock started and no signal cancelled the transfer.
  if (view.seconds >= 0 && result.signal == 0) {
    char text[32];
    std::snprintf(text, sizeof text, " (%.3f s)", view.seconds);
    took = text;
  }
  progress.End(took);
  return result;
}

int TransferExit(const TransferResult& result, const TransferOptions& options) {
  if (result.signal != 0) {
    std::cerr << "kx7q-cli: " << MessageOf(result.message) << "\n";
    return ExitStatusAfterSignal(result.signal);
  }
  if (!result.done) {
    const Status& m = result.message;
    // Port and communication errors add the hint to the ports after the failure message.
    const bool portHint = m.key == "PortError" || m.key == "ComError";
    Fail(m);
    if (portHint) std::cerr << "  " << MessageText("HintPorts") << "\n";
    if (m.key == "BandChangeRefused")
      std::cerr << "kx7q-cli: --allow-band-change writes it and changes the radio's band.\n";
    return kExitFailure;
  }
  // --quiet hides only the success message; failures are always printed.
  if (!options.quiet) std::cerr << MessageOf(result.message) << "\n";
  return kExitOk;
}

bool TransferOption(LinkDirection direction, const std::vector<std::string>& args, std::size_t& i,
                    TransferOptions& options, std::string& error) {
  const std::string& a = args[i];
  const bool writing = direction == LinkDirection::Write;
  // --backup-dir is taken only for a write; for a read it falls through to false like any unknown
  // option.
  if (a == "--trace" || (writing && a == "--backup-dir")) {
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      // Returns true with error set: the option was recognised but its value is missing.
      return true;
    }
    (a == "--trace" ? options.tracePath : options.backupFolder) = args[++i];
    return true;
  }
  if (a == "-q" || a == "--quiet") {
    options.quiet = true;
    return true;
  }
  if (a == "-v" || a == "--verbose") {
    options.verbose = true;
    return true;
  }
  if (writing && a == "--no-backup") {
    options.safe.backup = false;
    return true;
  }
  if (writing && a == "--allow-band-change") {
    options.allowBandChange = true;
    return true;
  }
  if (writing && a == "--no-verify") {
    options.safe.verify = false;
    return true;
  }
  return false;
}

}  // namespace kx7q::cli
