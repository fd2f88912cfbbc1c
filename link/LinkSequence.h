#pragma once
// One transfer as the user starts it. A read is one read session. A write is
// one write session, or, with its safeguards, three sessions one after
// another on the same port:
//
//   1. backup  a complete read of the radio's memory, kept as a data file;
//              only a successful backup lets the write start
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

#include "compare/FieldNames.h"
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

struct SequenceSetup {
  SafeWriteOptions safe{false, false};  // writes only
  KeepBackupFn keepBackup;              // needed when safe.backup
  TextFn text;                          // empty: the English defaults
  LinkTrace* trace = nullptr;           // optional
  std::string tracePath;                // named in failure messages when not empty
  FieldNames fields;                    // how a failed check names the fields: English unless set
};

// The user's side of a transfer, told also when each session begins.
class SequenceView : public LinkView {
 public:
  virtual void Phase(LinkPhase /*phase*/, int /*index*/, int /*count*/) {}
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
  bool Running() const { return running_; }
  const std::string& BackupPath() const { return backupPath_; }
  const LinkEngine& Engine() const { return *engine_; }

 private:
  bool Several() const { return phases_.size() > 1; }
  std::unique_ptr<LinkEngine> MakeEngine(LinkPhase phase);
  void BeginPhase(std::size_t index, bool okWhenOpen);
  void NextPhase();
  Status KeepBackup();
  void CompareAndConclude();
  void Report(const Status& message);
  void Conclude();
  Status Annotated(const Status& engineMessage) const;
  std::string Text(std::string_view key) const;
  std::string Why(const Status& m) const;
  // The lines that close a message: the backup and the trace, when there are.
  std::string Closing() const;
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
  std::unique_ptr<LinkEngine> engine_;
  LinkState traced_ = LinkState::Idle;

  bool running_ = false;     // Ok was given and the outcome is not yet reported
  bool opened_ = false;      // the current engine has its port open
  bool started_ = false;     // the current engine has run a session
  bool okWhenOpen_ = false;  // start the session as soon as its port is open
  bool hop_ = false;         // the session has succeeded: the next CloseTime moves on
  bool ending_ = false;      // the outcome is reported: the next CloseTime finishes
  bool closed_ = false;
  bool succeeded_ = false;
  std::string backupPath_;
  std::array<std::uint8_t, kWriteSize> sent_{};
  std::array<bool, kWriteSize / kBlockSize> blockSent_{};
  int blocksSent_ = 0;
};

}  // namespace kx7q
