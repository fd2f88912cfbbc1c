#include "link/LinkSequence.h"

#include <algorithm>
#include <cstdio>

#include "i18n/Language.h"

namespace kx7q {
namespace {

constexpr int kCloseDelay = 300;  // from the outcome's message to the end, as a session's CloseTime

const char* PhaseName(LinkPhase phase) {
  switch (phase) {
    case LinkPhase::Read: return "read";
    case LinkPhase::Backup: return "backup";
    case LinkPhase::Write: return "write";
    case LinkPhase::Verify: return "verify";
  }
  return "?";
}

bool IsReadPhase(LinkPhase phase) { return phase != LinkPhase::Write; }

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// The channels and settings that differ, as "Channel 3: RX Frequency:
// 433.00000 -> 433.00125" (what was sent, then what the radio holds).
std::vector<std::string> DifferingFields(const TALL& sent, const TALL& stored, const FieldNames& fields) {
  std::vector<std::string> names;
  for (const FieldDifference& d : DiffCodePlugs(sent, stored))
    names.push_back(fields.Label(d) + ": " + fields.Value(d, d.first) + " -> " + fields.Value(d, d.second));
  return names;
}

// The differing 8-byte blocks by radio address, for bytes no field shows.
std::vector<std::string> DifferingBlocks(const TALL& sent, const TALL& stored) {
  std::vector<std::string> names;
  for (int a = 0; a < kWriteSize; a += kBlockSize) {
    if (std::equal(sent.RadioPtr(a), sent.RadioPtr(a) + kBlockSize, stored.RadioPtr(a))) continue;
    char name[32];
    std::snprintf(name, sizeof name, "0x%03X-0x%03X", a, a + kBlockSize - 1);
    names.emplace_back(name);
  }
  return names;
}

}  // namespace

// ---- what the engine talks to ---------------------------------------------------

class LinkSequence::EnginePort : public LinkPort {
 public:
  explicit EnginePort(LinkSequence& s) : s_(s) {}
  Status Open(const std::string& portName) override {
    const Status result = s_.port_.Open(portName);
    if (s_.setup_.trace) s_.setup_.trace->PortOpened(portName, result);
    return result;
  }
  void Close() override {
    if (s_.setup_.trace) s_.setup_.trace->PortClosed();
    s_.port_.Close();
  }
  bool FlushInput() override { return Traced(true, s_.port_.FlushInput()); }
  bool FlushOutput() override { return Traced(false, s_.port_.FlushOutput()); }
  bool Put(const std::uint8_t* data, std::size_t size) override {
    const bool ok = s_.port_.Put(data, size);
    if (s_.setup_.trace) {
      if (ok)
        s_.setup_.trace->Sent(data, size);
      else
        s_.setup_.trace->Note("TX failed");
    }
    if (ok) s_.OnPut(data, size);
    return ok;
  }
  int PendingOutput() const override { return s_.port_.PendingOutput(); }

 private:
  bool Traced(bool input, bool ok) {
    if (s_.setup_.trace) s_.setup_.trace->Flushed(input, ok);
    return ok;
  }
  LinkSequence& s_;
};

class LinkSequence::EngineTimers : public LinkTimers {
 public:
  explicit EngineTimers(LinkSequence& s) : s_(s) {}
  void Start(LinkTimer timer, int milliseconds) override { s_.OnStart(timer, milliseconds); }
  void Stop(LinkTimer timer) override {
    if (s_.setup_.trace) s_.setup_.trace->TimerStopped(timer);
    s_.timers_.Stop(timer);
  }

 private:
  LinkSequence& s_;
};

class LinkSequence::EngineView : public LinkView {
 public:
  explicit EngineView(LinkSequence& s) : s_(s) {}
  void Progress(int position, int maximum) override { s_.OnProgress(position, maximum); }
  void Message(const Status& message) override { s_.OnMessage(message); }
  void EnableOk(bool enabled) override { s_.OnEnableOk(enabled); }
  void Finish() override { s_.OnFinish(); }
  void Opened() override { s_.OnOpened(); }

