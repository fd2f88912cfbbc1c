// kx7q-cli fleet against kx7q-sim --radios: a box of radios on one cable.
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SimProcess.h"

namespace kx7q {
namespace {

using test::SimProcess;

// rows is standard output split on newlines, with empty lines dropped. err keeps the tool's
// prompts and summary.
struct FleetRun {
  int exitCode;
  QStringList rows;  // standard output, one line per radio
  QString err;
};

// Points the data and state directories into the temporary home. Backups and the kept log then
// land there, and nothing outside the test directory is touched.
QProcessEnvironment Home(const QTemporaryDir& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_DATA_HOME", home.filePath("data"));
  env.insert("XDG_STATE_HOME", home.filePath("state"));
  return env;
}

// Allows up to 90 s for a whole fleet. Both streams are read only after the process has exited.
FleetRun Finish(QProcess& cli) {
  EXPECT_TRUE(cli.waitForFinished(90000));
  return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
          QString::fromUtf8(cli.readAllStandardError())};
}

FleetRun RunCli(const QTemporaryDir& home, const QStringList& args) {
  QProcess cli;
  cli.setProcessEnvironment(Home(home));
  cli.start(QStringLiteral(KX7Q_BIN_DIR "/kx7q-cli"), args);
  return Finish(cli);
}

// A new UHF code plug, as the dealer's.
QString Plug(const QTemporaryDir& home) {
  // The plug is UHF, so any radio of another band must be refused.
  const QString path = home.filePath("plug.dat");
  const FleetRun r = RunCli(home, {"new", "--band", "400 - 520MHz", "-o", path});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  return path;
}

// Splits a log or output row on commas into its seven fields.
QStringList Fields(const QString& row) { return row.split(','); }

TEST(FleetCli, FiveRadiosOneOfTheOtherBandRefusedUntouchedTheOthersKeepTheirSerials) {
  QTemporaryDir home;
  const QString plug = Plug(home);
  SimProcess sim({"--radios", "5", "--odd-band", "3"});
  const QString log = home.filePath("fleet.csv");
  const FleetRun r = RunCli(home, {"fleet", plug, "--port", sim.Path(), "--count", "5", "--log", log});

  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();  // not every radio was programmed
  ASSERT_EQ(r.rows.size(), 5) << r.err.toStdString();
  for (int k = 1; k <= 5; ++k) {
    const QStringList f = Fields(r.rows[k - 1]);
    // The fields follow the log header checked below: radio, serial_before, serial_after, band,
    // result, seconds, backup.
    ASSERT_EQ(f.size(), 7) << r.rows[k - 1].toStdString();
    // The sim's radios carry SN-0001 up to SN-0005. Without --serial-from, the serial after the
    // write equals the serial before it.
    const QString serial = QStringLiteral("SN-000%1").arg(k);
    EXPECT_EQ(f[0], QString::number(k));
    EXPECT_EQ(f[1], serial);
    EXPECT_EQ(f[2], serial);
    EXPECT_EQ(f[3], k == 3 ? "134 - 174MHz" : "400 - 520MHz");
    EXPECT_EQ(f[4], k == 3 ? "refused: other band" : "verified") << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(f[6])) << f[6].toStdString();  // every radio's backup, the refused one's too
  }
  // Four radios were written; the refused one was only read.
  sim.Stop();
  EXPECT_EQ(sim.Errors().count("blocks written"), 4);
  EXPECT_TRUE(r.err.contains("Connect the next radio and switch it on.")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("Take the radio off the cable.")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("Done: 4 of 5 radios programmed and verified.")) << r.err.toStdString();

