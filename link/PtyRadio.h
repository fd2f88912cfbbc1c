#pragma once
// The virtual radio on a pseudo-terminal: the program (or any serial client)
// opens Path() as its serial port; the radio reads the PC's bytes from the
// terminal's master side and answers there.
//
// It has no loop of its own. Its host waits until the master is readable
// (Readable) or the next scheduled output is due (NextDue, then Due): kx7q-sim
// with poll(), the windows and kx7q-cli with a socket notifier and a timer
// on the user-interface thread. Answers are scheduled rather than slept for:
// pieces of one answer 20 ms apart, and with pace every byte takes its time
// on a 9600-baud line (11 bits a byte), in both directions.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Status.h"
#include "link/VirtualFleet.h"

namespace kx7q {

// Monotonic time in nanoseconds, the clock of the schedule.
long long MonotonicNanos();

class PtyRadio {
 public:
  PtyRadio(const RadioMemory& memory, RadioFaults faults, bool pace);
  // Several radios one after another on the one terminal.
  PtyRadio(VirtualFleet fleet, bool pace);
  ~PtyRadio();
  PtyRadio(const PtyRadio&) = delete;
  PtyRadio& operator=(const PtyRadio&) = delete;

  // Makes the pseudo-terminal. Failure: key "PortError" with the system's reason.
  Status Open();
  const std::string& Path() const { return path_; }
  int MasterFd() const { return master_; }

  // The master is readable: take the PC's bytes and schedule the answer.
  void Readable(long long now);
  // When the next scheduled output is due; nullopt when nothing is waiting.
  std::optional<long long> NextDue() const;
  // Carries out everything due by now.
  void Due(long long now);

  // A session ended with 'E': blocks served and blocks written in it.
  std::function<void(int served, int written)> onSessionEnd;

  // The radio on the cable (the last one once all have gone).
  const VirtualRadio& Radio() const { return fleet_.OnCable(); }
  const VirtualFleet& Fleet() const { return fleet_; }

 private:
  enum class Action { Bytes, Break, RestoreLine };
  struct Step {
    long long at;
    Action action;
    std::vector<std::uint8_t> bytes;
  };
  void Schedule(long long at, Action action, std::vector<std::uint8_t> bytes = {});
  bool Carry(Step& step, long long now);  // false: try again later
  void Close();

  VirtualFleet fleet_;
  bool pace_;
  int master_ = -1;
  int slave_ = -1;  // held open so that the master stays quiet while no client has the port
  std::string path_;
  std::deque<Step> steps_;
  long long last_ = 0;    // when the last scheduled step is due
  long long rxFree_ = 0;  // when the PC's bytes have all arrived (pace)
  bool lineMarked_ = false;  // a break marker went in with the client's PARMRK off
};

}  // namespace kx7q
