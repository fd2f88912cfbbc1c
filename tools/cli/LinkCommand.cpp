#include "tools/cli/LinkCommand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "link/KeptFiles.h"
#include "link/VirtualRadioSetup.h"
#include "program/Startup.h"
#include "link/qt/LinkSession.h"
#include "link/qt/VirtualRadioHost.h"
#include "tools/cli/CliSupport.h"

namespace kx7q::cli {
namespace {

// The command line's view of a transfer: the first message ends it.
class ConsoleView : public SequenceView {
 public:
  ConsoleView(std::string verb) : verb_(std::move(verb)) {}
  void Progress(int position, int maximum) override {
    if (position == shown_ || ended_) return;
    shown_ = position;
    std::cerr << "\r" << verb_ << ": " << position * 100 / maximum << " %" << std::flush;
  }
  // A safe write names its sessions: "Backing up", "Writing", "Verifying".
  void Phase(LinkPhase phase, int index, int count) override {
    if (count < 2) return;
    if (index > 0) std::cerr << "\n";
    verb_ = MessageText(phase == LinkPhase::Backup ? "PhaseBackup"
                        : phase == LinkPhase::Write ? "PhaseWrite"
                                                    : "PhaseVerify");
    shown_ = -1;
  }
  void Message(const Status& message) override {
    if (!ended_) {
      result = message;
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
    clock.start();
    if (start) start();
  }

  Status result = Status::Fail("ComError", "the transfer did not end");
  std::function<void()> start;
  bool allowBandChange = false;
  QElapsedTimer clock;  // from Ok to the final message
  double seconds = -1;

 private:
  std::string verb_;
  int shown_ = -1;
  bool ended_ = false;
};

}  // namespace

std::unique_ptr<QCoreApplication> EventLoopApplication() {
  if (QCoreApplication::instance()) return nullptr;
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
  if (IsVirtualPort(port)) {
    RadioMemory memory{};
    const Status made = VirtualPortMemory(port, db.MacList, db.FrqList, db.All.BandText, memory);
    if (!made) return {false, made, {}};
    virtualRadio = std::make_unique<VirtualRadioHost>(memory, RadioFaults{}, false);
    if (const Status started = virtualRadio->Start(); !started) return {false, started, {}};
    device = virtualRadio->Path().toStdString();
  }
  const bool reading = direction == LinkDirection::Read;
  SequenceSetup setup;
  setup.text = [](std::string_view key) { return MessageText(key); };
  std::ofstream traceFile;
  std::unique_ptr<LinkTrace> trace;
  if (!options.tracePath.empty()) {
    traceFile.open(options.tracePath, std::ios::trunc);
    if (!traceFile) return {false, Status::Fail("FileError", options.tracePath + ": cannot be written"), {}};
    trace = std::make_unique<LinkTrace>(traceFile);
    setup.trace = trace.get();
    setup.tracePath = options.tracePath;
  }
  BackupFolder backups(options.backupFolder.empty() ? DefaultBackupFolder() : options.backupFolder);
  if (!reading) {
    setup.safe = options.safe;
    setup.keepBackup = [&backups](TALL& radio, std::string& path) { return backups.Keep(radio, path); };
  }
  ConsoleView view(reading ? "Reading" : "Writing");
  view.allowBandChange = options.allowBandChange;
  LinkSession session(direction, LinkContext{db.All, db.MacList, db.FrqList}, view,
                      QString::fromStdString(db.SettingsPath), std::move(setup));
  view.start = [&session] { session.Sequence().Ok(); };
  QTimer::singleShot(0, [&] { session.Sequence().Show(device); });
  QCoreApplication::exec();
  session.Sequence().Close();
  if (view.seconds >= 0) {
    char took[32];
    std::snprintf(took, sizeof took, " (%.3f s)", view.seconds);
    std::cerr << took;
  }
  std::cerr << "\n";
  return {session.Sequence().Succeeded(), view.result, session.Sequence().Result()};
}

bool TransferOption(LinkDirection direction, const std::vector<std::string>& args, std::size_t& i,
                    TransferOptions& options, std::string& error) {
  const std::string& a = args[i];
  const bool writing = direction == LinkDirection::Write;
  if (a == "--trace" || (writing && a == "--backup-dir")) {
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return true;
    }
    (a == "--trace" ? options.tracePath : options.backupFolder) = args[++i];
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
