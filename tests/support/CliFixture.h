#pragma once
// kx7q-cli as a user runs it: a copy of the tool in a fresh folder (so that no
// SysInfo.Ini or language file of another run applies), its output, its exit
// status and the files it leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace kx7q::test {

struct CliRun {
  int status;
  std::string out, err;
};

class CliFixture : public ::testing::Test {
 protected:
  TempDir dir;
  std::string tool;

  void SetUp() override {
    tool = dir.File("kx7q-cli");
    std::filesystem::copy_file(std::string(KX7Q_BIN_DIR) + "/kx7q-cli", tool);
  }

  // Runs the tool in the folder with a shell-quoted argument string.
  CliRun Cli(const std::string& arguments) {
    const std::string errFile = dir.File("stderr.txt");
    const std::string command = "cd '" + dir.path() + "' && '" + tool + "' " + arguments + " 2>'" + errFile + "'";
    const ShellRun shell = RunShell(command);
    CliRun run{};
    run.status = shell.status;
    run.out = shell.out;
    run.err = dir.Text("stderr.txt");
    return run;
  }
};

}  // namespace kx7q::test
