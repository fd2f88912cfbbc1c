/*
 * Polls the cable for a radio. Ask opens the port if needed, flushes input, sends the wake-up
 * frame ending in a key byte and starts HeadTime. BytesReceived takes the ACK, requests the
 * identification, collects it into ident_ and ends with 'E'. Each ending stops HeadTime, returns
 * to Idle and reports an Outcome through done_.
 */
#include "link/FleetPoll.h"

#include <algorithm>
#include <random>

#include "link/PortNames.h"

namespace kx7q {

FleetPoll::FleetPoll(LinkPort& port, LinkTimers& timers, std::function<int()> random04, DoneFn done)
    : port_(port), timers_(timers), random04_(std::move(random04)), done_(std::move(done)) {}

void FleetPoll::Ask(const std::string& portName) {
  if (!open_) {
    const Status opened = port_.Open(portName);
    if (!opened) {
      End(Outcome::PortFailed, opened);
      return;
    }
    open_ = true;
  }
  port_.FlushInput();
  int random = 0;
  if (random04_) {
    random = random04_();
  } else {
    // Seeded once; modulo 5 gives 0 to 4, the same range random04_ is expected to give.
    static std::minstd_rand draw{std::random_device{}()};
    random = static_cast<int>(draw() % 5);
  }
  std::array<std::uint8_t, kWakeUpSize> wakeUp{};
  std::copy_n(kWakeUp, kWakeUpSize - 1, wakeUp.begin());
  // A port name without a number keys the byte with 0.
  wakeUp[kWakeUpSize - 1] = KeyByteFor(PortNumberOf(portName).value_or(0), random);
  stage_ = Stage::WaitAck;
  // Cleared on each question so bytes from an earlier answer never count.
  ackBytes_ = 0;
  identCount_ = 0;
  if (!port_.Put(wakeUp.data(), wakeUp.size())) {
    End(Outcome::PortFailed, Status::Fail("PortError", portName));
    return;
  }
  timers_.Start(LinkTimer::HeadTime, kPollReplyTime);
}

void FleetPoll::BytesReceived(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size && stage_ != Stage::Idle; ++i) {
    if (stage_ == Stage::WaitAck) {
      // As in a session: the ACK may follow one stray byte.
      if (data[i] != kAck) {
        // One stray byte is passed over; the second non-ACK byte ends the question as Silent.
        if (++ackBytes_ >= 2) End(Outcome::Silent);
        continue;
      }
      timers_.Stop(LinkTimer::HeadTime);
      stage_ = Stage::WaitIdent;
      const std::uint8_t request = kIdentRequest;
      port_.Put(&request, 1);
      timers_.Start(LinkTimer::HeadTime, kPollReplyTime);
      continue;
    }
    ident_[static_cast<std::size_t>(identCount_++)] = data[i];
    if (identCount_ == kIdentSize) {
      const std::uint8_t end = kEndCommand;
      port_.Put(&end, 1);
      End(Outcome::Answered);
    }
  }
}

void FleetPoll::HeadTimeExpired() {
  if (stage_ == Stage::Idle) return;
  Abandon();
  if (done_) done_(Outcome::Silent, Status::Ok());
}

void FleetPoll::Abandon() {
  timers_.Stop(LinkTimer::HeadTime);
  // 'E' is sent only after the ACK, when the radio has begun a session.
  if (stage_ == Stage::WaitIdent && open_) {
    const std::uint8_t end = kEndCommand;
    port_.Put(&end, 1);
  }
  stage_ = Stage::Idle;
}

void FleetPoll::PortLost(const std::string& reason) {
  open_ = false;
  stage_ = Stage::Idle;
  timers_.Stop(LinkTimer::HeadTime);
  if (done_) done_(Outcome::PortFailed, Status::Fail("PortError", reason));
}

void FleetPoll::Release() {
  Abandon();
  if (open_) port_.Close();
  open_ = false;
}

void FleetPoll::End(Outcome outcome, const Status& why) {
  timers_.Stop(LinkTimer::HeadTime);
  stage_ = Stage::Idle;
  // stage_ is already Idle here, so Release's Abandon sends no 'E' before closing.
  if (outcome == Outcome::PortFailed) Release();
  if (done_) done_(outcome, why);
}

}  // namespace kx7q
