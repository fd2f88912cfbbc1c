#include "link/PtyRadio.h"

#include <fcntl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kx7q {
namespace {

constexpr long long kMs = 1000000LL;
constexpr long long kByteNanos = 11LL * 1000000000LL / 9600LL;  // 11 bits at 9600 baud
constexpr long long kPiecePause = 20 * kMs;  // between the pieces of one answer
constexpr long long kRetry = 2 * kMs;        // the terminal's buffer was full
// The terminal driver takes a break marker in before the client's marking
// of line errors may come back.
constexpr long long kBreakSettle = 30 * kMs;

}  // namespace

long long MonotonicNanos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

PtyRadio::PtyRadio(const RadioMemory& memory, RadioFaults faults, bool pace)
    : fleet_(memory, std::move(faults)), pace_(pace) {}

PtyRadio::PtyRadio(VirtualFleet fleet, bool pace) : fleet_(std::move(fleet)), pace_(pace) {}

PtyRadio::~PtyRadio() { Close(); }

void PtyRadio::Close() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
  slave_ = master_ = -1;
}

Status PtyRadio::Open() {
  Close();
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
    const std::string reason = std::strerror(errno);
    Close();
    return Status::Fail("PortError", "cannot make a pseudo-terminal: " + reason);
  }
  const char* name = ::ptsname(master_);
  path_ = name != nullptr ? name : "";
  // Raw mode from the start, so nothing is echoed before a client sets the line up.
  slave_ = path_.empty() ? -1 : ::open(path_.c_str(), O_RDWR | O_NOCTTY);
  if (slave_ < 0) {
    const std::string reason = path_ + ": " + std::strerror(errno);
    Close();
    return Status::Fail("PortError", reason);
  }
  termios tio{};
  ::tcgetattr(slave_, &tio);
  ::cfmakeraw(&tio);
  ::cfsetispeed(&tio, B9600);
  ::cfsetospeed(&tio, B9600);
  ::tcsetattr(slave_, TCSANOW, &tio);
  return Status::Ok();
}

void PtyRadio::Schedule(long long at, Action action, std::vector<std::uint8_t> bytes) {
  last_ = std::max(at, last_);  // in order, whatever was scheduled before
  steps_.push_back({last_, action, std::move(bytes)});
}

void PtyRadio::Readable(long long now) {
  if (master_ < 0) return;
  std::uint8_t buffer[512];
  const ssize_t n = ::read(master_, buffer, sizeof buffer);
  if (n <= 0) return;  // EAGAIN, EINTR: the notice was stale
  const auto size = static_cast<std::size_t>(n);
  const VirtualRadio::Answer answer = fleet_.Receive(buffer, size, now);

  // The answer starts once the PC's bytes have arrived.
  long long at = now;
  if (pace_) {
    rxFree_ = std::max(now, rxFree_) + static_cast<long long>(size) * kByteNanos;
    at = rxFree_;
  }
  at += answer.delayMs * kMs;
  for (std::size_t i = 0; i < answer.sends.size(); ++i) {
    if (i > 0) at = std::max(at, last_) + kPiecePause;
    if (!pace_) {
      Schedule(at, Action::Bytes, answer.sends[i]);
      continue;
    }
    for (std::uint8_t b : answer.sends[i]) {
      at = std::max(at, last_) + kByteNanos;
      Schedule(at, Action::Bytes, {b});
    }
  }
  if (answer.lineBreak) Schedule(at, Action::Break);
  if (answer.sessionEnded) {
    const VirtualFleet::Session& ended = fleet_.LastSession();
    if (onSessionEnd) onSessionEnd(ended.served, ended.written);
  }
}

std::optional<long long> PtyRadio::NextDue() const {
  if (steps_.empty()) return std::nullopt;
  return steps_.front().at;
}

void PtyRadio::Due(long long now) {
  while (!steps_.empty() && steps_.front().at <= now) {
    if (!Carry(steps_.front(), now)) return;
    steps_.pop_front();
  }
}

// A pseudo-terminal cannot carry a break. When the client has the driver mark
// line errors (PARMRK, as the program's serial adapter does), the marker a
// break would leave, FF 00 00, is put into its input with the marking off for
// a moment (the driver would escape it otherwise); else a real break is sent.
bool PtyRadio::Carry(Step& step, long long now) {
  switch (step.action) {
    case Action::Bytes: {
      while (!step.bytes.empty()) {
        const ssize_t n = ::write(master_, step.bytes.data(), step.bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
          step.at = now + kRetry;
          return false;
        }
        if (n <= 0) return true;  // the terminal is gone: drop it
        step.bytes.erase(step.bytes.begin(), step.bytes.begin() + n);
      }
      return true;
    }
    case Action::Break: {
      termios tio{};
      if (::tcgetattr(master_, &tio) == 0 && (tio.c_iflag & PARMRK)) {
        termios plain = tio;
        plain.c_iflag &= ~static_cast<tcflag_t>(PARMRK);
        ::tcsetattr(master_, TCSANOW, &plain);
        const std::uint8_t marker[] = {0xFF, 0x00, 0x00};
        (void)!::write(master_, marker, sizeof marker);
        lineMarked_ = true;
        // Whatever follows waits until the marking is back.
        steps_.insert(steps_.begin() + 1, Step{now + kBreakSettle, Action::RestoreLine, {}});
        last_ = std::max(last_, now + kBreakSettle);
        for (auto it = steps_.begin() + 2; it != steps_.end(); ++it) it->at = std::max(it->at, now + kBreakSettle);
      } else {
        ::tcsendbreak(master_, 0);
      }
      return true;
    }
    case Action::RestoreLine: {
      termios tio{};
      if (lineMarked_ && ::tcgetattr(master_, &tio) == 0) {
        tio.c_iflag |= PARMRK;
        ::tcsetattr(master_, TCSANOW, &tio);
      }
      lineMarked_ = false;
      return true;
    }
  }
  return true;
}

}  // namespace kx7q
