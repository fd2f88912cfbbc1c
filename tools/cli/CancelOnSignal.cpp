/*
 * Turns SIGINT, SIGTERM and SIGHUP into one call on the Qt event loop. The handler writes the
 * signal number as a byte into a non-blocking pipe, a QSocketNotifier on the read end runs
 * OnNotice, and OnNotice calls cancel for the first signal only. The pipe and the saved handlers
 * are file-scope state.
 */
#include "tools/cli/CancelOnSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace kx7q::cli {
namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// The handler may only write to a pipe; the event loop reads the other end.
int pipeFds[2] = {-1, -1};
struct sigaction previous[kSignals.size()];

extern "C" void Notice(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  (void)!::write(pipeFds[1], &number, 1);
  errno = saved;
}

}  // namespace

CancelOnSignal::CancelOnSignal(std::function<void(int)> cancel) : cancel_(std::move(cancel)) {
  // Without a pipe no handler is installed and notifier_ stays null, so the destructor does
  // nothing.
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default
  notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CancelOnSignal::OnNotice);
  struct sigaction action {};
  action.sa_handler = Notice;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &action, &previous[i]);
}

CancelOnSignal::~CancelOnSignal() {
  if (notifier_ == nullptr) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
  delete notifier_;
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  pipeFds[0] = pipeFds[1] = -1;
}

void CancelOnSignal::OnNotice() {
  unsigned char number = 0;
  // Reads until the pipe is empty. Bytes after the first signal are consumed but not acted on.
  while (::read(pipeFds[0], &number, 1) == 1) {
    if (received_ != 0) continue;
    received_ = number;
    if (cancel_) cancel_(number);
  }
}

}  // namespace kx7q::cli
