// What a safe write's sessions talk to: the port, timers and view of the
// transfer, passed on, traced, and watched for the written blocks and the end
// of each session.
#include <algorithm>

#include "link/LinkSequence.h"

namespace kx7q {
namespace {

// Backup and Verify sessions run read engines as well, so only Write is not a read phase.
bool IsReadPhase(LinkPhase phase) { return phase != LinkPhase::Write; }

}  // namespace

// Sits between a session's engine and the real port: every call is passed on and traced, and
// successful sends are also shown to OnPut.
class LinkSequence::EnginePort : public LinkPort {
 public:
  explicit EnginePort(LinkSequence& s) : s_(s) {}
  Status Open(const std::string& portName) override {
    // The trace hears the outcome after the open is tried.
    const Status result = s_.port_.Open(portName);
    if (s_.setup_.trace) s_.setup_.trace->PortOpened(portName, result);
    return result;
  }
  void Close() override {
    // Traced before closing so the trace records the close even if the port's own close has side
    // effects.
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
    // Only bytes the port accepted count as sent, so a failed Put never marks a block.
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

// Stop is traced here, Start through OnStart; both reach the real timers.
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

// Each view call goes to a LinkSequence handler, which decides whether the user's view hears it
// while several sessions run.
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

// ---- the sequence, made and unmade where its wiring is complete ---------------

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
  // A write always has its Write phase, optionally preceded by Backup and followed by Verify, so
  // phases_ is never empty and front() is valid.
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
  // The copy is taken afresh for each backup or verify session, so a read into it never touches
  // the user's code plug in ctx_.
  scratch_ = ctx_.all;
  return std::make_unique<LinkEngine>(LinkDirection::Read,
                                      LinkContext{scratch_, ctx_.registry, ctx_.bands, ctx_.now, ctx_.random04},
                                      *enginePort_, *engineTimers_, *engineView_);
}

// Closes the sequence on destruction.
LinkSequence::~LinkSequence() { Close(); }


void LinkSequence::Note(const std::string& text) {
  if (setup_.trace) setup_.trace->Note(text);
}

void LinkSequence::TraceState() {
  // Traces only changes of engine state; nothing is done before an engine exists.
  if (!engine_ || engine_->State() == traced_) return;
  if (setup_.trace) setup_.trace->StateChanged(traced_, engine_->State());
  traced_ = engine_->State();
}

void LinkSequence::OnPut(const std::uint8_t* data, std::size_t size) {
  // Only a write frame of a Write session counts: 4 header bytes plus one block, starting with the
  // write command.
  if (Phase() != LinkPhase::Write || size != 4 + kBlockSize || data[0] != kWriteCommand) return;
  // The address is big-endian in bytes 1 and 2: 0x01 0x08 gives 0x108, which with 8-byte blocks is
  // block 33.
  const int address = (data[1] << 8) | data[2];
  // Unaligned addresses and blocks past kWriteSize are ignored, so the copy below stays inside
  // sent_.
  if (address % kBlockSize != 0 || address + kBlockSize > kWriteSize) return;
  std::copy(data + 4, data + 4 + kBlockSize, sent_.begin() + address);
  blockSent_[static_cast<std::size_t>(address / kBlockSize)] = true;
  // Counts every accepted write frame, repeats of one block included, while blockSent_ marks each
  // block once.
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
  // Outside Running the session's own reset to zero at its end would make the bar jump back.
  if (state_ != SequenceState::Running) return;  // a session's own reset at its end
  // Scales each session into a share of one bar: with three phases, phase index 1 and maximum 52,
  // position 10 shows as 62 of 156.
  view_.Progress(static_cast<int>(phase_) * maximum + position, maximum * static_cast<int>(phases_.size()));
}

void LinkSequence::OnMessage(const Status& message) {
  if (setup_.trace) setup_.trace->Message(message);
  if (!Several()) {
    // A single write session settles its outcome here, before the view sees the message.
    if (message.key == "WriteOk") Settle(WriteOutcome::Written, message);
    const bool success = message.key == "ReadOk" || message.key == "WriteOk";
    // A failure is annotated only when a trace file is kept.
    const Status shown = success || setup_.tracePath.empty() ? message : Annotated(message);
    if (!success && direction_ == LinkDirection::Write) Settle(WriteOutcome::Failed, shown);
    view_.Message(shown);
    return;
  }
  const LinkPhase phase = Phase();
  // A session is done only with the success key of its own kind; anything else, including WriteOk
  // from a read phase, is reported as a failure.
  const bool done = (IsReadPhase(phase) && message.key == "ReadOk") ||
                    (phase == LinkPhase::Write && message.key == "WriteOk");
  if (done) {
    // The session's engine commits (a read, into the copy) and would close the
    // dialog after its CloseTime; the next step is posted to run at once instead.
    Post(SequenceState::Posted);
    return;
  }
  Report(Annotated(message));
}

void LinkSequence::OnEnableOk(bool enabled) {
  // While several sessions run, a session's Ok button is held back from the user's view.
  if (!Several()) view_.EnableOk(enabled);
}

void LinkSequence::OnFinish() {
  // A finish after Closed does not change the state; the view always hears it.
  if (Several() && state_ != SequenceState::Closed) Enter(SequenceState::Finished);
  view_.Finish();
}

void LinkSequence::OnOpened() {
  // A session the sequence started itself gets its Ok pressed at once and the view is not told.
  if (state_ == SequenceState::Starting) {
    Enter(SequenceState::Running);
    engine_->Ok();
    return;
  }
  if (Several() && state_ == SequenceState::Opening) Enter(SequenceState::Ready);
  view_.Opened();
}

}  // namespace kx7q
