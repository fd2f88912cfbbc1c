#include "link/LinkTrace.h"

#include <chrono>
#include <cstdio>

#include "link/LinkEngine.h"

namespace kx7q {
namespace {

long long SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* TimerName(LinkTimer timer) {
  switch (timer) {
    case LinkTimer::HeadTime: return "HeadTime";
    case LinkTimer::TryTime: return "TryTime";
    case LinkTimer::ReTime: return "ReTime";
    case LinkTimer::CloseTime: return "CloseTime";
    case LinkTimer::Step: return "Step";
  }
  return "?";
}

const char* StateName(LinkState state) {
  switch (state) {
    case LinkState::Idle: return "Idle";
    case LinkState::WaitAck: return "WaitAck";
    case LinkState::WaitIdent: return "WaitIdent";
    case LinkState::WaitChallenge: return "WaitChallenge";
    case LinkState::Blocks: return "Blocks";
  }
  return "?";
}

LinkTrace::LinkTrace(std::ostream& out, std::function<long long()> nowMs)
    : out_(out), nowMs_(nowMs ? std::move(nowMs) : SteadyMs), start_(nowMs_()) {}

void LinkTrace::Line(std::string_view text) {
  const long long ms = nowMs_() - start_;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%8lld.%03lld ", ms / 1000, ms % 1000);
  out_ << stamp << text << '\n';
  out_.flush();  // a trace is read after a crash or a pulled cable too
}

void LinkTrace::Bytes(const char* direction, const std::uint8_t* data, std::size_t size) {
  std::string text = direction;
  static const char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < size; ++i) {
    text += ' ';
    text += kHex[data[i] >> 4];
    text += kHex[data[i] & 0x0F];
  }
  Line(text);
}

void LinkTrace::Note(std::string_view text) { Line(text); }
void LinkTrace::Sent(const std::uint8_t* data, std::size_t size) { Bytes("TX", data, size); }
void LinkTrace::Received(const std::uint8_t* data, std::size_t size) { Bytes("RX", data, size); }

void LinkTrace::TimerStarted(LinkTimer timer, int milliseconds) {
  Line(std::string("timer ") + TimerName(timer) + " start " + std::to_string(milliseconds));
}
void LinkTrace::TimerStopped(LinkTimer timer) { Line(std::string("timer ") + TimerName(timer) + " stop"); }
void LinkTrace::TimerExpired(LinkTimer timer) { Line(std::string("timer ") + TimerName(timer) + " expired"); }
void LinkTrace::LineError() { Line("line error"); }
void LinkTrace::PortLost(const std::string& reason) { Line("port lost: " + reason); }

void LinkTrace::PortOpened(const std::string& portName, const Status& result) {
  Line("port open " + portName + ": " + (result ? std::string("ok") : result.key + " " + result.detail));
}
void LinkTrace::PortClosed() { Line("port close"); }
void LinkTrace::Flushed(bool input, bool ok) {
  Line(std::string("flush ") + (input ? "input" : "output") + (ok ? "" : " failed"));
}

void LinkTrace::StateChanged(LinkState from, LinkState to) {
  Line(std::string("state ") + StateName(from) + " -> " + StateName(to));
}

void LinkTrace::Message(const Status& message) {
  std::string text = "message " + message.key;
  if (!message.detail.empty()) text += ": " + message.detail;
  for (char& c : text)
    if (c == '\n') c = ' ';
  Line(text);
}

bool LinkTrace::Written() {
  out_.flush();
  return !out_.fail();
}

}  // namespace kx7q
