/*
 * Drives a PtyRadio from the Qt event loop. Start opens the pseudo-terminal and watches its master
 * side for input. Every wake-up, whether from input or from the single-shot timer, ends in Serve:
 * Serve lets the radio write what is due and re-arms the timer for the radio's next scheduled
 * step.
 */
#include "link/qt/VirtualRadioHost.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

namespace kx7q {

VirtualRadioHost::VirtualRadioHost(const RadioMemory& memory, const RadioFaults& faults, bool pace, QObject* parent)
    : VirtualRadioHost(VirtualFleet(memory, faults), pace, parent) {}

VirtualRadioHost::VirtualRadioHost(VirtualFleet fleet, bool pace, QObject* parent)
    : QObject(parent), radio_(std::move(fleet), pace) {
  due_ = new QTimer(this);
  due_->setSingleShot(true);
  due_->setTimerType(Qt::PreciseTimer);  // the paced line's bytes are about a millisecond apart
  connect(due_, &QTimer::timeout, this, &VirtualRadioHost::Serve);
  radio_.onSessionEnd = [this](int served, int written) { emit sessionEnded(served, written); };
}

VirtualRadioHost::~VirtualRadioHost() = default;

Status VirtualRadioHost::Start() {
  // Start can run again: the old notifier goes first, so after a failed Open no notifier is left
  // watching.
  delete notifier_;
  notifier_ = nullptr;
  const Status opened = radio_.Open();
  if (!opened) return opened;
  notifier_ = new QSocketNotifier(radio_.MasterFd(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    radio_.Readable(MonotonicNanos());
    Serve();
  });
  return Status::Ok();
}

// Writes what is due and sets the timer for the next step.
void VirtualRadioHost::Serve() {
  radio_.Due(MonotonicNanos());
  if (const std::optional<long long> next = radio_.NextDue()) {
    const long long wait = std::max(0LL, *next - MonotonicNanos());
    // The wait is rounded up to whole milliseconds so the timer never fires before the step is
    // due; 1,500,000 ns waits 2 ms, and a deadline already past gives 0.
    due_->start(static_cast<int>((wait + 999999) / 1000000));
  }
}

}  // namespace kx7q
