// kx7q-cli write against kx7q-sim radios of each band: a code plug for the
// other variant is never written, another band of the same variant only when
// asked for.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SimProcess.h"

namespace kx7q {
namespace {

using test::SimProcess;

// The exit code and standard error text of one run of kx7q-cli.
struct CliRun {
  int exitCode;
  QString err;
};

CliRun RunCli(const QTemporaryDir& home, const QStringList& args) {
  QProcess cli;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Points the XDG data and state folders into the temporary home, so runs never touch the user's
  // own folders. Runs that share a home also share what is kept there.
  env.insert("XDG_DATA_HOME", home.filePath("data"));
  env.insert("XDG_STATE_HOME", home.filePath("state"));
  cli.setProcessEnvironment(env);
  cli.start(QStringLiteral(KX7Q_BIN_DIR "/kx7q-cli"), args);
  // Waits at most 60 s. On a timeout the failure is recorded, and whatever exit code the process
  // has is returned anyway.
  EXPECT_TRUE(cli.waitForFinished(60000));
  return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
}

// The radio's memory (radio addresses 0x000-0x1AF) as a read gets it.
QByteArray RadioMemory(const QTemporaryDir& home, const SimProcess& sim) {
  const QString path = home.filePath("radio.dat");
  const CliRun r = RunCli(home, {"read", "--port", sim.Path(), "-o", path});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  QFile file(path);
  // The saved file begins with 16 bytes that are not radio memory, and the next 432 (0x1B0) bytes
  // are the radio's. A file that cannot be opened gives an empty array, which fails the comparison
  // with the earlier read.
  return file.open(QIODevice::ReadOnly) ? file.readAll().mid(16, 432) : QByteArray();
}

TEST(BandCheckCli, CodePlugOfAnotherBandLeavesTheRadioAsItWas) {
  const struct {
    const char* radioBand;
    const char* plugBand;
    QStringList options;
    int exitCode;
    QString said;
  } cases[] = {
      {"400 - 520MHz", "134 - 174MHz", {}, 1,
       "The radio is ROZ-KX-7Q(UHF) 400 - 520MHz; the code plug is for ROZ-KX-7Q(VHF) 134 - 174MHz. "
       "Nothing was written."},
      // The other variant stays refused even when a band change is allowed.
      {"134 - 174MHz", "320 - 400MHz", {"--allow-band-change"}, 1,
       "The radio is ROZ-KX-7Q(VHF) 134 - 174MHz; the code plug is for ROZ-KX-7Q(UHF) 320 - 400MHz. "
       "Nothing was written."},
      {"320 - 400MHz", "400 - 520MHz", {}, 1,
       "The radio is ROZ-KX-7Q(UHF) 320 - 400MHz; the code plug is for ROZ-KX-7Q(UHF) 400 - 520MHz. "
       "The band was not changed: nothing was written."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said.toStdString());
    // Each case gets a fresh home and a fresh simulated radio, so one case's backups and memory do
    // not affect the next.
    QTemporaryDir home;
    const QString plug = home.filePath("plug.dat");
    ASSERT_EQ(RunCli(home, {"new", "--band", c.plugBand, "-o", plug}).exitCode, 0);
    SimProcess sim({"--band", c.radioBand});
    // The radio is read before the write, so the later read can show that not one byte changed.
    const QByteArray before = RadioMemory(home, sim);

    const CliRun w = RunCli(home, QStringList{"write", "--port", sim.Path()} + c.options + QStringList{plug});
    EXPECT_EQ(w.exitCode, c.exitCode);
    EXPECT_TRUE(w.err.contains(c.said)) << w.err.toStdString();
    EXPECT_TRUE(w.err.contains("The radio's previous memory is kept in the backup")) << w.err.toStdString();
    // The check refuses before any write session starts.
    EXPECT_FALSE(w.err.contains("Writing:")) << w.err.toStdString();  // no write session began
    EXPECT_EQ(RadioMemory(home, sim), before);
  }
}

TEST(BandCheckCli, SameVariantChangesBandOnlyWithTheOption) {
  QTemporaryDir home;
  const QString plug = home.filePath("plug.dat");
  ASSERT_EQ(RunCli(home, {"new", "--band", "400 - 520MHz", "-o", plug}).exitCode, 0);
  SimProcess sim({"--band", "320 - 400MHz"});

  // Without --allow-band-change the write is refused, and the message names the option.
  const CliRun refused = RunCli(home, {"write", "--port", sim.Path(), plug});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.err.contains("--allow-band-change")) << refused.err.toStdString();

  const CliRun allowed = RunCli(home, {"write", "--allow-band-change", "--port", sim.Path(), plug});
  EXPECT_EQ(allowed.exitCode, 0) << allowed.err.toStdString();
  EXPECT_TRUE(allowed.err.contains("Writing Completed and verified.")) << allowed.err.toStdString();
  // Radio address 0x175 now holds 0xF3, the code of the code plug's 400 - 520MHz band.
  EXPECT_EQ(static_cast<std::uint8_t>(RadioMemory(home, sim).at(0x175)), 0xF3);
}

}  // namespace
}  // namespace kx7q
