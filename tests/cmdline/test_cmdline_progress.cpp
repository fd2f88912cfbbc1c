// The progress of a transfer as the command line shows it, on a terminal, to a
// pipe and with --quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cmdline/Progress.h"

namespace kx7q {
namespace {

// A safe write: three phases, each run to its end; the transfer took 2.5 s.
std::string SafeWrite(ProgressMode mode, int lastPercent = 100) {
  std::ostringstream out;
  ProgressPrinter progress(out, mode);
  const char* names[] = {"Backing up", "Writing", "Verifying"};
  for (int i = 0; i < 3; ++i) {
    progress.Phase(names[i], i, 3);
    const int until = i < 2 ? 100 : lastPercent;
    for (int p = 0; p <= until; p += 50) progress.Percent(p);
  }
  progress.End(" (2.500 s)");
  progress.Percent(10);  // late calls change nothing
  progress.End();
  return out.str();
}

TEST(CmdlineProgress, EachModeShowsThePhasesItsWay) {
  const std::string erase = "\r\033[K";
  const struct {
    const char* name;
    ProgressMode mode;
    int lastPercent;
    std::string expected;
  } cases[] = {
      {"pipe: a line as each phase ends", ProgressMode::Lines, 100,
       "Backing up 1/3 ... 100 %\nWriting 2/3 ... 100 %\nVerifying 3/3 ... 100 % (2.500 s)\n"},
      {"pipe: a stop shows where", ProgressMode::Lines, 50,
       "Backing up 1/3 ... 100 %\nWriting 2/3 ... 100 %\nVerifying 3/3 ... 50 % (2.500 s)\n"},
      {"quiet", ProgressMode::Quiet, 100, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeWrite(c.mode, c.lastPercent), c.expected) << c.name;

  // A terminal: one line rewritten in place, closed once at the end.
  const std::string terminal = SafeWrite(ProgressMode::Terminal);
  EXPECT_EQ(terminal.find(erase + "Backing up 1/3 ... 0 %"), 0u) << terminal;
  EXPECT_NE(terminal.find(erase + "Writing 2/3 ... 50 %"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.substr(terminal.rfind(erase)), erase + "Verifying 3/3 ... 100 % (2.500 s)\n");
  EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\n'), 1) << terminal;
}

TEST(CmdlineProgress, OnePhaseLeavesOutTheCountAndStepsGoBetween) {
  std::ostringstream pipe;
  {
    ProgressPrinter progress(pipe, ProgressMode::Lines);
    progress.Phase("Reading", 0, 1);
    progress.Say("   0.050 port open COM5 (/dev/ttyUSB0): ok");
    progress.Percent(100);
    progress.End();
  }
  EXPECT_EQ(pipe.str(), "   0.050 port open COM5 (/dev/ttyUSB0): ok\nReading ... 100 %\n");

  // On a terminal a step takes the progress line's place, which comes back under it.
  std::ostringstream terminal;
  ProgressPrinter progress(terminal, ProgressMode::Terminal);
  progress.Phase("Reading", 0, 1);
  progress.Say("step");
  EXPECT_EQ(terminal.str(), "\r\033[KReading ... 0 %\r\033[Kstep\nReading ... 0 %");

  // Nothing moved (the port did not open): no line is left standing.
  std::ostringstream none, noneOnTerminal;
  for (auto [out, mode] : {std::pair{&none, ProgressMode::Lines}, {&noneOnTerminal, ProgressMode::Terminal}}) {
    ProgressPrinter stuck(*out, mode);
    stuck.Phase("Reading", 0, 1);
    stuck.End(" (0.001 s)");
  }
  EXPECT_EQ(none.str(), "");
  EXPECT_EQ(noneOnTerminal.str(), "\r\033[KReading ... 0 %\r\033[K");
}

}  // namespace
}  // namespace kx7q
