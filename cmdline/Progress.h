#pragma once
// The progress of a transfer on the command line, as Unix tools show it:
//
//   terminal   one line, rewritten in place: "Backing up 1/3 ... 45 %", then
//              "Writing 2/3 ... 10 %", ...; it ends where the transfer ended
//              ("Verifying 3/3 ... 100 % (2.481 s)") and the line is closed
//   lines      (a pipe or a file) one line for each phase, when it ends:
//              "Backing up 1/3 ... 100 %"
//   quiet      nothing
//
// A transfer of one phase leaves out the count: "Reading ... 100 %".

#include <ostream>
#include <string>

namespace kx7q {

enum class ProgressMode { Terminal, Lines, Quiet };

// Terminal when fd is a terminal, else Lines; Quiet when quiet.
ProgressMode ProgressModeFor(int fd, bool quiet);

class ProgressPrinter {
 public:
  ProgressPrinter(std::ostream& out, ProgressMode mode) : out_(out), mode_(mode) {}

  // A phase begins (index from 0 of count); the one before it has ended.
  void Phase(const std::string& name, int index, int count);
  // How far the current phase is.
  void Percent(int percent);
  // The transfer is over: the last phase's line is finished, with note
  // (" (2.481 s)") at its end; none when nothing moved. Nothing after it.
  void End(const std::string& note = {});
  // A line of its own (a step of --verbose) between the progress lines.
  void Say(const std::string& line);

 private:
  std::string Text() const;

  std::ostream& out_;
  ProgressMode mode_;
  std::string name_;
  int index_ = 0, count_ = 1;
  int percent_ = -1;     // -1: no phase yet
  bool drawn_ = false;   // a terminal line is open
  bool ended_ = false;
};

}  // namespace kx7q
