#include "core/EditHistory.h"

#include <cassert>

namespace kx7q {

PlugState CaptureState(const TALL& all) { return {all.Image, all.SetNewPassword}; }

EditHistory::EditHistory(std::size_t bound) : bound_(bound < 1 ? 1 : bound) {}

void EditHistory::Changed() {
  if (changed) changed();
}

void EditHistory::Reset(bool saved) {
  steps_.clear();
  done_ = 0;
  saved_ = saved ? 0 : -1;
  joinable_ = false;
  depth_ = 0;
  Changed();
}

void EditHistory::Begin(const TALL& all) {
  if (depth_++ == 0) begun_ = CaptureState(all);
}

bool EditHistory::End(TALL& all, const StepLabel& label, int channel, bool typing) {
  assert(depth_ > 0 && "End without Begin");
  if (depth_ == 0 || --depth_ > 0) return false;
  return Record(all, begun_, label, channel, typing);
}

bool EditHistory::Record(TALL& all, const PlugState& before, const StepLabel& label, int channel, bool typing) {
  const PlugState after = CaptureState(all);
  if (after == before) return false;
  // Another key typed into the same field: the step grows instead.
  if (typing && joinable_ && done_ == steps_.size() && done_ > 0) {
    HistoryStep& top = steps_.back();
    if (top.typing && top.label == label && top.channel == channel && top.after == before) {
      top.after = after;
      if (top.before == top.after) {  // typed back to what it was
        steps_.pop_back();
        --done_;
        joinable_ = false;
      }
      all.Modified = !AtSaved();
      Changed();
      return true;
    }
  }
  // A new step drops the undone ones, and with them a saved state among them.
  steps_.resize(done_);
  if (saved_ > static_cast<long>(done_)) saved_ = -1;
  steps_.push_back({before, after, label, channel, typing});
  ++done_;
  if (steps_.size() > bound_) {
    steps_.erase(steps_.begin());
    --done_;
    if (saved_ >= 0) --saved_;  // the saved state may drop out of reach (-1)
  }
  joinable_ = typing;
  all.Modified = !AtSaved();
  Changed();
  return true;
}

const HistoryStep* EditHistory::NextUndo() const { return done_ > 0 ? &steps_[done_ - 1] : nullptr; }

const HistoryStep* EditHistory::NextRedo() const { return done_ < steps_.size() ? &steps_[done_] : nullptr; }

// Only the bytes the step changed are put back.
void EditHistory::Apply(TALL& all, const PlugState& from, const PlugState& to) const {
  for (std::size_t i = 0; i < all.Image.size(); ++i)
    if (from.Image[i] != to.Image[i]) all.Image[i] = to.Image[i];
  if (from.SetNewPassword != to.SetNewPassword) all.SetNewPassword = to.SetNewPassword;
}

const HistoryStep* EditHistory::Undo(TALL& all) {
  if (done_ == 0 || depth_ > 0) return nullptr;
  const HistoryStep& step = steps_[--done_];
  Apply(all, step.after, step.before);
  if (step.channel > 0) all.CurrentChannel = step.channel;
  joinable_ = false;
  all.Modified = !AtSaved();
  Changed();
  return &step;
}

const HistoryStep* EditHistory::Redo(TALL& all) {
  if (done_ == steps_.size() || depth_ > 0) return nullptr;
  const HistoryStep& step = steps_[done_++];
  Apply(all, step.before, step.after);
  if (step.channel > 0) all.CurrentChannel = step.channel;
  joinable_ = false;
  all.Modified = !AtSaved();
  Changed();
  return &step;
}

void EditHistory::MarkSaved() {
  saved_ = static_cast<long>(done_);
  joinable_ = false;
  Changed();
}

}  // namespace kx7q
