#pragma once
// The history of the changes made to the code plug, for Undo and Redo.
//
// Every change a user makes is one step: the code plug before and after it
// (the whole image and the few fields around it that a window can change)
// with a label for the menu ("RX Frequency, channel 3"). Undo puts back the
// bytes the step changed and nothing else, so that a later change the
// history does not hold (the write dates a write stamps) survives; Redo puts
// the step's bytes in again. The history also knows what the data file holds
// since the last save, and Modified follows it: back at the saved bytes the
// code plug has no unsaved changes, anywhere else it has. A step that touches
// only what no data file holds (the password block, SetNewPassword) leaves
// Modified as it was.
//
// Recording: Begin() before the change, End() after it. Pairs may nest (a
// paste stores channel after channel); only the outermost pair records, one
// step for the whole change, under the label it gives.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CodePlug.h"

namespace kx7q {

// What a step keeps of the code plug.
struct PlugState {
  ImageBytes Image{};
  bool SetNewPassword = false;
  friend bool operator==(const PlugState&, const PlugState&) = default;
};

PlugState CaptureState(const TALL& all);

// A part of a step's label: the text as shown when the step was made, and,
// when the text is a caption of a language file (a field's name), where it
// stands there, so that the menu follows a change of language.
struct StepArg {
  std::string text;     // 8-bit, as the language files hold it
  std::string section;  // e.g. "fOptFun"; empty for a number or a name
  std::string key;      // e.g. "L1.Caption"
  friend bool operator==(const StepArg&, const StepArg&) = default;
};

// A message key with its arguments (%1, %2, ...), e.g. "StepChannelField"
// with "RX Frequency" and "3".
struct StepLabel {
  std::string message;
  std::vector<StepArg> args;
  friend bool operator==(const StepLabel&, const StepLabel&) = default;
};

struct HistoryStep {
  PlugState before;
  PlugState after;
  StepLabel label;
  int channel = 0;      // the channel concerned (1-based); 0: none
  bool typing = false;  // typed into a text field: the next key there joins the step
};

class EditHistory {
 public:
  static constexpr std::size_t kDefaultBound = 1000;
  explicit EditHistory(std::size_t bound = kDefaultBound);

  // The code plug was replaced as a whole (New, Open, a completed read, a
  // model change): no steps. saved: whether it is now what its file holds
  // (a new code plug counts as saved, a read one does not).
  void Reset(const TALL& all, bool saved);

  // A change begins / has ended. The outermost End records a step when the
  // code plug differs from what it was at the outermost Begin; it returns
  // whether it did.
  void Begin(const TALL& all);
  bool End(TALL& all, const StepLabel& label, int channel, bool typing = false);
  bool Recording() const { return depth_ > 0; }

  // Records all as it is now against before as one step (a whole image
  // replaced, e.g. by an import). False when nothing differs.
  bool Record(TALL& all, const PlugState& before, const StepLabel& label, int channel, bool typing = false);

  const HistoryStep* NextUndo() const;  // nullptr when there is none
  const HistoryStep* NextRedo() const;
  // Puts back the bytes of the step (Undo: as they were before it; Redo: as
  // it left them), moves CurrentChannel to the step's channel, sets Modified
  // unless the code plug is back at its saved bytes. nullptr when there is
  // no step to take.
  const HistoryStep* Undo(TALL& all);
  const HistoryStep* Redo(TALL& all);

  // The code plug has just been saved.
  void MarkSaved(const TALL& all);

  std::size_t Size() const { return steps_.size(); }

  // Called after every change of the history (steps, position, saved mark),
  // e.g. to renew the menu.
  std::function<void()> changed;

 private:
  // The bytes a data file holds: image offsets 16-463.
  using FileBytes = std::array<std::uint8_t, kImageSize - kRadioBase>;
  static FileBytes FileBytesOf(const ImageBytes& image);

  void Apply(TALL& all, const PlugState& from, const PlugState& to) const;
  // Modified after a step that changed a byte the data file holds.
  void FollowSaved(TALL& all, const PlugState& before, const PlugState& after) const;
  const HistoryStep* Take(TALL& all, bool redo);
  void Changed();

  std::size_t bound_;
  std::vector<HistoryStep> steps_;
  std::size_t done_ = 0;  // steps_[0 .. done_) are in the code plug
  std::optional<FileBytes> saved_;  // what the data file holds; none: not saved
  bool joinable_ = false;           // the top step may take the next key typed
  int depth_ = 0;
  PlugState begun_;
};

}  // namespace kx7q
