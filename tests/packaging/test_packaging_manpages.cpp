// The manual pages of the three programs, as the build makes them with
// --man: the sections a reader looks for, in order; every option of --help
// (the pages are made from it); the port table and the dialout group; and
// roff that groff reads without a warning. Also the programs' --version and
// a --help that cannot be written.

#include <gtest/gtest.h>

#include <filesystem>

#include "cmdline/HelpText.h"
#include "support/Shell.h"

namespace kx7q {
namespace {

test::ShellRun RunProgram(const std::string& program, const std::string& arguments) {
  return test::RunShell("QT_QPA_PLATFORM=offscreen '" + std::string(KX7Q_BIN_DIR) + "/" + program + "' " + arguments);
}

// Roff escapes a '-' as "\-".
std::string Roff(std::string text) {
  for (std::size_t at = 0; (at = text.find('-', at)) != std::string::npos; at += 2) text.insert(at, "\\");
  return text;
}

TEST(ManualPages, SectionsOptionsPortsAndCleanRoff) {
  const bool groff = test::RunShell("command -v groff >/dev/null").status == 0;
  for (const char* program : {"kx7q", "kx7q-cli", "kx7q-sim"}) {
    SCOPED_TRACE(program);
    const test::ShellRun page = RunProgram(program, "--man");
    ASSERT_EQ(page.status, 0);
    std::size_t at = 0;
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "ENVIRONMENT", "FILES",
                                "EXAMPLES", "SEE ALSO"}) {
      const std::size_t found = page.out.find(std::string("\n.SH ") + section + "\n", at);
      EXPECT_NE(found, std::string::npos) << section << " missing or out of order";
      if (found != std::string::npos) at = found;
    }
    for (const HelpOption& option : HelpOptions(RunProgram(program, "--help").out))
      EXPECT_NE(page.out.find("\\fB" + Roff(option.name) + "\\fR"), std::string::npos) << option.name;
    if (std::string(program) != "kx7q-sim") {
      EXPECT_NE(page.out.find("\n.SH COMMANDS\n"), std::string::npos);
      EXPECT_NE(page.out.find("\n.SH SERIAL PORTS\n"), std::string::npos);
      EXPECT_NE(page.out.find(Roff("COM5-COM12")), std::string::npos);
      EXPECT_NE(page.out.find(Roff("/dev/ttyUSB0-/dev/ttyUSB7")), std::string::npos);
      EXPECT_NE(page.out.find("sudo usermod \\-aG dialout $USER"), std::string::npos);
      for (const char* kept : {"backups", "traces", "SysInfo.Ini", "English.Ini"})
        EXPECT_NE(page.out.find(kept), std::string::npos) << kept;
    }
    if (groff) {
      const test::ShellRun warnings = test::RunShell("'" + std::string(KX7Q_BIN_DIR) + "/" + program +
                                                     "' --man | groff -man -ww -Tutf8 -z 2>&1");
      EXPECT_EQ(warnings.out, "");
    }
  }
}

TEST(ManualPages, EveryOptionOfTheVirtualRadioHasItsText) {
  // An option too long for the column once ran into its text: "--x N stop ..."
  // read as an option "--x" with the value "N" and no text at all.
  const std::string help = RunProgram("kx7q-sim", "--help").out;
  for (const HelpOption& option : HelpOptions(help)) {
    const std::size_t line = help.find("\n  " + option.name);
    if (line == std::string::npos) continue;  // named in the synopsis only
    const std::string text = help.substr(line + 1, help.find('\n', line + 1) - line - 1);
    // The term, up to the first two blanks, holds the option and its value.
    const std::string term = text.substr(2, text.find("  ", 2) - 2);
    EXPECT_NE(term.find(option.name + (option.value.empty() ? "" : " " + option.value)), std::string::npos) << text;
    EXPECT_NE(text.find("  ", 2), std::string::npos) << text;
  }
}

TEST(ManualPages, VersionAndHelpThatCannotBeWritten) {
  for (const char* program : {"kx7q", "kx7q-cli", "kx7q-sim"}) {
    SCOPED_TRACE(program);
    const test::ShellRun version = RunProgram(program, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(program) + " " + KX7Q_VERSION + "\n");
    if (std::filesystem::is_character_file("/dev/full")) {
      EXPECT_EQ(RunProgram(program, "--help >/dev/full 2>/dev/null").status, 1);
      EXPECT_EQ(RunProgram(program, "--man >/dev/full 2>/dev/null").status, 1);
    }
  }
}

}  // namespace
}  // namespace kx7q
