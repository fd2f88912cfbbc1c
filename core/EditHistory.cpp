/*
 * Keeps an undo list of before/after snapshots of the code plug. done_ splits the list into
 * applied steps and redoable ones. saved_ holds the file-held bytes at the last save or reset.
 * Every recorded, undone or redone change compares those bytes with saved_ to set Modified.
 * Begin/End pairs nest through depth_, and only the outermost pair records, against the state
 * captured at its Begin. Take refuses to undo or redo while a pair is still open.
 */
#include "core/EditHistory.h"

#include <algorithm>
#include <cassert>

namespace kx7q {

PlugState CaptureState(const TALL& all) { return {all.Image, all.SetNewPassword}; }

// A bound of at least 1 keeps the step just pushed in Record from being trimmed away at once.
EditHistory::EditHistory(std::size_t bound) : bound_(bound < 1 ? 1 : bound) {}

EditHistory::FileBytes EditHistory::FileBytesOf(const ImageBytes& image) {
  FileBytes bytes{};
  std::copy(image.begin() + kRadioBase, image.end(), bytes.begin());
  return bytes;
}

void EditHistory::Changed() {
  if (changed) changed();
}

// With saved false, saved_ stays empty, so any later change to file-held bytes sets Modified, even
// a change back.
void EditHistory::Reset(const TALL& all, bool saved) {
  steps_.clear();
  done_ = 0;
  saved_.reset();
  if (saved) saved_ = FileBytesOf(all.Image);
  joinable_ = false;
  depth_ = 0;
  Changed();
}

void EditHistory::Begin(const TALL& all) {
  // Only the outermost Begin captures; nested ones only deepen the count.
  if (depth_++ == 0) begun_ = CaptureState(all);
}

bool EditHistory::End(TALL& all, const StepLabel& label, int channel, bool typing) {
  assert(depth_ > 0 && "End without Begin");
  // Without assertions, an unmatched End returns false instead of letting depth_ go negative.
  if (depth_ == 0 || --depth_ > 0) return false;
  return Record(all, begun_, label, channel, typing);
}

void EditHistory::FollowSaved(TALL& all, const PlugState& before, const PlugState& after) const {
  const FileBytes now = FileBytesOf(after.Image);
  if (now == FileBytesOf(before.Image)) return;  // nothing a file holds changed
  // Modified clears only when the file-held bytes equal the saved snapshot exactly; a step that
  // leaves those bytes unchanged keeps Modified as it was.
  all.Modified = !saved_ || now != *saved_;
}

bool EditHistory::Record(TALL& all, const PlugState& before, const StepLabel& label, int channel, bool typing) {
  const PlugState after = CaptureState(all);
  if (after == before) return false;
  FollowSaved(all, before, after);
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
      Changed();
      return true;
    }
  }
  // A new step drops the undone ones.
  steps_.resize(done_);
  steps_.push_back({before, after, label, channel, typing});
  ++done_;
  // The oldest step goes; done_ drops with it so it still counts the applied steps.
  if (steps_.size() > bound_) {
    steps_.erase(steps_.begin());
    --done_;
  }
  joinable_ = typing;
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

const HistoryStep* EditHistory::Take(TALL& all, bool redo) {
  // Refused while a Begin/End pair is open, so the state captured at Begin still matches the plug
  // at End.
  if (depth_ > 0 || (redo ? done_ == steps_.size() : done_ == 0)) return nullptr;
  const HistoryStep& step = redo ? steps_[done_++] : steps_[--done_];
  const PlugState& from = redo ? step.before : step.after;
  const PlugState& to = redo ? step.after : step.before;
  // Compared against the plug as it was, not the step's own before, because Apply leaves bytes the
  // step did not touch.
  const PlugState was = CaptureState(all);
  Apply(all, from, to);
  FollowSaved(all, was, CaptureState(all));
  // A step with channel 0 leaves CurrentChannel where it is.
  if (step.channel > 0) all.CurrentChannel = step.channel;
  joinable_ = false;
  Changed();
  return &step;
}

const HistoryStep* EditHistory::Undo(TALL& all) { return Take(all, false); }

const HistoryStep* EditHistory::Redo(TALL& all) { return Take(all, true); }

void EditHistory::MarkSaved(const TALL& all) {
  saved_ = FileBytesOf(all.Image);
  // Modified is not changed here; the next key typed after a save starts a new step.
  joinable_ = false;
  Changed();
}

}  // namespace kx7q
