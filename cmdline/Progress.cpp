/*
 * Draws transfer progress in a mode picked once by ProgressModeFor: Terminal rewrites one line in
 * place, Lines prints each phase's line when the next Phase or End closes it, and Quiet prints no
 * progress. percent_ stays -1 until the first Phase, which keeps Percent and End silent before it.
 * After End only Say still prints, and drawn_ lets it redraw an open terminal line below its own.
 */
#include "cmdline/Progress.h"

#include <unistd.h>

#include <algorithm>

namespace kx7q {
namespace {
constexpr const char* kEraseLine = "\r\033[K";
}  // namespace

ProgressMode ProgressModeFor(int fd, bool quiet) {
  if (quiet) return ProgressMode::Quiet;
  return ::isatty(fd) ? ProgressMode::Terminal : ProgressMode::Lines;
}

std::string ProgressPrinter::Text() const {
  std::string text = name_;
  // The index shows from 1, so index 0 of count 3 reads "1/3"; a count of 1 shows no count.
  if (count_ > 1) text += " " + std::to_string(index_ + 1) + "/" + std::to_string(count_);
  return text + " ... " + std::to_string(std::max(percent_, 0)) + " %";
}

void ProgressPrinter::Phase(const std::string& name, int index, int count) {
  if (ended_) return;
  if (percent_ >= 0 && mode_ == ProgressMode::Lines) out_ << Text() << "\n" << std::flush;
  name_ = name;
  index_ = index;
  count_ = std::max(count, 1);
  percent_ = 0;
  if (mode_ == ProgressMode::Terminal) {
    out_ << kEraseLine << Text() << std::flush;
    drawn_ = true;
  }
}

void ProgressPrinter::Percent(int percent) {
  // The value is clamped first, so 150 after 100 counts as no change and draws nothing.
  percent = std::clamp(percent, 0, 100);
  if (ended_ || percent_ < 0 || percent == percent_) return;
  percent_ = percent;
  if (mode_ != ProgressMode::Terminal) return;
  out_ << kEraseLine << Text() << std::flush;
  drawn_ = true;
}

void ProgressPrinter::End(const std::string& note) {
  if (ended_) return;
  ended_ = true;
  if (percent_ < 0 || mode_ == ProgressMode::Quiet) return;
  // Nothing moved (the port did not open, say): no progress to speak of.
  const bool moved = index_ > 0 || percent_ > 0;
  if (mode_ == ProgressMode::Terminal)
    out_ << kEraseLine << (moved ? Text() + note + "\n" : "") << std::flush;
  else if (moved)
    out_ << Text() << note << "\n" << std::flush;
  drawn_ = false;
}

void ProgressPrinter::Say(const std::string& line) {
  if (drawn_) out_ << kEraseLine;
  out_ << line << "\n";
  if (drawn_) out_ << Text();
  out_ << std::flush;
}

}  // namespace kx7q
