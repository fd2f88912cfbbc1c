#include "link/FleetSequence.h"

#include "core/ImageDefaults.h"
#include "i18n/Language.h"

namespace kx7q {
namespace {

// What the dealer does with the radio, by how its write ended.
FleetResult ResultOf(WriteOutcome outcome) {
  switch (outcome) {
    case WriteOutcome::Verified: return FleetResult::Verified;
    case WriteOutcome::RefusedBand: return FleetResult::Refused;
    case WriteOutcome::Cancelled: return FleetResult::Cancelled;
    default: return FleetResult::Failed;
  }
}

// The final messages after which the radio may hold some of the write.
bool MayBeWritten(const std::string& key) {
  for (const char* k : {"WriteStopped", "WriteCancelled", "VerifyCancelled", "NotVerified", "VerifyError"})
    if (key == k) return true;
  return false;
}

}  // namespace

// The radio's safe write, seen from the fleet: progress goes on to the
// fleet's view; its final message is the radio's result.
class FleetSequence::RadioView : public SequenceView {
 public:
  explicit RadioView(FleetSequence& f) : f_(f) {}
  void Progress(int position, int maximum) override { f_.view_.Progress(position, maximum); }
  void Phase(LinkPhase phase, int index, int count) override { f_.view_.Phase(phase, index, count); }
  void Message(const Status& message) override { f_.RadioMessage(message); }
  void EnableOk(bool) override {}
  void Finish() override {}
  void Opened() override {
    if (f_.sequence_ && !f_.finishing_) f_.sequence_->Ok();
  }

