// The engine's sending, the wait for the line to drain, and the end of a read
// or a write.
#include <algorithm>

#include "core/ImageDefaults.h"
#include "link/LinkEngine.h"
#include "link/LinkPauses.h"

namespace kx7q {

// ---- sending ----------------------------------------------------------------

bool LinkEngine::Send(std::initializer_list<std::uint8_t> bytes) { return Send(bytes.begin(), bytes.size()); }

bool LinkEngine::Send(const std::uint8_t* data, std::size_t size, bool closeOnFailure) {
  if (closed_) return false;
  if (port_.Put(data, size)) return true;
  state_ = LinkState::Idle;
  awaited_ = 0;
  StopTimer(LinkTimer::HeadTime);
  StopTimer(LinkTimer::TryTime);
  FailPort("cannot send to the port");
  if (closeOnFailure) StartTimer(LinkTimer::CloseTime);
  return false;
}

// Discards every byte received so far, those held during a pause included.
bool LinkEngine::FlushPort() {
  std::erase_if(held_, [](const Held& e) { return e.kind == Held::Bytes; });
  const bool in = port_.FlushInput();
  const bool out = port_.FlushOutput();
  return in && out;
}

// A stopped timer does not fire: an expiry held during a pause goes too.
void LinkEngine::StopTimer(LinkTimer t) {
  timers_.Stop(t);
  std::erase_if(held_, [t](const Held& e) { return e.kind == Held::Timer && e.timer == t; });
}

void LinkEngine::SendAck() {
  ackAwaited_ = true;
  awaited_ = 1;
  rxCount_ = 0;
  if (Send({kAck})) DrainThen(AfterDrain::TryTime);
}

// 'E' after a failed identification or challenge: no drain wait.
void LinkEngine::SendEnd() { Send({kEndCommand}); }

void LinkEngine::DrainThen(AfterDrain next) {
  afterDrain_ = next;
  drainSleeps_ = 0;
  if (port_.PendingOutput() == 0)
    AfterDrainDone();
  else
    Pause(Step::Drain, Reading() ? kReadDrainPoll : kWriteDrainPoll);
}

void LinkEngine::AfterDrainDone() {
  switch (afterDrain_) {
    case AfterDrain::HeadTime: StartTimer(LinkTimer::HeadTime); break;
    case AfterDrain::TryTime: StartTimer(LinkTimer::TryTime); break;
    case AfterDrain::FinishRead: FinishRead(); break;
    case AfterDrain::FinishWrite: FinishWrite(); break;
  }
}

void LinkEngine::FinishRead() {
  state_ = LinkState::Idle;
  finishing_ = true;
  SetProgress(kProgressMaximum);
  view_.Message(Status::Fail("ReadOk"));
  if (closed_) return;  // closed while the message was up: nothing is committed
  Commit();
  StartTimer(LinkTimer::CloseTime);
}

void LinkEngine::Commit() {
  TALL& all = ctx_.all;
  std::copy(readData_.begin(), readData_.end(), all.RadioPtr(0));
  ApplyModelInfo(all, ctx_.registry, ctx_.bands, replyModel_, all.Radio(kBandCodeAddress), true);
  ClampImage(all, ctx_.bands);
  all.Modified = true;
  succeeded_ = true;
}

void LinkEngine::FinishWrite() {
  state_ = LinkState::Idle;
  SetProgress(kProgressMaximum);
  view_.Message(Status::Fail("WriteOk"));
  if (closed_) return;
  SetProgress(0);
  view_.EnableOk(true);
}

}  // namespace kx7q
