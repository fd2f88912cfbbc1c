// The engine's timed steps, and the events held while a step is pending.
#include "link/LinkEngine.h"
#include "link/PortNames.h"
#include "link/LinkPauses.h"

namespace kx7q {

// ---- timed steps and held events -------------------------------------------

void LinkEngine::Pause(Step step, int milliseconds) {
  // The new step replaces any pending one, and stopping the Step timer first discards the old
  // countdown.
  step_ = step;
  timers_.Stop(LinkTimer::Step);
  timers_.Start(LinkTimer::Step, milliseconds);
}

void LinkEngine::RunStep() {
  const Step step = step_;
  // Cleared before running, so a step that calls Pause again, as Drain does, keeps its new step.
  step_ = Step::None;
  switch (step) {
    case Step::None: return;
    case Step::Open: OpenPort(); break;
    case Step::StartFlush: StartFlush(); break;
    case Step::StartSend: StartSend(); break;
    case Step::IdentRequest:
      if (Send({kIdentRequest})) DrainThen(AfterDrain::HeadTime);
      break;
    case Step::Drain:
      ++drainSleeps_;
      // Drain finishes when the output queue is empty or when the polls exceed the direction's
      // limit, so a port that never empties still moves on.
      if (port_.PendingOutput() == 0 || drainSleeps_ > (Reading() ? kReadDrainSleeps : kWriteDrainSleeps))
        AfterDrainDone();
      else
        Pause(Step::Drain, Reading() ? kReadDrainPoll : kWriteDrainPoll);
      break;
    case Step::TimeOutMessage:
      if (!errorShown_) {
        Fail("ComError", "WhyNoAnswer", {PortLabel(portName_, port_.Device())});
        StartTimer(LinkTimer::CloseTime);
      }
      break;
  }
  ReleaseHeld();
}

void LinkEngine::Hold(Held event) { held_.push_back(std::move(event)); }

void LinkEngine::ReleaseHeld() {
  // Held events replay in arrival order and stop once the engine closes or pauses again, which
  // leaves the rest queued for the next step.
  while (!closed_ && !Paused() && !held_.empty()) {
    Held event = std::move(held_.front());
    held_.pop_front();
    Dispatch(event);
  }
}

void LinkEngine::Dispatch(const Held& event) {
  switch (event.kind) {
    case Held::Bytes: Receive(event.bytes); break;
    case Held::Line: OnLineError(); break;
    case Held::Timer: OnTimer(event.timer); break;
    case Held::Lost: OnPortLost(event.reason); break;
  }
}

}  // namespace kx7q