 private:
  FleetSequence& f_;
};

FleetSequence::FleetSequence(LinkContext context, LinkPort& port, LinkTimers& timers, FleetView& view,
                             FleetSetup setup)
    : ctx_(std::move(context)),
      port_(port),
      timers_(timers),
      view_(view),
      setup_(std::move(setup)),
      poll_(port, timers, ctx_.random04, [this](FleetPoll::Outcome o, const Status& why) { PollDone(o, why); }),
      radioView_(std::make_unique<RadioView>(*this)) {}

FleetSequence::~FleetSequence() {
  if (sequence_) sequence_->Close();
  poll_.Release();
  timers_.Stop(LinkTimer::Step);
}

bool FleetSequence::AllVerified() const {
  if (rows_.empty()) return false;
  for (const FleetRow& row : rows_)
    if (row.result != FleetResult::Verified) return false;
  return true;
}

void FleetSequence::Enter(FleetState state) {
  state_ = state;
  view_.State(state, static_cast<int>(rows_.size()) + (state == FleetState::TakingOff ? 0 : 1));
}

void FleetSequence::Start(const std::string& portName) {
  if (state_ != FleetState::Idle) return;
  portName_ = portName;
  plug_ = ctx_.all;
  if (!setup_.logFolder.empty()) logStatus_ = log_.Begin(setup_.logFolder, ctx_.now ? ctx_.now : NowFn(LocalNowText));
  Enter(FleetState::Waiting);
  timers_.Start(LinkTimer::Step, kPollInterval);
  poll_.Ask(portName_);
}

void FleetSequence::Stop() {
  if (state_ == FleetState::Programming)
    stopping_ = true;
  else if (state_ != FleetState::Ended && state_ != FleetState::Idle)
    End(Status::Ok());
}

void FleetSequence::Cancel() {
  if (state_ != FleetState::Programming) {
    Stop();
    return;
  }
  stopping_ = true;
  if (sequence_ && !finishing_) sequence_->Cancel();  // its message concludes the radio
}

void FleetSequence::BytesReceived(const std::uint8_t* data, std::size_t size) {
  if (state_ == FleetState::Programming) {
    if (!finishing_) sequence_->BytesReceived(data, size);
  } else if (state_ == FleetState::Waiting || state_ == FleetState::TakingOff) {
    poll_.BytesReceived(data, size);
  }
}

void FleetSequence::TimerExpired(LinkTimer timer) {
  if (state_ == FleetState::Programming) {
    if (!finishing_)
      sequence_->TimerExpired(timer);
    else if (timer == LinkTimer::Step)
      FinishRadio();
    return;
  }
  if (state_ != FleetState::Waiting && state_ != FleetState::TakingOff) return;
  if (timer == LinkTimer::HeadTime) {
    poll_.HeadTimeExpired();
  } else if (timer == LinkTimer::Step) {
    timers_.Start(LinkTimer::Step, kPollInterval);
    if (!poll_.Asking()) poll_.Ask(portName_);
  }
}

void FleetSequence::LineError() {
  if (state_ == FleetState::Programming && !finishing_) sequence_->LineError();
  // While asking, a garbled answer is no answer: the reply time settles it.
}

void FleetSequence::PortLost(const std::string& reason) {
  if (state_ == FleetState::Programming) {
    if (!finishing_) sequence_->PortLost(reason);
  } else if (state_ == FleetState::Waiting || state_ == FleetState::TakingOff) {
    poll_.PortLost(reason);
  }
}

void FleetSequence::PollDone(FleetPoll::Outcome outcome, const Status& why) {
  if (outcome == FleetPoll::Outcome::PortFailed) {
    End(why);
  } else if (state_ == FleetState::Waiting && outcome == FleetPoll::Outcome::Answered) {
    BeginRadio();
  } else if (state_ == FleetState::TakingOff && outcome == FleetPoll::Outcome::Silent) {
    Enter(FleetState::Waiting);  // the next question, at the next second, is for the next radio
  }
}

// A radio has answered: the safe write begins on a fresh copy of the code plug.
void FleetSequence::BeginRadio() {
  poll_.Release();  // the write's sessions open the port themselves
  timers_.Stop(LinkTimer::Step);
  row_ = FleetRow{};
  row_.radio = static_cast<int>(rows_.size()) + 1;
  answeredAt_ = Now();
  radioPlug_ = plug_;
  Enter(FleetState::Programming);
  if (setup_.serial.choice == SerialChoice::Number && !NumberedSerial(setup_.serial.first, numbered_)) {
    RadioMessage(Status::Fail("SerialTooLong", setup_.serial.first));
    return;
  }
  SequenceSetup setup;
  setup.safe = {true, true};
  setup.keepBackup = [this](TALL& radio, std::string& path) { return KeepBackup(radio, path); };
  setup.beforeWrite = [this](const TALL& radio, TALL& plug) {
    ApplySerialPlan(plug, radio, setup_.serial, numbered_);
    return Status::Ok();
  };
  setup.text = setup_.text;
  sequence_ = std::make_unique<LinkSequence>(
      LinkDirection::Write, LinkContext{radioPlug_, ctx_.registry, ctx_.bands, ctx_.now, ctx_.random04}, port_,
      timers_, *radioView_, std::move(setup));
  sequence_->Show(portName_);
}

// The radio's memory is in: who it is goes into its row.
Status FleetSequence::KeepBackup(TALL& radio, std::string& path) {
  row_.serialBefore = StoredSerial(radio);
  row_.model = radio.ModelName;
  row_.band = ctx_.bands.NameOf(*radio.RadioPtr(kBandCodeAddress));
  if (!setup_.keepBackup) return Status::Fail("FileError", "no backups folder");
  const Status kept = setup_.keepBackup(radio, path);
  if (kept) row_.backup = path;
  return kept;
}

// The radio's safe write has ended (or never began): its session is closed
// at once, and the row follows on the next turn of the event loop, when the
// sequence is no longer on the stack.
void FleetSequence::RadioMessage(const Status& message) {
  if (finishing_) return;
  result_ = message;
  if (sequence_) {
    outcome_ = sequence_->Result();
  } else {
    outcome_ = {};
    outcome_.outcome = WriteOutcome::Failed;
    outcome_.message = message;
  }
  finishing_ = true;
  if (sequence_) sequence_->Close();
  timers_.Start(LinkTimer::Step, 0);
}

void FleetSequence::FinishRadio() {
  finishing_ = false;
  row_.result = ResultOf(outcome_.outcome);
  const bool written = outcome_.outcome == WriteOutcome::Verified || MayBeWritten(result_.key);
  if (row_.result == FleetResult::Verified)
    row_.advice = FleetAdvice::None;
  else if (row_.result == FleetResult::Refused)
    row_.advice = FleetAdvice::SetAside;
  else
    row_.advice = written ? FleetAdvice::Restore : FleetAdvice::Retry;
  if (row_.result != FleetResult::Verified) {
    row_.reason = FillArgs(Text(result_.key), result_.args);
    row_.reason = row_.reason.substr(0, row_.reason.find('\n'));
  }
  if (row_.result == FleetResult::Verified)
    row_.serialAfter = StoredSerial(radioPlug_);
  else if (!written)
    row_.serialAfter = row_.serialBefore;  // nothing was written
  // A numbered serial number is used up once it may be in a radio.
  if (written) ++numbered_;
  row_.seconds = static_cast<double>(Now() - answeredAt_) / 1000.0;
  sequence_.reset();
  rows_.push_back(row_);
  if (!log_.Path().empty() && logStatus_) logStatus_ = log_.Append(row_);
  view_.RadioDone(row_);
  if (state_ != FleetState::Programming) return;  // the view ended the fleet
  if (stopping_ || CountDone()) {
    End(Status::Ok());
    return;
  }
  Enter(FleetState::TakingOff);
  timers_.Start(LinkTimer::Step, kPollInterval);
  poll_.Ask(portName_);
}

void FleetSequence::End(const Status& why) {
  if (state_ == FleetState::Ended) return;
  if (sequence_) sequence_->Close();
  poll_.Release();
  timers_.Stop(LinkTimer::Step);
  state_ = FleetState::Ended;
  view_.State(FleetState::Ended, static_cast<int>(rows_.size()));
  view_.Ended(why);
}

std::string FleetSequence::Text(std::string_view key) const {
  if (setup_.text) return setup_.text(key);
  for (const MessageDefault& d : MessageDefaults())
    if (key == d.key) return d.english;
  return std::string(key);
}

}  // namespace kx7q