  // The log saved and the one kept beside the backups hold the same five lines.
  QFile saved(log);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The log uses CRLF line ends. Its 6 lines are the header plus one row per radio, identical to
  // standard output.
  const QStringList lines = QString::fromUtf8(saved.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "radio,serial_before,serial_after,band,result,seconds,backup");
  EXPECT_EQ(lines.mid(1), r.rows);
  const int at = r.err.indexOf("The log is kept in ");
  ASSERT_GE(at, 0) << r.err.toStdString();
  // 19 is the length of "The log is kept in ", so the path runs from there to the end of that
  // line.
  const QString kept = r.err.mid(at + 19).section('\n', 0, 0);
  QFile keptFile(kept);
  ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly)) << kept.toStdString();
  EXPECT_EQ(QString::fromUtf8(keptFile.readAll()).split("\r\n", Qt::SkipEmptyParts), lines);
}

TEST(FleetCli, NumberingFromAFirstSerialCountsItsDigitsUp) {
  QTemporaryDir home;
  const QString plug = Plug(home);
  SimProcess sim({"--radios", "3"});
  // The trailing digits count up once per radio: UNIT-07, then UNIT-08, then UNIT-09.
  const FleetRun r = RunCli(home, {"fleet", plug, "--port", sim.Path(), "--count", "3", "--serial-from", "UNIT-07"});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  ASSERT_EQ(r.rows.size(), 3);
  const char* expected[] = {"UNIT-07", "UNIT-08", "UNIT-09"};
  for (int k = 0; k < 3; ++k) {
    // The serial read from each radio is still the sim's own SN-000k.
    EXPECT_EQ(Fields(r.rows[k])[1], QStringLiteral("SN-000%1").arg(k + 1));
    EXPECT_EQ(Fields(r.rows[k])[2], expected[k]);
  }
  // A first value that has nothing to count is refused before anything starts.
  const FleetRun bad = RunCli(home, {"fleet", plug, "--port", sim.Path(), "--serial-from", "UNIT"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.err.contains("must end in digits")) << bad.err.toStdString();
}

TEST(FleetCli, CtrlCDuringTheSecondRadiosWriteSaysItMayBePartlyWrittenAndLogsIt) {
  QTemporaryDir home;
  const QString plug = Plug(home);
  // --pace slows the three radios, so the signal can land while radio 2 is being written.
  SimProcess sim({"--radios", "3", "--pace"});
  QProcess cli;
  cli.setProcessEnvironment(Home(home));
  cli.start(QStringLiteral(KX7Q_BIN_DIR "/kx7q-cli"), {"fleet", plug, "--port", sim.Path()});
  ASSERT_TRUE(cli.waitForStarted(10000));
  // The progress runs over backup, write and verify: the write is its middle third.
  QString err;
  QElapsedTimer waited;
  waited.start();
  // section(..., 1) keeps only the text after "Programming radio 2". This waits for radio 2's own
  // 40 %, not radio 1's.
  while (cli.state() == QProcess::Running && waited.elapsed() < 60000 &&
         !err.section("Programming radio 2", 1).contains("Writing: 40 %")) {
    cli.waitForReadyRead(50);
    err += QString::fromUtf8(cli.readAllStandardError());
  }
  // If the tool had already exited, the signal below would test nothing.
  ASSERT_EQ(cli.state(), QProcess::Running) << err.toStdString();
  ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
  FleetRun r = Finish(cli);
  // Finish only reads what is left on standard error, so the text gathered in the loop is put in
  // front of it.
  r.err = err + r.err;
  EXPECT_EQ(r.exitCode, 1);
  // Radio 1 was verified and radio 2 was cancelled. Radio 3 was never started, so it has no row.
  ASSERT_EQ(r.rows.size(), 2) << r.err.toStdString();
  EXPECT_EQ(Fields(r.rows[0])[4], "verified");
  EXPECT_EQ(Fields(r.rows[1])[4], "cancelled: Writing was cancelled: the radio may be partly written.");
  EXPECT_TRUE(r.err.contains("restore its backup")) << r.err.toStdString();
  // The message must name radio 2's backup, the path in its last field.
  EXPECT_TRUE(r.err.contains(Fields(r.rows[1])[6])) << r.err.toStdString();  // the backup is named
}

}  // namespace
}  // namespace kx7q
