/*
 * Formats the trace. Every line goes through Line, which stamps it with the seconds and
 * milliseconds since construction, writes it and flushes it. Line also passes the stamped text to
 * the steps callback, except for timer lines and flushes that worked. Bytes are shown as hex after
 * TX or RX, followed by a description in parentheses when FrameWords recognises the whole piece as
 * one frame.
 */
#include "link/LinkTrace.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "link/Handshake.h"
#include "link/LinkEngine.h"

namespace kx7q {
namespace {

long long SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Hex2(std::uint8_t b) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", b);
  return text;
}

std::string Address(const std::uint8_t* frame) {
  char text[8];
  // The address is bytes 1 and 2, high byte first: 0x01, 0x2A prints as 0x12A, and 0x00, 0x20 as
  // 0x020.
  std::snprintf(text, sizeof text, "0x%03X", (frame[1] << 8) | frame[2]);
  return text;
}

// What a piece on the line is, in words; empty when it is none of the frames
// (a reply that came in pieces, say).
std::string FrameWords(bool sent, const std::uint8_t* d, std::size_t n) {
  if (n == 1 && d[0] == kAck) return "ACK";
  // A block frame is the write command, two address bytes, the length byte and kBlockSize data
  // bytes. The same shape is recognised in both directions.
  const bool block = n == 4 + kBlockSize && d[0] == kWriteCommand && d[3] == kBlockSize;
  if (sent) {
    // Only the first seven bytes are compared; byte 7 is printed as the key.
    if (n == kWakeUpSize && std::memcmp(d, kWakeUp, 7) == 0) return "wake-up, key " + Hex2(d[7]);
    if (n == 1 && d[0] == kIdentRequest) return "identification request";
    if (n == 1 && d[0] == kEndCommand) return "end";
    if (n == 4 && d[0] == kReadCommand && d[3] == kBlockSize) return "read block " + Address(d);
    if (block) return "write block " + Address(d);
    // Any sent piece of the challenge's length that matched nothing above is called a challenge,
    // whatever its bytes.
    if (n == kChallengeSize) return "challenge";
    return {};
  }
  // The four characters from kIdentModelIndex are shown as the model.
  if (n == kIdentSize && d[0] == 'P')
    return "identification, model " + std::string(reinterpret_cast<const char*>(d) + kIdentModelIndex, 4);
  if (block) return "block " + Address(d);
  return {};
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

void LinkTrace::Line(std::string_view text, bool step) {
  const long long ms = nowMs_() - start_;
  char stamp[32];
  // 12345 ms prints as 12.345, with the seconds right-aligned in eight places.
  std::snprintf(stamp, sizeof stamp, "%8lld.%03lld ", ms / 1000, ms % 1000);
  out_ << stamp << text << '\n';
  out_.flush();  // a trace is read after a crash or a pulled cable too
  if (step && steps_) steps_(stamp + std::string(text));
}

void LinkTrace::Bytes(const char* direction, const std::uint8_t* data, std::size_t size) {
  std::string text = direction;
  static const char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < size; ++i) {
    text += ' ';
    text += kHex[data[i] >> 4];
    text += kHex[data[i] & 0x0F];
  }
  // The direction's first letter chooses the frame set: 'T' means sent.
  const std::string words = FrameWords(direction[0] == 'T', data, size);
  if (!words.empty()) text += "  (" + words + ")";
  Line(text);
}

void LinkTrace::Note(std::string_view text) { Line(text); }
void LinkTrace::Sent(const std::uint8_t* data, std::size_t size) { Bytes("TX", data, size); }
void LinkTrace::Received(const std::uint8_t* data, std::size_t size) { Bytes("RX", data, size); }

void LinkTrace::TimerStarted(LinkTimer timer, int milliseconds) {
  Line(std::string("timer ") + TimerName(timer) + " start " + std::to_string(milliseconds), false);
}
void LinkTrace::TimerStopped(LinkTimer timer) { Line(std::string("timer ") + TimerName(timer) + " stop", false); }
void LinkTrace::TimerExpired(LinkTimer timer) { Line(std::string("timer ") + TimerName(timer) + " expired", false); }
void LinkTrace::LineError() { Line("line error"); }
void LinkTrace::PortLost(const std::string& reason) { Line("port lost: " + reason); }

void LinkTrace::PortOpened(const std::string& port, const Status& result) {
  // A failed open shows its key where a good one shows ok, then the reason, the quoted args and
  // the detail. A good open's detail is put in parentheses.
  std::string text = "port open " + port + ": " + (result ? "ok" : result.key);
  if (!result.reason.empty()) text += " " + result.reason;
  for (const std::string& arg : result.args) text += " \"" + arg + "\"";
  if (!result.detail.empty()) text += result ? " (" + result.detail + ")" : " " + result.detail;
  Line(text);
}
void LinkTrace::PortClosed() { Line("port close"); }
void LinkTrace::Flushed(bool input, bool ok) {
  Line(std::string("flush ") + (input ? "input" : "output") + (ok ? "" : " failed"), ok);
}

void LinkTrace::StateChanged(LinkState from, LinkState to) {
  Line(std::string("state ") + StateName(from) + " -> " + StateName(to));
}

void LinkTrace::Message(const Status& message) {
  std::string text = "message " + message.key;
  if (!message.detail.empty()) text += ": " + message.detail;
  // Newlines in the detail become spaces, so one message stays one trace line.
  for (char& c : text)
    if (c == '\n') c = ' ';
  Line(text);
}

bool LinkTrace::Written() {
  // Flushing first lets a failed buffered write show in the stream's state before it is checked.
  out_.flush();
  return !out_.fail();
}

}  // namespace kx7q
