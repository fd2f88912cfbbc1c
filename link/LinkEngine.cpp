/*
 * Holds the engine's inputs, the opening and start of a transfer, its timer and line-error
 * handling and the failure helpers. Every input returns at once after Close. Any event that
 * arrives while a protocol pause runs, or while earlier events still wait in held_, is queued
 * there rather than handled, so events keep their order. Show pauses and then opens the port; Ok
 * leads through Start and StartFlush to StartSend, which sends the wake-up frame and waits for an
 * ACK under HeadTime. Fail sets errorShown_, which later keeps the timer handlers and FailPort
 * quiet.
 */
#include "link/LinkEngine.h"

#include <algorithm>
#include <random>

#include "core/ImageDefaults.h"
#include "link/LinkPauses.h"
#include "link/PortNames.h"

namespace kx7q {
namespace {

// The intervals used by StartTimer. Step has no fixed interval here, so it yields 0.
int IntervalOf(LinkTimer timer) {
  switch (timer) {
    case LinkTimer::HeadTime: return 500;
    case LinkTimer::TryTime: return 450;
    case LinkTimer::ReTime: return 500;
    case LinkTimer::CloseTime: return 300;
    case LinkTimer::Step: break;
  }
  return 0;
}

// Draws a value from 0 to 4 inclusive. The generator is seeded once from std::random_device on the
// first call and is then shared by every engine.
int RandomDraw04() {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, 4)(generator);
}

}  // namespace

LinkEngine::LinkEngine(LinkDirection direction, LinkContext context, LinkPort& port, LinkTimers& timers,
                       LinkView& view)
    : direction_(direction), ctx_(std::move(context)), port_(port), timers_(timers), view_(view) {
  // An empty random04 or now in the context is replaced by its default, so later calls need not
  // test for it.
  if (!ctx_.random04) ctx_.random04 = RandomDraw04;
  if (!ctx_.now) ctx_.now = LocalNowText;
}

// ---- inputs -----------------------------------------------------------------

void LinkEngine::Show(const std::string& portName) {
  if (closed_) return;
  portName_ = portName;
  succeeded_ = false;
  restartAllowed_ = true;
  SetProgress(0);
  // A read closes the port before the open step, so that step starts from a closed port.
  if (Reading()) port_.Close();
  Pause(Step::Open, kOpenPause);
}

void LinkEngine::Ok() {
  // Ok is ignored during a pause, after a failed open (portOpen_ stays false), once CloseTime has
  // begun (closing_) and while a completed read's final message is up.
  if (closed_ || closing_ || !portOpen_ || Paused() || finishing_) return;
  if (!Reading()) WriteModelIdent(ctx_.all, ctx_.bands);
  Start();
}

void LinkEngine::Close() {
  if (closed_) return;
  closed_ = true;
  // Step is stopped too, so no pending pause or drain resumes after Close.
  for (int t = 0; t < kLinkTimerCount; ++t) timers_.Stop(static_cast<LinkTimer>(t));
  step_ = Step::None;
  held_.clear();
  // A radio inside a session (it has answered the wake-up) is let go as the
  // protocol ends one, with 'E', rather than left to its own time-out.
  const bool inSession =
      state_ == LinkState::WaitIdent || state_ == LinkState::WaitChallenge || state_ == LinkState::Blocks;
  state_ = LinkState::Idle;
  awaited_ = 0;
  // inSession was read before state_ went back to Idle, so the 'E' decision uses the state Close
  // found.
  if (inSession) port_.Put(&kEndCommand, 1);
  port_.Close();
}

void LinkEngine::BytesReceived(const std::uint8_t* data, std::size_t size) {
  if (closed_ || size == 0) return;
  // The bytes are copied because a held event must outlive the caller's buffer.
  std::vector<std::uint8_t> bytes(data, data + size);
  // MustHold is also true while older events still wait, so a new event never overtakes a held
  // one.
  if (MustHold())
    Hold({Held::Bytes, std::move(bytes), LinkTimer::Step, {}});
  else
    Receive(bytes);
}

void LinkEngine::TimerExpired(LinkTimer timer) {
  if (closed_) return;
  // Timers are one-shot, and starting a running one keeps its old schedule. Stopping it first lets
  // a handler restart it with a full interval.
  timers_.Stop(timer);
  // A Step expiry is never held, because it is the end of the pause itself.
  if (timer == LinkTimer::Step) {
    RunStep();
    return;
  }
  if (MustHold())
    Hold({Held::Timer, {}, timer, {}});
  else
    OnTimer(timer);
}

void LinkEngine::LineError() {
  if (closed_) return;
  if (MustHold())
    Hold({Held::Line, {}, LinkTimer::Step, {}});
  else
    OnLineError();
}

void LinkEngine::PortLost(const std::string& reason) {
  if (closed_) return;
  if (MustHold())
    Hold({Held::Lost, {}, LinkTimer::Step, reason});
  else
    OnPortLost(reason);
}

// ---- opening and starting -----------------------------------------------------

void LinkEngine::OpenPort() {
  state_ = LinkState::Idle;
  Status opened = port_.Open(portName_);
  if (opened && Reading()) {
    // Only a read flushes both directions after opening; a failed flush counts as a failed open.
    if (!port_.FlushInput() || !port_.FlushOutput()) opened = Status::Because("PortError", "WhyNoFlush");
  }
  // On failure portOpen_ stays false, so Ok stays ignored, and the dialog closes after CloseTime
  // (300 ms).
  if (!opened) {
    view_.EnableOk(false);
    FailPort(opened);
    StartTimer(LinkTimer::CloseTime);
    return;
  }
  portOpen_ = true;
  view_.Opened();
}

