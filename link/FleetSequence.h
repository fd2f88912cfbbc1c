#pragma once
// Programming a fleet: one code plug into radio after radio on one cable.
//
//   Waiting      ask the line every second (FleetPoll) until a radio answers
//   Programming  the safe write (LinkSequence): backup, band check, write
//                with the radio's serial number set as chosen, verify
//   TakingOff    ask every second until that radio no longer answers, so no
//                radio is programmed twice by accident
//   -> Waiting for the next one, until the number asked for is done or the
//      user stops (Ended)
//
// Each radio is written from a copy of the code plug taken at Start, so
// the program's code plug is never changed, and each gets its own write time.
// A failed or refused radio does not stop the fleet; its row says what to do.
// It talks to the world through the link's port and timers, like a session.

#include <memory>
#include <string>
#include <vector>

#include "link/FleetIdentity.h"
#include "link/FleetLog.h"
#include "link/FleetPoll.h"
#include "link/LinkSequence.h"

namespace kx7q {

enum class FleetState { Idle, Waiting, Programming, TakingOff, Ended };

struct FleetSetup {
  int count = 0;  // radios to program; 0: until stopped
  SerialPlan serial;
  KeepBackupFn keepBackup;           // keeps each radio's backup (needed)
  TextFn text;                       // empty: the English defaults
  std::function<long long()> clock;  // monotonic milliseconds, for the rows' seconds
  std::string logFolder;             // not empty: the log is kept there too, row by row (FleetLogFile)
};

class FleetView {
 public:
  virtual ~FleetView() = default;
  // radio: the 1-based number of the radio waited for, programmed or taken off.
  virtual void State(FleetState state, int radio) = 0;
  // The safe write of the radio being programmed, as a write dialog shows it.
  virtual void Phase(LinkPhase /*phase*/, int /*index*/, int /*count*/) {}
  virtual void Progress(int /*position*/, int /*maximum*/) {}
  virtual void RadioDone(const FleetRow& row) = 0;
  // The fleet is over: Ok when the count is done or it was stopped; otherwise
  // why it could not go on (the port).
  virtual void Ended(const Status& why) = 0;
};

class FleetSequence {
 public:
  FleetSequence(LinkContext context, LinkPort& port, LinkTimers& timers, FleetView& view, FleetSetup setup);
  ~FleetSequence();
  FleetSequence(const FleetSequence&) = delete;
  FleetSequence& operator=(const FleetSequence&) = delete;

  void Start(const std::string& portName);
  // Ends after the radio being programmed is finished; at once otherwise.
  void Stop();
  // Ends now: a radio being programmed is cancelled safely first (its row
  // says what it is left with).
  void Cancel();

  void BytesReceived(const std::uint8_t* data, std::size_t size);
  void TimerExpired(LinkTimer timer);
  void LineError();
  void PortLost(const std::string& reason);

  FleetState State() const { return state_; }
  const std::vector<FleetRow>& Rows() const { return rows_; }
  // Every radio programmed and verified (and at least one was).
  bool AllVerified() const;
  // The radio being programmed (nullptr between radios).
  const LinkSequence* Current() const { return sequence_.get(); }
  // The log kept in the log folder, and whether it could be written.
  const std::string& LogPath() const { return log_.Path(); }
  const Status& LogStatus() const { return logStatus_; }

 private:
  class RadioView;
  void Enter(FleetState state);
  void PollDone(FleetPoll::Outcome outcome, const Status& why);
  void BeginRadio();
  Status KeepBackup(TALL& radio, std::string& path);
  void RadioMessage(const Status& message);
  void FinishRadio();
  void End(const Status& why);
  bool CountDone() const { return setup_.count > 0 && static_cast<int>(rows_.size()) >= setup_.count; }
  std::string Text(std::string_view key) const;
  long long Now() const { return setup_.clock ? setup_.clock() : 0; }

  LinkContext ctx_;
  TALL plug_;       // the code plug of the fleet, as it was at the start
  TALL radioPlug_;  // what the radio being programmed gets
  LinkPort& port_;
  LinkTimers& timers_;
  FleetView& view_;
  FleetSetup setup_;
  FleetPoll poll_;
  std::unique_ptr<RadioView> radioView_;
  std::unique_ptr<LinkSequence> sequence_;
  std::string portName_;
  FleetState state_ = FleetState::Idle;
  bool stopping_ = false;   // Stop was asked: end after this radio
  bool finishing_ = false;  // the radio's result is in; FinishRadio follows on the Step timer
  bool pollDue_ = false;    // the poll interval has passed while a poll was still asking
  Status result_;
  SequenceResult outcome_;
  int numbered_ = 0;  // serial numbers used by the numbering so far
  FleetRow row_;
  long long answeredAt_ = 0;
  std::vector<FleetRow> rows_;
  FleetLogFile log_;
  Status logStatus_;
};

}  // namespace kx7q