 private:
  LinkSequence& s_;
};

// ---- the sequence -------------------------------------------------------------

LinkSequence::LinkSequence(LinkDirection direction, LinkContext context, LinkPort& port, LinkTimers& timers,
                           SequenceView& view, SequenceSetup setup)
    : direction_(direction),
      ctx_(std::move(context)),
      port_(port),
      timers_(timers),
      view_(view),
      setup_(std::move(setup)),
      enginePort_(std::make_unique<EnginePort>(*this)),
      engineTimers_(std::make_unique<EngineTimers>(*this)),
      engineView_(std::make_unique<EngineView>(*this)) {
  if (direction == LinkDirection::Read) {
    phases_ = {LinkPhase::Read};
  } else {
    if (setup_.safe.backup) phases_.push_back(LinkPhase::Backup);
    phases_.push_back(LinkPhase::Write);
    if (setup_.safe.verify) phases_.push_back(LinkPhase::Verify);
  }
  engine_ = MakeEngine(phases_.front());
}

// A fresh engine for a session. The backup and the verify read into a copy of
// the code plug, taken as the session begins.
std::unique_ptr<LinkEngine> LinkSequence::MakeEngine(LinkPhase phase) {
  if (phase == LinkPhase::Read || phase == LinkPhase::Write)
    return std::make_unique<LinkEngine>(direction_, ctx_, *enginePort_, *engineTimers_, *engineView_);
  scratch_ = ctx_.all;
  return std::make_unique<LinkEngine>(LinkDirection::Read,
                                      LinkContext{scratch_, ctx_.registry, ctx_.bands, ctx_.now, ctx_.random04},
                                      *enginePort_, *engineTimers_, *engineView_);
}

LinkSequence::~LinkSequence() { Close(); }

bool LinkSequence::Succeeded() const {
  if (direction_ == LinkDirection::Read) return engine_->Succeeded();
  return succeeded_;
}

void LinkSequence::Note(const std::string& text) {
  if (setup_.trace) setup_.trace->Note(text);
}

void LinkSequence::TraceState() {
  if (!engine_ || engine_->State() == traced_) return;
  if (setup_.trace) setup_.trace->StateChanged(traced_, engine_->State());
  traced_ = engine_->State();
}

// Closes the session that ran and opens the next one's port; with okWhenOpen
// the session starts as soon as the port is open.
void LinkSequence::BeginPhase(std::size_t index, bool okWhenOpen) {
  engine_->Close();
  phase_ = index;
  const LinkPhase phase = phases_[index];
  engine_.reset();
  engine_ = MakeEngine(phase);
  traced_ = LinkState::Idle;
  opened_ = false;
  started_ = false;
  okWhenOpen_ = okWhenOpen;
  Note("session " + std::to_string(index + 1) + "/" + std::to_string(phases_.size()) + " " + PhaseName(phase));
  view_.Phase(phase, static_cast<int>(index), static_cast<int>(phases_.size()));
  engine_->Show(portName_);
}

void LinkSequence::Show(const std::string& portName) {
  if (closed_) return;
  portName_ = portName;
  Note("session 1/" + std::to_string(phases_.size()) + " " + PhaseName(phases_.front()) + " on " + portName);
  view_.Phase(phases_.front(), 0, static_cast<int>(phases_.size()));
  engine_->Show(portName);
  TraceState();
}

void LinkSequence::Ok() {
  if (closed_) return;
  if (!Several()) {
    engine_->Ok();
    TraceState();
    return;
  }
  if (running_ || ending_ || hop_) return;
  if (phase_ == 0 && !started_ && !opened_) return;  // the port is not open (yet)
  running_ = true;
  succeeded_ = false;
  backupPath_.clear();
  blocksSent_ = 0;
  blockSent_.fill(false);
  view_.EnableOk(false);
  view_.Progress(0, kProgressMaximum * static_cast<int>(phases_.size()));
  if (phase_ == 0 && !started_) {
    started_ = true;
    engine_->Ok();
    TraceState();
  } else {
    BeginPhase(0, true);  // after a completed run: the port is opened anew
  }
}

void LinkSequence::Cancel() {
  if (closed_) return;
  if (!Several() || !running_) {
    Close();
    return;
  }
  const LinkPhase phase = Phase();
  const bool written = hop_;  // the write has completed, the check has not begun
  Close();  // the line stops before the user reads anything
  running_ = false;
  Status message;
  if (phase == LinkPhase::Backup || (phase == LinkPhase::Write && blocksSent_ == 0))
    message = Status::Fail("CancelledUnchanged");
  else if (phase == LinkPhase::Write && !written)
    message = Status::Fail("WriteCancelled", Closing());
  else
    message = Status::Fail("VerifyCancelled", Closing());
  if (setup_.trace) setup_.trace->Message(message);
  view_.Message(message);
}

void LinkSequence::Close() {
  if (closed_) return;
  closed_ = true;
  Note("closed");
  engine_->Close();
  timers_.Stop(LinkTimer::CloseTime);
}

void LinkSequence::BytesReceived(const std::uint8_t* data, std::size_t size) {
  if (closed_) return;
  if (setup_.trace) setup_.trace->Received(data, size);
  engine_->BytesReceived(data, size);
  TraceState();
}

void LinkSequence::TimerExpired(LinkTimer timer) {
  if (closed_) return;
  if (setup_.trace) setup_.trace->TimerExpired(timer);
  if (timer == LinkTimer::CloseTime && hop_) {
    timers_.Stop(timer);
    hop_ = false;
    NextPhase();
    return;
  }
  if (timer == LinkTimer::CloseTime && ending_) {
    timers_.Stop(timer);
    ending_ = false;
    engine_->Close();
    view_.Finish();
    return;
  }
  engine_->TimerExpired(timer);
  TraceState();
}

void LinkSequence::LineError() {
  if (closed_) return;
  if (setup_.trace) setup_.trace->LineError();
  engine_->LineError();
  TraceState();
}

void LinkSequence::PortLost(const std::string& reason) {
  if (closed_) return;
  if (setup_.trace) setup_.trace->PortLost(reason);
  engine_->PortLost(reason);
  TraceState();
}

// A session has succeeded and its engine has finished with it.
void LinkSequence::NextPhase() {
  const LinkPhase done = Phase();
  if (done == LinkPhase::Backup) {
    const Status kept = KeepBackup();
    if (!kept) {
      engine_->Close();
      Report(Status::Fail("BackupFailed", Join({Text(kept.key), Why(kept)})));
      return;
    }
  }
  if (done == LinkPhase::Verify) {
    engine_->Close();
    CompareAndConclude();
    return;
  }
  if (phase_ + 1 < phases_.size()) {
    BeginPhase(phase_ + 1, true);
  } else {
    engine_->Close();
    Conclude();
  }
}

// The radio's memory exactly as it came, with the model of its identification.
Status LinkSequence::KeepBackup() {
  TALL radio = scratch_;
  std::copy(engine_->ReadData().begin(), engine_->ReadData().end(), radio.RadioPtr(0));
  if (!setup_.keepBackup) return Status::Fail("FileError", "no backups folder");
  const Status kept = setup_.keepBackup(radio, backupPath_);
  Note(kept ? "backup " + backupPath_ : "backup failed: " + kept.key + " " + kept.detail);
  return kept;
}

void LinkSequence::CompareAndConclude() {
  // Only the written addresses count: both plugs share everything else.
  TALL stored = scratch_;
  std::copy(engine_->ReadData().begin(), engine_->ReadData().end(), stored.RadioPtr(0));
  TALL sent = stored;
  std::copy(sent_.begin(), sent_.end(), sent.RadioPtr(0));
  bool same = std::all_of(blockSent_.begin(), blockSent_.end(), [](bool b) { return b; }) &&
              std::equal(sent.RadioPtr(0), sent.RadioPtr(kWriteSize), stored.RadioPtr(0));
  if (same) {
    Conclude();
    return;
  }
  std::vector<std::string> names = DifferingFields(sent, stored, setup_.fields);
  if (names.empty()) names = DifferingBlocks(sent, stored);
  names.push_back(Closing());
  Report(Status::Fail("VerifyError", Join(names)));
}

// A failure ends the transfer: the message, then the end after CloseTime.
void LinkSequence::Report(const Status& message) {
  running_ = false;
  ending_ = true;
  if (setup_.trace) setup_.trace->Message(message);
  view_.Message(message);
  if (!closed_) timers_.Start(LinkTimer::CloseTime, kCloseDelay);
}

// Every session succeeded. Like a plain write, the dialog stays for the next radio.
void LinkSequence::Conclude() {
  running_ = false;
  succeeded_ = true;
  const int maximum = kProgressMaximum * static_cast<int>(phases_.size());
  view_.Progress(maximum, maximum);
  const bool verified = phases_.back() == LinkPhase::Verify;
  const Status message = Status::Fail(verified ? "WriteVerified" : "WriteOk", Closing());
  if (setup_.trace) setup_.trace->Message(message);
  view_.Message(message);
  if (closed_) return;
  view_.Progress(0, maximum);
  view_.EnableOk(true);
}

// A session's failure message as the user needs it here.
Status LinkSequence::Annotated(const Status& m) const {
  const std::string why = Why(m);
  const std::string said = Join({Text(m.key), why});
  if (!Several()) return Status::Fail(m.key, Join({why, Closing()}));
  switch (Phase()) {
    case LinkPhase::Read:
    case LinkPhase::Backup: return Status::Fail(m.key, Join({why, Closing()}));
    case LinkPhase::Write:
      if (blocksSent_ == 0) return Status::Fail(m.key, Join({why, Closing()}));
      return Status::Fail("WriteStopped", Join({said, Closing()}));
    case LinkPhase::Verify: return Status::Fail("NotVerified", Join({said, Closing()}));
  }
  return m;
}

// The reason a session gave, in words: its reason text with the arguments
// filled in, or its plain detail.
std::string LinkSequence::Why(const Status& m) const {
  return m.reason.empty() ? m.detail : Join({FillArgs(Text(m.reason), m.args), m.detail});
}

std::string LinkSequence::Text(std::string_view key) const {
  if (setup_.text) return setup_.text(key);
  for (const MessageDefault& d : MessageDefaults())
    if (key == d.key) return d.english;
  return std::string(key);
}

std::string LinkSequence::Closing() const {
  std::vector<std::string> lines;
  if (!backupPath_.empty()) lines.push_back(Text("BackupFile") + " " + backupPath_);
  if (!setup_.tracePath.empty()) lines.push_back(Text("TraceFile") + " " + setup_.tracePath);
  return Join(lines);
}

// ---- the engine's outputs -------------------------------------------------------

void LinkSequence::OnPut(const std::uint8_t* data, std::size_t size) {
  if (Phase() != LinkPhase::Write || size != 4 + kBlockSize || data[0] != kWriteCommand) return;
  const int address = (data[1] << 8) | data[2];
  if (address % kBlockSize != 0 || address + kBlockSize > kWriteSize) return;
  std::copy(data + 4, data + 4 + kBlockSize, sent_.begin() + address);
  blockSent_[static_cast<std::size_t>(address / kBlockSize)] = true;
  ++blocksSent_;
}

void LinkSequence::OnStart(LinkTimer timer, int milliseconds) {
  if (setup_.trace) setup_.trace->TimerStarted(timer, milliseconds);
  timers_.Start(timer, milliseconds);
}

void LinkSequence::OnProgress(int position, int maximum) {
  if (!Several()) {
    view_.Progress(position, maximum);
    return;
  }
  if (hop_ || ending_ || !running_) return;  // a session's own reset at its end
  view_.Progress(static_cast<int>(phase_) * maximum + position, maximum * static_cast<int>(phases_.size()));
}

void LinkSequence::OnMessage(const Status& message) {
  if (setup_.trace) setup_.trace->Message(message);
  if (!Several()) {
    if (message.key == "WriteOk") succeeded_ = true;
    const bool success = message.key == "ReadOk" || message.key == "WriteOk";
    view_.Message(success || setup_.tracePath.empty() ? message : Annotated(message));
    return;
  }
  const LinkPhase phase = Phase();
  const bool done = (IsReadPhase(phase) && message.key == "ReadOk") ||
                    (phase == LinkPhase::Write && message.key == "WriteOk");
  if (done) {
    // The session's engine commits (a read, into the copy) and would close the
    // dialog after its CloseTime; the next session starts at once instead.
    hop_ = true;
    timers_.Start(LinkTimer::CloseTime, 0);
    return;
  }
  Report(Annotated(message));
}

void LinkSequence::OnEnableOk(bool enabled) {
  if (!Several()) view_.EnableOk(enabled);
}

void LinkSequence::OnFinish() {
  if (Several() && running_) running_ = false;
  view_.Finish();
}

void LinkSequence::OnOpened() {
  opened_ = true;
  if (!okWhenOpen_) {
    view_.Opened();
    return;
  }
  okWhenOpen_ = false;
  started_ = true;
  engine_->Ok();
}

}  // namespace kx7q