void LinkEngine::Start() {
  // A read resets its outcome and disables Ok here; a write does this in StartFlush after the
  // flush.
  if (Reading()) {
    succeeded_ = false;
    state_ = LinkState::Idle;
    errorShown_ = false;
    SetProgress(0);
    view_.EnableOk(false);
  }
  Pause(Step::StartFlush, kStartPause);
}

void LinkEngine::StartFlush() {
  if (!Reading()) {
    state_ = LinkState::Idle;
    errorShown_ = false;
    SetProgress(0);
  }
  rxCount_ = 0;
  // A failed flush shows PortError but starts no CloseTime, so the dialog stays open.
  if (!FlushPort()) {
    FailPort(Status::Because("PortError", "WhyNoFlush"));
    return;
  }
  if (!Reading()) view_.EnableOk(false);
  rxCount_ = 0;
  Pause(Step::StartSend, kFlushPause);
}

void LinkEngine::StartSend() {
  // HeadTime is started before the send; if the send fails, Send stops it again.
  StartTimer(LinkTimer::HeadTime);
  // The key byte comes from KeyByteFor, given the port's number (0 when the name yields none) and
  // a draw from random04.
  key_ = KeyByteFor(PortNumberOf(portName_).value_or(0), ctx_.random04());
  state_ = LinkState::WaitAck;
  awaited_ = 1;
  rxCount_ = 0;
  std::uint8_t frame[kWakeUpSize];
  std::copy(kWakeUp, kWakeUp + 7, frame);
  frame[7] = key_;
  Send(frame, sizeof frame, /*closeOnFailure=*/false);  // the dialog stays open
}

// ---- timers and line events -------------------------------------------------

void LinkEngine::OnTimer(LinkTimer timer) {
  switch (timer) {
    case LinkTimer::HeadTime:
      // No handshake reply came in time. The time-out message waits 2.5 s and is skipped when a
      // failure is already shown.
      state_ = LinkState::Idle;
      if (!errorShown_) Pause(Step::TimeOutMessage, kTimeOutMessagePause);
      break;
    case LinkTimer::TryTime:
      state_ = LinkState::Idle;
      if (!errorShown_) {
        if (!Reading()) view_.EnableOk(true);
        Fail("ComError", "WhyNoAnswer", {PortLabel(portName_, port_.Device())});
        StartTimer(LinkTimer::CloseTime);
      }
      break;
    case LinkTimer::ReTime:
      // The single automatic restart after a line error: the read starts over from the wake-up.
      restarting_ = false;
      view_.EnableOk(true);
      Start();
      break;
    case LinkTimer::CloseTime:
      view_.Finish();
      break;
    case LinkTimer::Step: break;
  }
}

void LinkEngine::OnLineError() {
  if (finishing_ || succeeded_) return;  // the read is complete; the dialog is closing
  state_ = LinkState::Idle;
  // A write shows ComError once; timers still running then expire silently because errorShown_ is
  // set.
  if (!Reading()) {
    if (!errorShown_) Fail("ComError", "WhyLineError");
    return;
  }
  FlushPort();
  // Only the first line error after Show restarts the read, since only Show sets restartAllowed_
  // again. A second error leaves it to TryTime to end the run with ComError after 450 ms.
  if (restartAllowed_) {
    errorShown_ = true;  // timers still running expire silently
    restartAllowed_ = false;
    restarting_ = true;
    StartTimer(LinkTimer::ReTime);
  } else {
    StartTimer(LinkTimer::TryTime);
  }
}

void LinkEngine::OnPortLost(const std::string& reason) {
  if (finishing_ || succeeded_) return;  // the read is complete; the dialog is closing
  state_ = LinkState::Idle;
  awaited_ = 0;
  // The reply timers are stopped so that no ComError follows the PortLost message.
  StopTimer(LinkTimer::HeadTime);
  StopTimer(LinkTimer::TryTime);
  StopTimer(LinkTimer::ReTime);
  // While a restart is pending nothing has been shown yet: the lost device is.
  if (restarting_) errorShown_ = false;
  restarting_ = false;
  if (!errorShown_) FailPortBecause(reason);
  StartTimer(LinkTimer::CloseTime);
}

// ---- helpers ----------------------------------------------------------------

void LinkEngine::SetProgress(int position) {
  // Clamped to 0..46, so the one-per-block increments of a 54-block read stop at 46.
  progress_ = std::clamp(position, 0, kProgressMaximum);
  if (!closed_) view_.Progress(progress_, kProgressMaximum);
}

void LinkEngine::Fail(Status failure) {
  // Fail itself always shows its message; it is FailPort and the timer handlers that skip when
  // errorShown_ is set.
  errorShown_ = true;
  view_.Message(std::move(failure));
}

void LinkEngine::Fail(const std::string& key, const std::string& reason, std::vector<std::string> args) {
  Fail(Status::Because(key, reason, std::move(args)));
}

void LinkEngine::FailPort(Status failure) {
  if (errorShown_) return;
  Fail(std::move(failure));
}

// Not "Cannot Open Communication Port": the port was open, and went.
void LinkEngine::FailPortBecause(const std::string& systemWords) {
  FailPort(Status::Fail("PortLost", systemWords));
}

// A timer started anew runs its full interval: an expiry of its previous run
// that is still held goes.
void LinkEngine::StartTimer(LinkTimer t) {
  if (closed_) return;
  // Starting CloseTime marks the dialog as closing, and from then on Ok is ignored.
  if (t == LinkTimer::CloseTime) closing_ = true;
  std::erase_if(held_, [t](const Held& e) { return e.kind == Held::Timer && e.timer == t; });
  timers_.Start(t, IntervalOf(t));
}

}  // namespace kx7q
