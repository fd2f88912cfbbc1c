// The serial adapter on a pseudo-terminal that the test drives itself.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "support/qt/WaitFor.h"

#include "link/PortAccess.h"
#include "link/qt/SerialLink.h"

namespace kx7q {
namespace {

// Opens a pseudo-terminal for each test. The test writes and reads on the master side, and the
// adapter opens the slave at path.
class LinkSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    // O_NONBLOCK lets the master's reads inside WaitFor return at once when nothing is waiting.
    master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    path = ptsname(master);
  }
  void TearDown() override {
    if (master >= 0) close(master);
  }
  // Bytes written to the master reach the adapter as if they came from the radio.
  void FromRadio(std::initializer_list<unsigned char> bytes) {
    const std::vector<unsigned char> b(bytes);
    ASSERT_EQ(write(master, b.data(), b.size()), static_cast<ssize_t>(b.size()));
  }
  // What a break looks like to a port that marks line errors.
  void BreakMarker() {
    // With PARMRK set, a data byte 0xFF reaches the reader doubled, and a break arrives as FF 00
    // 00. PARMRK is cleared while those three bytes pass, so they arrive as a break mark. The
    // setting is restored after 50 ms.
    termios tio{}, plain{};
    ASSERT_EQ(tcgetattr(master, &tio), 0);
    ASSERT_TRUE(tio.c_iflag & PARMRK) << "the adapter asks the driver to mark line errors";
    plain = tio;
    plain.c_iflag &= ~static_cast<tcflag_t>(PARMRK);
    tcsetattr(master, TCSANOW, &plain);
    FromRadio({0xFF, 0x00, 0x00});
    test::Spin(50);
    tcsetattr(master, TCSANOW, &tio);
  }

  int master = -1;
  std::string path;
  QTemporaryDir dir;
};

TEST_F(LinkSerial, DataPassesUnchangedIncludingFFAndBreaksBecomeLineErrors) {
  SerialLink port(dir.filePath("SysInfo.Ini"));
  // A pseudo-terminal refuses DTR and RTS: that is no failure, nor worth a note.
  ASSERT_TRUE(IsPseudoTerminal(path));
  const Status opened = port.Open(path);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened.detail, "");
  QByteArray got;
  // Received data may arrive in several pieces, so it is collected into got.
  QObject::connect(&port, &SerialLink::received, [&](const QByteArray& b) { got += b; });
  QSignalSpy lineErrors(&port, &SerialLink::lineError);

  FromRadio({0x41, 0xFF, 0x00, 0x42, 0xFF});
  // Each 0xFF, including one at the end, comes through exactly once.
  ASSERT_TRUE(test::WaitFor([&] { return got == QByteArray("\x41\xFF\x00\x42\xFF", 5); }, 5000));
  EXPECT_EQ(lineErrors.count(), 0);

  BreakMarker();
  ASSERT_TRUE(test::WaitFor([&] { return lineErrors.count() == 1; }, 5000));
  FromRadio({0x06});
  // Five data bytes plus 0x06 make six. The break adds nothing to the received data.
  ASSERT_TRUE(test::WaitFor([&] { return got.size() == 6; }, 5000));
  EXPECT_EQ(got.back(), '\x06');

  // What the PC puts reaches the line.
  const std::uint8_t frame[] = {'R', 0x01, 0xA8, 0x08};
  ASSERT_TRUE(port.Put(frame, sizeof frame));
  unsigned char in[8] = {};
  // The loop keeps reading until it gets all four bytes or the first byte is 'R'.
  ASSERT_TRUE(test::WaitFor([&] { return read(master, in, sizeof in) == 4 || in[0] == 'R'; }, 5000));
  EXPECT_EQ(in[0], 'R');
  EXPECT_EQ(port.PendingOutput(), 0);
}

// Closing the master is a hang-up as seen from the adapter's side.
TEST_F(LinkSerial, FarEndClosingClosesThePortAndReportsOnce) {
  SerialLink port(dir.filePath("SysInfo.Ini"));
  ASSERT_TRUE(port.Open(path).ok());
  QSignalSpy lost(&port, &SerialLink::lost);
  close(master);
  master = -1;
  ASSERT_TRUE(test::WaitFor([&] { return lost.count() == 1; }, 5000));
  EXPECT_TRUE(lost.at(0).at(0).toString().startsWith(QString::fromStdString(path) + ": "))
      << lost.at(0).at(0).toString().toStdString();
  EXPECT_FALSE(port.IsOpen());
  // The test waits 200 ms more to show the loss is reported only once.
  test::Spin(200);
  EXPECT_EQ(lost.count(), 1);
}

TEST_F(LinkSerial, OpenFailuresNameThePortAndTheDevice) {
  const std::string nothing = dir.filePath("nothing").toStdString();
  {
    QFile ini(dir.filePath("SysInfo.Ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // COM7 maps to a path that does not exist, and COM8 maps to the pseudo-terminal.
    ini.write(QByteArray::fromStdString("[Ports]\nCOM7=" + nothing + "\nCOM8=" + path + "\n"));
  }
  SerialLink port(dir.filePath("SysInfo.Ini"));
  const Status missing = port.Open("COM7");
  EXPECT_EQ(missing.key, "PortError");
  EXPECT_EQ(missing.reason, "WhyNoSuchDevice");
  // Each failure names both the port's name and its device, in the form "COM7 (device)".
  EXPECT_EQ(missing.args, std::vector<std::string>{"COM7 (" + nothing + ")"});
  EXPECT_EQ(port.Device(), nothing);
  // A port that another program holds is in use, not forbidden.
  {
    QSerialPort held(QString::fromStdString(path));
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    const Status busy = port.Open("COM8");
    EXPECT_EQ(busy.key, "PortError");
    EXPECT_EQ(busy.reason, "WhyPortInUse");
    EXPECT_EQ(busy.args, std::vector<std::string>{"COM8 (" + path + ")"});
  }
  // "COM" has no entry under [Ports].
  const Status unnamed = port.Open("COM");
  EXPECT_EQ(unnamed.key, "PortError");
  EXPECT_FALSE(port.IsOpen());
  // Closing a port that is not open is harmless; so is flushing it (it fails).
  port.Close();
  EXPECT_FALSE(port.FlushInput());
  EXPECT_EQ(port.PendingOutput(), 0);
}

}  // namespace
}  // namespace kx7q
