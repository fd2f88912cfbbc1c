#include "link/LinkSequence.h"

#include <algorithm>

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

const char* StateName(SequenceState state) {
  switch (state) {
    case SequenceState::Idle: return "Idle";
    case SequenceState::Opening: return "Opening";
    case SequenceState::Ready: return "Ready";
    case SequenceState::Starting: return "Starting";
    case SequenceState::Running: return "Running";
    case SequenceState::Posted: return "Posted";
    case SequenceState::Asking: return "Asking";
    case SequenceState::Ending: return "Ending";
    case SequenceState::Completed: return "Completed";
    case SequenceState::Finished: return "Finished";
    case SequenceState::Closed: return "Closed";
  }
  return "?";
}

}  // namespace

bool LinkSequence::Succeeded() const {
  if (direction_ == LinkDirection::Read) return engine_->Succeeded();
  return result_.outcome == WriteOutcome::Verified || result_.outcome == WriteOutcome::Written;
}

bool LinkSequence::Running() const {
  switch (state_) {
    case SequenceState::Starting:
    case SequenceState::Running:
    case SequenceState::Posted:
    case SequenceState::Asking: return true;
    default: return false;
  }
}

void LinkSequence::Enter(SequenceState state) {
  if (state == state_) return;
  Note(std::string("sequence ") + StateName(state_) + " -> " + StateName(state));
  state_ = state;
}

// What follows a succeeded session runs from the event loop, not from inside
// the engine that reported it: CloseTime at 0 ms.
void LinkSequence::Post(SequenceState state) {
  Enter(state);
  timers_.Start(LinkTimer::CloseTime, 0);
}

// Closes the session that ran and opens the next one's port; the session
// starts as soon as the port is open.
void LinkSequence::BeginPhase(std::size_t index) {
  engine_->Close();
  phase_ = index;
  const LinkPhase phase = phases_[index];
  engine_.reset();
  engine_ = MakeEngine(phase);
  traced_ = LinkState::Idle;
  Enter(SequenceState::Starting);
  Note("session " + std::to_string(index + 1) + "/" + std::to_string(phases_.size()) + " " + PhaseName(phase));
  view_.Phase(phase, static_cast<int>(index), static_cast<int>(phases_.size()));
  engine_->Show(portName_);
}

// ---- inputs -------------------------------------------------------------------

void LinkSequence::Show(const std::string& portName) {
  if (state_ != SequenceState::Idle) return;
  portName_ = portName;
  Note("session 1/" + std::to_string(phases_.size()) + " " + PhaseName(phases_.front()) + " on " + portName);
  if (Several()) Enter(SequenceState::Opening);
  view_.Phase(phases_.front(), 0, static_cast<int>(phases_.size()));
  engine_->Show(portName);
  TraceState();
}

void LinkSequence::Ok() {
  if (state_ == SequenceState::Closed) return;
  if (!Several()) {
    engine_->Ok();
    TraceState();
    return;
  }
  // Opening: the port is not open (yet); any other state: a run is under way or over.
  if (state_ != SequenceState::Ready && state_ != SequenceState::Completed) return;
  result_ = {};
  blocksSent_ = 0;
  blockSent_.fill(false);
  view_.EnableOk(false);
  view_.Progress(0, kProgressMaximum * static_cast<int>(phases_.size()));
  if (state_ == SequenceState::Ready) {
    Enter(SequenceState::Running);
    engine_->Ok();
    TraceState();
  } else {
    BeginPhase(0);  // after a completed run: the port is opened anew
  }
}

void LinkSequence::Cancel() {
  if (state_ == SequenceState::Closed) return;
  if (!Several() || !Running()) {
    Close();
    return;
  }
  const LinkPhase phase = Phase();
  const bool written = state_ == SequenceState::Posted;  // a session has just completed
  Close();  // the line stops before the user reads anything
  Status message;
  if (phase == LinkPhase::Backup || (phase == LinkPhase::Write && blocksSent_ == 0))
    message = Status::Fail("CancelledUnchanged");
  else if (phase == LinkPhase::Write && !written)
    message = Status::Fail("WriteCancelled", Closing());
  else
    message = Status::Fail("VerifyCancelled", Closing());
  Settle(WriteOutcome::Cancelled, message);
  if (setup_.trace) setup_.trace->Message(message);
  view_.Message(message);
}

