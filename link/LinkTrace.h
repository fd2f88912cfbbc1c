#pragma once
// A text trace of the line for support: every byte sent and received in hex,
// every timer, line error, lost device and state change of the protocol, the
// messages and the outcome, one line each, stamped with the milliseconds since
// the trace began:
//
//       0.000 session 1/3 backup
//       0.050 port open COM3: ok
//       0.550 TX 50 52 4F 47 52 41 4D 63  (wake-up, key 63)
//       0.550 timer HeadTime start 500
//       0.562 RX 06  (ACK)
//       0.562 state WaitAck -> WaitIdent
//
// The link sequence feeds it; it only formats and writes. The session's steps
// (every line but the timers' and the flushes that worked) can also go
// elsewhere, for kx7q-cli --verbose.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/Status.h"
#include "link/LinkIo.h"

namespace kx7q {

enum class LinkState;

class LinkTrace {
 public:
  // nowMs: a monotonic clock in milliseconds; empty: the steady clock.
  explicit LinkTrace(std::ostream& out, std::function<long long()> nowMs = {});

  // Each step's line (with its time) also to steps.
  void StepsTo(std::function<void(const std::string& line)> steps) { steps_ = std::move(steps); }

  void Note(std::string_view text);  // any line of its own
  void Sent(const std::uint8_t* data, std::size_t size);
  void Received(const std::uint8_t* data, std::size_t size);
  void TimerStarted(LinkTimer timer, int milliseconds);
  void TimerStopped(LinkTimer timer);
  void TimerExpired(LinkTimer timer);
  void LineError();
  void PortLost(const std::string& reason);
  // port: the port and its device, "COM7 (/dev/pts/3)".
  void PortOpened(const std::string& port, const Status& result);
  void PortClosed();
  void Flushed(bool input, bool ok);
  void StateChanged(LinkState from, LinkState to);
  void Message(const Status& message);
  // Everything so far has reached the file (flushed now); false after a
  // failed write, such as a full disk.
  bool Written();

 private:
  void Line(std::string_view text, bool step = true);
  void Bytes(const char* direction, const std::uint8_t* data, std::size_t size);

  std::ostream& out_;
  std::function<void(const std::string&)> steps_;
  std::function<long long()> nowMs_;
  long long start_ = 0;
};

const char* TimerName(LinkTimer timer);
const char* StateName(LinkState state);

}  // namespace kx7q
