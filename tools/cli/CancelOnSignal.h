#pragma once
// Ctrl+C, kill and a closed terminal as a Cancel: while an instance lives,
// SIGINT, SIGTERM and SIGHUP no longer end the process; the first one calls
// cancel on the event loop's thread (a transfer then ends as the window's
// Cancel ends it, and says what the radio is left with). Later ones are
// ignored: the cancel is under way. The previous handlers come back when it
// goes. One instance at a time.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kx7q::cli {

class CancelOnSignal : public QObject {
  Q_OBJECT
 public:
  explicit CancelOnSignal(std::function<void(int signal)> cancel);
  ~CancelOnSignal() override;

  // The signal that came (SIGINT, ...), 0 while none.
  int Received() const { return received_; }

 private:
  void OnNotice();

  std::function<void(int)> cancel_;
  QSocketNotifier* notifier_ = nullptr;
  int received_ = 0;
};

// The exit status after a signal, as a shell reports it: 128 + its number
// (130 for SIGINT, 143 for SIGTERM, 129 for SIGHUP).
constexpr int ExitStatusAfterSignal(int signal) { return 128 + signal; }

}  // namespace kx7q::cli
