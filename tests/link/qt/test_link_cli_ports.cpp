// kx7q-cli ports, and reads and writes that take their port from SysInfo.Ini:
// every failure names the port and its device and points to --port and
// "kx7q-cli ports".
#include <QSerialPort>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "SimProcess.h"
#include "support/CliFixture.h"

namespace kx7q {
namespace {

using test::CliRun;
using test::SimProcess;

// The tests use dir and Cli from CliFixture. Each test rewrites the settings file before running
// the tool.
class LinkCliPorts : public test::CliFixture {
 protected:
  void Settings(const std::string& port, const std::string& ports) {
    // This replaces the whole SysInfo.Ini. The configured port goes under [SysInfo] Com=, and
    // ports must already be "NAME=device" lines, each ending in a newline.
    dir.PutText("SysInfo.Ini", "[SysInfo]\nCom=" + port + "\n[Ports]\n" + ports);
  }
};

TEST_F(LinkCliPorts, ReadAndWriteWithoutPortUseTheConfiguredOne) {
  SimProcess sim({});
  // The configured name is lower-case com7, while [Ports] maps COM7. The read can only pass if the
  // lookup ignores case.
  Settings("com7", "COM7=" + sim.Path().toStdString() + "\n");
  const CliRun read = Cli("read -q -o read.dat");
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.err, "");  // --quiet: not a word of success
  EXPECT_TRUE(std::filesystem::exists(dir.File("read.dat")));
  // The write sends the file the read has just saved, without a backup or a verify.
  const CliRun write = Cli("write --no-backup --no-verify read.dat");
  EXPECT_EQ(write.status, 0) << write.err;
  EXPECT_NE(write.err.find("Writing Completed."), std::string::npos) << write.err;
}

TEST_F(LinkCliPorts, FailuresNameThePortAndItsDeviceAndPointToThePortList) {
  SimProcess silent({"--silent"});
  // gone is never created, so any port mapped to it has no device.
  const std::string gone = dir.File("gone");
  const std::string pty = silent.Path().toStdString();
  const struct {
    const char* name;
    std::string port;
    std::string message;
    std::string why;
  } cases[] = {
      {"device not there", "COM9", "Cannot Open Communication Port.",
       "COM9 (" + gone + "): the device is not there (is the cable plugged in?)."},
      {"number without device", "COM99", "Cannot Open Communication Port.",
       "No serial device belongs to the port name \"COM99\"."},
      {"radio silent", "COM7", "Please check all connections and communication port settings.",
       "The radio on COM7 (" + pty + ") does not answer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only Com= changes between cases. COM7 is always the silent sim, COM9 is the missing path,
    // and COM99 has no [Ports] entry at all.
    Settings(c.port, "COM7=" + pty + "\nCOM9=" + gone + "\n");
    for (const char* command : {"read -o out.dat", "write --no-backup plug.dat"}) {
      SCOPED_TRACE(command);
      // A write needs a plug file, so "new" makes one before each write. rfind with 0 is a prefix
      // test.
      if (std::string(command).rfind("write", 0) == 0) ASSERT_EQ(Cli("new -o plug.dat").status, 0);
      const CliRun r = Cli(command);
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("Choose the port with --port PORT; \"kx7q-cli ports\" lists the ports present."),
                std::string::npos)
          << r.err;
      // None of these failures may mention dialout.
      EXPECT_EQ(r.err.find("dialout"), std::string::npos) << r.err;
      // out.dat must not exist after either command, the write included.
      EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
    }
  }
}

TEST_F(LinkCliPorts, PortsListsTheDevicesThereWithoutOpeningThem) {
  SimProcess sim({});
  Settings("COM7", "COM7=" + sim.Path().toStdString() + "\nCOM8=" + dir.File("gone") + "\n");
  // Held by another program: a listing that opened ports would leave it out.
  QSerialPort held(sim.Path());
  // The sim's terminal is held open here for the rest of the test.
  ASSERT_TRUE(held.open(QIODevice::ReadWrite));
  const CliRun r = Cli("ports");
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string com7;
  for (std::string line; std::getline(lines, line);) {
    // COM8's device does not exist, so no line may start with "COM8 ".
    EXPECT_NE(line.rfind("COM8 ", 0), 0u) << "a device that is not there: " << line;
    if (line.rfind("COM7 ", 0) == 0) com7 = line;
  }
  // The COM7 line must show its device path set off by spaces, and must mark itself as the
  // configured one.
  EXPECT_NE(com7.find(" " + sim.Path().toStdString() + " "), std::string::npos) << r.out;
  EXPECT_NE(com7.find("(the configured port)"), std::string::npos) << r.out;

  // An extra operand to ports is a usage error.
  EXPECT_EQ(Cli("ports extra").status, 2);
}

}  // namespace
}  // namespace kx7q
