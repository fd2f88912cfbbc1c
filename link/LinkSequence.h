#pragma once
// One transfer as the user starts it. A read is one read session. A write is
// one write session, or, with its safeguards, three sessions one after
// another on the same port:
//
//   1. backup  a complete read of the radio's memory, kept as a data file;
//              only a successful backup of a radio of the code plug's band
//              lets the write start
//   2. write   the write session, unchanged
//   3. verify  a complete read back, whose radio addresses 0x000-0x19F are
//              compared with the bytes the write put on the line
//
// Each session is a LinkEngine of its own with its own buffer; the backup and
// the verify read into a copy of the code plug, so the program's code plug
// sees only the write. With both safeguards off the write is the plain write
// session: the same bytes on the line and the same calls to the view.
//
// The sequence stands between the engine and the port, timers and view, so it
// can also write a trace of everything that passes.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "link/LinkEngine.h"
#include "link/LinkTrace.h"

namespace kx7q {

enum class LinkPhase { Read, Backup, Write, Verify };

struct SafeWriteOptions {
  bool backup = true;
  bool verify = true;
};

// Keeps the radio's memory (a code plug whose radio part is what the radio
// holds) as a backup; sets path. Failure: a message key and the reason.
using KeepBackupFn = std::function<Status(TALL& radio, std::string& path)>;
// The text of a message key in the user's language.
using TextFn = std::function<std::string(std::string_view key)>;
// Called once the backup is kept and the band checked, before the write's
// wake-up: may adjust the code plug about to be written (plug, the
// sequence's code plug) to the radio as its backup holds it (radio), for
// example to keep the radio's own serial number. A failure stops the write
// before anything is sent, with its message.
using BeforeWriteFn = std::function<Status(const TALL& radio, TALL& plug)>;

struct SequenceSetup {
  SafeWriteOptions safe{false, false};  // writes only
  KeepBackupFn keepBackup;              // needed when safe.backup
  BeforeWriteFn beforeWrite;            // optional; runs only after a backup
  TextFn text;                          // empty: the English defaults
  LinkTrace* trace = nullptr;           // optional
  std::string tracePath;                // named in failure messages when not empty
};

// How a write ended, for whoever programs radio after radio.
enum class WriteOutcome {
  None,         // no write has ended yet (or this is a read)
  Verified,     // written and read back the same
  Written,      // written; the check was switched off
  RefusedBand,  // not written: the radio is of another band or variant
  Cancelled,    // the user cancelled (the message says what the radio holds)
  Failed,       // anything else; the message says why
};

struct SequenceResult {
  WriteOutcome outcome = WriteOutcome::None;
  Status message;            // the final message as the view got it
  std::string radioBand;     // the radio's model and band from its backup: "ROZ-KX-7Q(UHF) 400 - 520MHz"
  std::string serialBefore;  // from the backup, blanks trimmed; empty without a backup
  std::string serialAfter;   // from the read back, else as sent; empty when nothing was written
  std::string backupPath;    // empty: no backup was kept
};

// The user's side of a transfer, told also when each session begins.
class SequenceView : public LinkView {
 public:
  virtual void Phase(LinkPhase /*phase*/, int /*index*/, int /*count*/) {}
  // The radio is on another band of the code plug's variant: true writes it
  // anyway. A window asks (Yes/No, No the default); the default refuses.
  virtual bool AllowBandChange(const Status& /*question*/) { return false; }
};

// Where a transfer of several sessions stands. A plain read or write is its
// engine's alone and only ever Idle or Closed here.
enum class SequenceState {
  Idle,       // not shown yet
  Opening,    // the first session's port is being opened
  Ready,      // the port is open: Ok starts
  Starting,   // a later session's port is being opened; it starts once open
  Running,    // a session runs
  Posted,     // a session has succeeded; what follows runs on the posted CloseTime
  Asking,     // the user is asked whether the radio's band may change
  Ending,     // the failure is reported; the end follows on CloseTime
  Completed,  // written (and verified); Ok starts again for the next radio
  Finished,   // the view was told to finish
  Closed,
};

class LinkSequence {
 public:
  LinkSequence(LinkDirection direction, LinkContext context, LinkPort& port, LinkTimers& timers,
               SequenceView& view, SequenceSetup setup = {});
  ~LinkSequence();
  LinkSequence(const LinkSequence&) = delete;
  LinkSequence& operator=(const LinkSequence&) = delete;

  // The engine's inputs (LinkEngine), for the whole transfer.
  void Show(const std::string& portName);
  void Ok();
  // The user cancels: a safe write in progress says what state the radio is
  // left in; then as Close.
  void Cancel();
  void Close();
  void BytesReceived(const std::uint8_t* data, std::size_t size);
  void TimerExpired(LinkTimer timer);
  void LineError();
  void PortLost(const std::string& reason);

  // A read was committed, or a write (with its safeguards) completed.
  bool Succeeded() const;
  LinkPhase Phase() const { return phases_[phase_]; }
  SequenceState State() const { return state_; }
  bool Running() const;
  const std::string& BackupPath() const { return result_.backupPath; }
  // The last write's outcome (set before its final message reaches the view).
  const SequenceResult& Result() const { return result_; }
  const LinkEngine& Engine() const { return *engine_; }

 private:
  bool Several() const { return phases_.size() > 1; }
  std::unique_ptr<LinkEngine> MakeEngine(LinkPhase phase);
  void Enter(SequenceState state);
  void Post(SequenceState state);
  void BeginPhase(std::size_t index);
  void AfterSession();
  void AfterBackup();
  void StartWrite();
  Status KeepBackup();
  Status CheckBand();
  void CompareAndConclude();
  void Report(const Status& message, WriteOutcome outcome = WriteOutcome::Failed);
  void Conclude();
  void Settle(WriteOutcome outcome, const Status& message);
  Status Annotated(const Status& engineMessage) const;
  std::string Text(std::string_view key) const;
  std::string Why(const Status& m) const;
  // The lines that close a message: the backup and the trace, when there are.
  std::string Closing() const;
  static std::string Join(const std::vector<std::string>& lines);
  void Note(const std::string& text);
  void TraceState();

  // The port, timers and view as the current engine sees them: passed on,
  // traced, and watched for the written blocks and the end of each session.
  class EnginePort;
  class EngineTimers;
  class EngineView;
  void OnPut(const std::uint8_t* data, std::size_t size);
  void OnStart(LinkTimer timer, int milliseconds);
  void OnProgress(int position, int maximum);
  void OnMessage(const Status& message);
  void OnEnableOk(bool enabled);
  void OnFinish();
  void OnOpened();

  LinkDirection direction_;
  LinkContext ctx_;
  LinkPort& port_;
  LinkTimers& timers_;
  SequenceView& view_;
  SequenceSetup setup_;
  std::unique_ptr<EnginePort> enginePort_;
  std::unique_ptr<EngineTimers> engineTimers_;
  std::unique_ptr<EngineView> engineView_;
  std::vector<LinkPhase> phases_;
  std::size_t phase_ = 0;
  std::string portName_;
  TALL scratch_;  // the code plug copy that the backup and verify reads fill
  TALL backup_;   // the radio's memory as the backup read it
  std::unique_ptr<LinkEngine> engine_;
  LinkState traced_ = LinkState::Idle;

  SequenceState state_ = SequenceState::Idle;
  SequenceResult result_;
  std::array<std::uint8_t, kWriteSize> sent_{};
  std::array<bool, kWriteSize / kBlockSize> blockSent_{};
  int blocksSent_ = 0;
};

}  // namespace kx7q