void LinkSequence::Close() {
  if (state_ == SequenceState::Closed) return;
  Enter(SequenceState::Closed);
  Note("closed");
  engine_->Close();
  timers_.Stop(LinkTimer::CloseTime);
}

void LinkSequence::BytesReceived(const std::uint8_t* data, std::size_t size) {
  if (state_ == SequenceState::Closed) return;
  if (setup_.trace) setup_.trace->Received(data, size);
  engine_->BytesReceived(data, size);
  TraceState();
}

void LinkSequence::TimerExpired(LinkTimer timer) {
  if (state_ == SequenceState::Closed) return;
  if (setup_.trace) setup_.trace->TimerExpired(timer);
  if (timer == LinkTimer::CloseTime && state_ == SequenceState::Posted) {
    timers_.Stop(timer);
    AfterSession();
    return;
  }
  if (timer == LinkTimer::CloseTime && state_ == SequenceState::Ending) {
    timers_.Stop(timer);
    engine_->Close();
    Enter(SequenceState::Finished);
    view_.Finish();
    return;
  }
  engine_->TimerExpired(timer);
  TraceState();
}

void LinkSequence::LineError() {
  if (state_ == SequenceState::Closed) return;
  if (setup_.trace) setup_.trace->LineError();
  engine_->LineError();
  TraceState();
}

void LinkSequence::PortLost(const std::string& reason) {
  if (state_ == SequenceState::Closed) return;
  if (setup_.trace) setup_.trace->PortLost(reason);
  engine_->PortLost(reason);
  TraceState();
}

// ---- from one session to the next ---------------------------------------------

// A session has succeeded and its engine has finished with it.
void LinkSequence::AfterSession() {
  const LinkPhase done = Phase();
  engine_->Close();
  if (done == LinkPhase::Backup) {
    AfterBackup();
  } else if (done == LinkPhase::Verify) {
    CompareAndConclude();
  } else if (phase_ + 1 < phases_.size()) {
    BeginPhase(phase_ + 1);
  } else {
    Conclude();
  }
}

// Nothing is written unless the radio's memory is kept, the radio is of the
// code plug's band (or the user lets it change) and the fleet's hook agrees.
void LinkSequence::AfterBackup() {
  if (const Status kept = KeepBackup(); !kept) {
    Report(Status::Fail("BackupFailed", Join({Text(kept.key), Why(kept)})));
    return;
  }
  const Status band = CheckBand();
  if (state_ == SequenceState::Closed) return;  // cancelled while the question was up
  if (!band) {
    Report(band, WriteOutcome::RefusedBand);
    return;
  }
  if (setup_.beforeWrite) {
    if (const Status adjusted = setup_.beforeWrite(backup_, ctx_.all); !adjusted) {
      Report(Status::Fail(adjusted.key, Join({Why(adjusted), Closing()})));
      return;
    }
  }
  BeginPhase(phase_ + 1);
}

// A failure ends the transfer: the message, then the end after CloseTime.
void LinkSequence::Report(const Status& message, WriteOutcome outcome) {
  Settle(outcome, message);
  if (state_ != SequenceState::Closed) Enter(SequenceState::Ending);
  if (setup_.trace) setup_.trace->Message(message);
  view_.Message(message);
  if (state_ != SequenceState::Closed) timers_.Start(LinkTimer::CloseTime, kCloseDelay);
}

// Every session succeeded. Like a plain write, the dialog stays for the next radio.
void LinkSequence::Conclude() {
  const int maximum = kProgressMaximum * static_cast<int>(phases_.size());
  view_.Progress(maximum, maximum);
  const bool verified = phases_.back() == LinkPhase::Verify;
  const Status message = Status::Fail(verified ? "WriteVerified" : "WriteOk", Closing());
  Settle(verified ? WriteOutcome::Verified : WriteOutcome::Written, message);
  Enter(SequenceState::Completed);
  if (setup_.trace) setup_.trace->Message(message);
  view_.Message(message);
  if (state_ == SequenceState::Closed) return;
  view_.Progress(0, maximum);
  view_.EnableOk(true);
}

}  // namespace kx7q
