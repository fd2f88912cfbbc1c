// kx7q-cli read and write against the virtual radio.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SimProcess.h"

namespace kx7q {
namespace {

using test::SimProcess;

struct CliRun {
  int exitCode;
  QString err;
};

// Starts kx7q-cli from the build's binary directory and blocks until it exits, with a 30 s limit.
// A wait that times out fails the test, but the run is still returned. Only standard error is
// collected, decoded as UTF-8, because the status messages the tests look for appear there;
// standard output is not read.
CliRun RunCli(const QStringList& args) {
  QProcess cli;
  cli.start(QStringLiteral(KX7Q_BIN_DIR "/kx7q-cli"), args);
  EXPECT_TRUE(cli.waitForFinished(30000));
  return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
}

// Reads a 134 - 174MHz radio into a file and checks the file. It then writes that file to a second
// virtual radio and compares what that radio stored with what was read.
TEST(LinkCli, ReadThenWriteBack) {
  QTemporaryDir dir;
  const QString read = dir.filePath("read.dat");
  {
    // The sim lives only inside this block, so it is gone before the saved file is opened below.
    // With --once it serves a single session.
    SimProcess sim({"--band", "134 - 174MHz", "--once"});
    const CliRun r = RunCli({"read", "--port", sim.Path(), "-o", read});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Reading Completed.")) << r.err.toStdString();
  }
  QFile file(read);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The file is 464 bytes: a 16-byte header followed by the radio's memory. That is why every
  // offset below is written as 16 + address.
  ASSERT_EQ(bytes.size(), 464);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[16 + 0x175]), 0xF0);  // the radio's band

  const QString saved = dir.filePath("radio.dat");
  // With --save, the sim stores what it was sent in saved. The WaitForExit below has to come
  // first, so that the file is complete before it is read.
  SimProcess sim({"--save", saved, "--once"});
  const CliRun w = RunCli({"write", "--port", sim.Path(), read});
  EXPECT_EQ(w.exitCode, 0) << w.err.toStdString();
  EXPECT_TRUE(w.err.contains("Writing Completed.")) << w.err.toStdString();
  ASSERT_TRUE(sim.WaitForExit());
  QFile radio(saved);
  ASSERT_TRUE(radio.open(QIODevice::ReadOnly));
  const QByteArray written = radio.readAll();
  // Channels and settings arrive as read; the write stamps 0x190 anew.
  EXPECT_EQ(written.mid(16, 0x190), bytes.mid(16, 0x190));
}

// Each case makes a read fail in a different way. Every case must exit with 1, print its message,
// and leave no output file behind.
TEST(LinkCli, FailuresExitWithTheMessageAndWriteNoFile) {
  QTemporaryDir dir;
  const QString out = dir.filePath("out.dat");
  const struct {
    const char* name;
    QStringList simArgs;  // empty: no radio, a missing device
    QString message;
  } cases[] = {
      {"another model", {"--model", "ZZ99"}, "Model Type Wrong."},
      {"wrong key", {"--wrong-key"}, "Please check all connections"},
      {"silence", {"--silent-after", "2"}, "Please check all connections"},
      {"no device", {}, "Cannot Open Communication Port."},
  };
  for (const auto& c : cases) {
    std::unique_ptr<SimProcess> sim;
    // When there is no sim, the port names a path in the temporary directory that is never
    // created, so opening it fails.
    QString port = dir.filePath("missing-device");
    if (!c.simArgs.isEmpty()) {
      // A unique_ptr lets the sim be absent in the no-device case, and it stops each case's sim at
      // the end of its iteration.
      sim = std::make_unique<SimProcess>(c.simArgs);
      port = sim->Path();
    }
    const CliRun r = RunCli({"read", "--port", port, "-o", out});
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_TRUE(r.err.contains(c.message)) << c.name << ": " << r.err.toStdString();
    // All cases share out. A file left behind by one case would also fail every later case, so
    // each check depends on none having been written before it.
    EXPECT_FALSE(QFile::exists(out)) << c.name;
  }
}

// --port virtual: the tool serves a virtual radio itself, no kx7q-sim needed.
TEST(LinkCli, ReadsItsOwnVirtualRadio) {
  QTemporaryDir dir;
  // A file for the radio to hold: channel 1's record marked.
  const QString held = dir.filePath("held.dat");
  // Every byte starts as 0xFF. Then come the five-byte marker at the start, the band byte at 16 +
  // 0x175, and channel 1's RX frequency at 16 + 0x10.
  QByteArray image(464, '\xFF');
  image.replace(0, 5, "PQMV4");
  image[16 + 0x175] = static_cast<char>(0xF1);  // 200 - 260MHz
  image.replace(16 + 0x10, 4, QByteArray::fromHex("00002521"));  // 212.50000 MHz
  {
    QFile f(held);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(image);
  }
  const struct {
    const char* name;
    QString port;
    std::uint8_t band;     // at 0x175 of what was read
    QByteArray channel1;   // RX frequency of channel 1
  } cases[] = {
      {"current band", "virtual", 0xF3, QByteArray::fromHex("00006040")},         // 406.00000
      {"band named", "virtual:134-174", 0xF0, QByteArray::fromHex("00000014")},  // 140.00000
      {"data file", "virtual:" + held, 0xF1, QByteArray::fromHex("00002521")},
  };
  for (const auto& c : cases) {
    const QString out = dir.filePath("out.dat");
    // The file is removed before each read, so only that read can have created it.
    QFile::remove(out);
    const CliRun r = RunCli({"read", "--port", c.port, "-o", out});
    ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.err.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[16 + 0x175]), c.band) << c.name;
    EXPECT_EQ(bytes.mid(16 + 0x10, 4).toHex(), c.channel1.toHex()) << c.name;
  }

  // What was read goes back to a virtual radio of its band.
  const CliRun written = RunCli({"write", "--port", "virtual", dir.filePath("out.dat")});
  // The write sends the out.dat from the last case, the one read from the data file.
  EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
  EXPECT_TRUE(written.err.contains("Writing Completed.")) << written.err.toStdString();

  const QString out = dir.filePath("none.dat");
  // Both an unknown band range and a data file that does not exist must fail with 1 and create no
  // file. Only the band case has its message checked, on the line below the loop.
  for (const QString& port : {QString("virtual:99-100"), "virtual:" + dir.filePath("missing.dat")}) {
    const CliRun r = RunCli({"read", "--port", port, "-o", out});
    EXPECT_EQ(r.exitCode, 1) << port.toStdString();
    EXPECT_FALSE(QFile::exists(out)) << port.toStdString();
  }
  EXPECT_TRUE(RunCli({"read", "--port", "virtual:99-100", "-o", out}).err.contains("The band is not known."));
}

TEST(LinkCli, UsageErrors) {
  // Exit code 2 marks usage errors: a read without -o, a write without a file to send, and an
  // unknown option.
  EXPECT_EQ(RunCli({"read", "--port", "COM1"}).exitCode, 2);
  EXPECT_EQ(RunCli({"write", "--port", "COM1"}).exitCode, 2);
  EXPECT_EQ(RunCli({"read", "--bogus"}).exitCode, 2);
}

}  // namespace
}  // namespace kx7q
