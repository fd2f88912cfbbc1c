// kx7q-cli write with its safeguards, backups and trace, against kx7q-sim
// radios of each band: a code plug for the other variant is never written,
// another band of the same variant only when asked for.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SimProcess.h"

namespace kx7q {
namespace {

using test::SimProcess;

// The result of one run of the tool: its exit code, with standard output and standard error each
// decoded as UTF-8.
struct CliRun {
  int exitCode;
  QString out, err;
};

// The tool with its backups and state kept in home.
CliRun RunCli(const QTemporaryDir& home, const QStringList& args,
              const QString& tool = QStringLiteral(KX7Q_BIN_DIR "/kx7q-cli")) {
  // The tool inherits the test's environment, but XDG_DATA_HOME and XDG_STATE_HOME point into
  // home. Backups therefore appear under home/data/kx7q/backups, as the checks below expect, and
  // each test starts from its own empty folders.
  QProcess cli;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_DATA_HOME", home.filePath("data"));
  env.insert("XDG_STATE_HOME", home.filePath("state"));
  cli.setProcessEnvironment(env);
  cli.start(tool, args);
  // If the tool has not finished within 60 s, this records a failure but still returns whatever
  // exit code and output QProcess holds. The caller's own checks then report that state.
  EXPECT_TRUE(cli.waitForFinished(60000));
  return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()), QString::fromUtf8(cli.readAllStandardError())};
}

// An empty array stands for a file that cannot be opened, so a comparison with a missing file
// fails instead of throwing.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The radio's code plug, read as a data file.
QString ReadRadio(const QTemporaryDir& home, const SimProcess& sim) {
  // The data file is always home/radio.dat, so a second read in the same home overwrites the
  // first. RadioMemory relies on that when it reads before and after a write.
  const QString path = home.filePath("radio.dat");
  const CliRun r = RunCli(home, {"read", "--port", sim.Path(), "-o", path});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  return path;
}

// A default safe write, run in three sessions: backup, write and verify. It checks the progress
// text, the listed backup and the trace file.
TEST(SafeWriteCli, BackupWriteAndVerifySucceedAndTheBackupIsListed) {
  QTemporaryDir home;
  SimProcess sim({"--band", "134 - 174MHz"});
  const QString plug = ReadRadio(home, sim);
  const QString trace = home.filePath("write-trace.txt");

  // The plug written is the one just read, so the radio ends up holding the same memory as before.
  const CliRun w = RunCli(home, {"write", "--port", sim.Path(), "--trace", trace, plug});
  EXPECT_EQ(w.exitCode, 0) << w.err.toStdString();
  // To a pipe: one line as each session ends, each complete.
  EXPECT_TRUE(w.err.startsWith("Backing up 1/3 ... 100 %\nWriting 2/3 ... 100 %\nVerifying 3/3 ... 100 % ("))
      << w.err.toStdString();
  // The check covers all of standard error, not only the progress lines.
  EXPECT_FALSE(w.err.contains('\r')) << w.err.toStdString();
  EXPECT_TRUE(w.err.contains("Writing Completed and verified.")) << w.err.toStdString();
  // The success report names the backup file under the data folder that RunCli set.
  EXPECT_TRUE(w.err.contains(home.filePath("data/kx7q/backups/"))) << w.err.toStdString();

  // The read before the write made no backup, so the single safe write should leave exactly one
  // line here.
  const CliRun list = RunCli(home, {"backups"});
  EXPECT_EQ(list.exitCode, 0);
  const QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1) << list.out.toStdString();
  // The radio's name and band are followed by two spaces and then the rest of the entry.
  EXPECT_TRUE(lines[0].startsWith("ROZ-KX-7Q(VHF) 134 - 174MHz  ")) << lines[0].toStdString();
  // The last space-separated field of the line is taken as the backup's file path.
  const QString backup = lines[0].section(' ', -1);
  // The backup holds the radio as it was: the plug just read from it.
  EXPECT_EQ(Contents(backup).mid(16), Contents(plug).mid(16));

  const QByteArray traced = Contents(trace);
  EXPECT_TRUE(traced.contains("session 1/3 backup")) << traced.left(200).toStdString();
  EXPECT_TRUE(traced.contains("session 3/3 verify"));
  EXPECT_TRUE(traced.contains("TX 57 00 00 08 "));  // the first block written
  EXPECT_TRUE(traced.contains("message WriteVerified"));
}

// Each case gets its own home and simulator, so no backup from one case shows up in the next.
TEST(SafeWriteCli, FaultsOfTheRadioAreReportedWithTheBackup) {
  const struct {
    const char* name;
    QStringList simArgs;
    QStringList writeArgs;
    QString message;
    bool backup;
  } cases[] = {
      {"corruption", {"--corrupt", "0x011"}, {}, "These differ:\n  Channel 1: RX Frequency: 433.12500 -> ",
       true},
      {"silent mid-write", {"--silent-after-written", "5"}, {}, "the radio may be partly written.", true},
      {"corruption, no backup", {"--corrupt", "0x011"}, {"--no-backup"}, "Channel 1: RX Frequency",
       false},
  };
  for (const auto& c : cases) {
    QTemporaryDir home;
    // A radio whose first channel is programmed, and the same plug to write.
    const QString plug = home.filePath("plug.dat");
    // The plug comes from new and then has channel 1's RX frequency set. The checks then expect
    // that frequency, 433.12500, in the difference report.
    ASSERT_EQ(RunCli(home, {"new", "-o", plug}).exitCode, 0);
    ASSERT_EQ(RunCli(home, {"set", plug, "ch1.rx=433.125"}).exitCode, 0);
    // The simulator starts with the plug itself as its memory. The only faults are the ones the
    // case's simulator options add.
    SimProcess sim(QStringList{"--image", plug} + c.simArgs);
    const CliRun w = RunCli(home, QStringList{"write", "--port", sim.Path()} + c.writeArgs + QStringList{plug});
    EXPECT_EQ(w.exitCode, 1) << c.name;
    EXPECT_TRUE(w.err.contains(c.message)) << c.name << ": " << w.err.toStdString();
    // The check is an equality with c.backup, so it also proves the backup sentence is absent when
    // --no-backup is given.
    EXPECT_EQ(w.err.contains("The radio's previous memory is kept in the backup " + home.filePath("data/kx7q/backups/")),
              c.backup)
        << c.name << ": " << w.err.toStdString();
  }
}

// A user working in Chinese reads the differing fields in Chinese, never an
// English caption.
TEST(SafeWriteCli, AFailedCheckNamesTheFieldsInTheUsersLanguage) {
  // Every run in this test uses this copy of the binary, with Chinese.Ini and the SysInfo.Ini
  // written below placed in the same folder.
  QTemporaryDir home;
  const QString tool = home.filePath("kx7q-cli");
  ASSERT_TRUE(QFile::copy(KX7Q_BIN_DIR "/kx7q-cli", tool));
  ASSERT_TRUE(QFile::copy(KX7Q_BIN_DIR "/Chinese.Ini", home.filePath("Chinese.Ini")));
  QFile settings(home.filePath("SysInfo.Ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  // These settings list both languages. DefaultLanguage=1 is what makes the Chinese captions
  // expected below appear.
  settings.write("[SysInfo]\nLanguage=English|Chinese\nDefaultLanguage=1\n");
  settings.close();
  const QString plug = home.filePath("plug.dat");
  ASSERT_EQ(RunCli(home, {"new", "-o", plug}, tool).exitCode, 0);
  ASSERT_EQ(RunCli(home, {"set", plug, "ch1.rx=433.125", "ch1.power=High"}, tool).exitCode, 0);
  SimProcess sim(QStringList{"--image", plug, "--corrupt", "0x011"});
  const CliRun w = RunCli(home, {"write", "--port", sim.Path(), plug}, tool);
  EXPECT_EQ(w.exitCode, 1);
  EXPECT_TRUE(w.err.contains(QString::fromUtf8("信道 1: 接收频率: 433.12500 -> "))) << w.err.toStdString();
  EXPECT_FALSE(w.err.contains("RX Frequency")) << w.err.toStdString();
}

// Covers the listing when there are no backups, a backup folder given on the command line, a write
// without verify, and usage errors.
TEST(SafeWriteCli, BackupDirAndEmptyList) {
  QTemporaryDir home;
  // With no backups yet, the listing reports this on standard error.
  EXPECT_TRUE(RunCli(home, {"backups"}).err.contains("There are no backups yet."));
  SimProcess sim({});
  const QString plug = ReadRadio(home, sim);
  const QString elsewhere = home.filePath("elsewhere");
  // --no-verify drops the third session, and --backup-dir sends this write's backup to elsewhere
  // instead of the data folder.
  const CliRun w = RunCli(home, {"write", "--no-verify", "--backup-dir", elsewhere, "--port", sim.Path(), plug});
  EXPECT_EQ(w.exitCode, 0) << w.err.toStdString();
  EXPECT_TRUE(w.err.contains("Writing Completed.")) << w.err.toStdString();
  EXPECT_FALSE(w.err.contains("Verifying"));
  // The one backup shows up only in elsewhere, as a single line, while the default folder stays
  // empty.
  EXPECT_EQ(RunCli(home, {"backups", "--backup-dir", elsewhere}).out.count('\n'), 1);
  EXPECT_TRUE(RunCli(home, {"backups"}).err.contains("There are no backups yet."));
  // An option that lacks its value is a usage error, exit 2, which differs from exit 1 for a
  // failed transfer.
  EXPECT_EQ(RunCli(home, {"write", "--backup-dir"}).exitCode, 2);
  EXPECT_EQ(RunCli(home, {"read", "--no-backup", "-o", "x.dat"}).exitCode, 2);  // a read has no safeguards
}

TEST(SafeWriteCli, BackupThatCannotBeWrittenStopsBeforeTheWrite) {
  QTemporaryDir home;
  SimProcess sim({});
  const QString plug = ReadRadio(home, sim);
  QFile blocker(home.filePath("blocker"));
  // An empty file named blocker exists, so the folder home/blocker/backups can never be created.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder would be
  const CliRun w = RunCli(home, {"write", "--backup-dir", home.filePath("blocker/backups"), "--port", sim.Path(), plug});
  EXPECT_EQ(w.exitCode, 1);
  EXPECT_TRUE(w.err.contains("The radio's memory could not be kept as a backup, so nothing was written.\n  "
                             "The file cannot be read or written.\n  " +
                             home.filePath("blocker/backups")))
      << w.err.toStdString();
  // No "Writing:" text appears, which shows the write never started after the backup failed.
  EXPECT_FALSE(w.err.contains("Writing:")) << w.err.toStdString();
}

// Writing to the port "virtual" needs no simulator. Its backups go to a virtual subfolder that the
// default listing leaves out.
TEST(SafeWriteCli, PracticeOnTheVirtualRadioKeepsItsBackupsApart) {
  QTemporaryDir home;
  const QString plug = home.filePath("plug.dat");
  ASSERT_EQ(RunCli(home, {"new", "-o", plug}).exitCode, 0);
  const CliRun w = RunCli(home, {"write", "--port", "virtual", plug});
  EXPECT_EQ(w.exitCode, 0) << w.err.toStdString();
  EXPECT_TRUE(w.err.contains("kept in the backup " + home.filePath("data/kx7q/backups/virtual/"))) << w.err.toStdString();
  EXPECT_TRUE(RunCli(home, {"backups"}).err.contains("There are no backups yet."));
  const CliRun list = RunCli(home, {"backups", "--virtual", "--json"});
  EXPECT_EQ(list.exitCode, 0);
  // The JSON entry names the virtual radio's band and model.
  EXPECT_TRUE(list.out.contains("\"radio\": \"ROZ-KX-7Q(UHF) 400 - 520MHz\", \"model\": \"QMV4\", \"serial_number\": \"\""))
      << list.out.toStdString();
  EXPECT_TRUE(list.out.contains("\"file\": \"" + home.filePath("data/kx7q/backups/virtual/"))) << list.out.toStdString();
  // Exactly one backup is listed for the virtual radio.
  EXPECT_EQ(list.out.count("\"radio\""), 1);
}

// The radio's memory (radio addresses 0x000-0x1AF) as a read gets it.
QByteArray RadioMemory(const QTemporaryDir& home, const SimProcess& sim) {
  // The radio's memory starts at offset 16 in the data file. 432 bytes is 0x1B0, which covers
  // addresses 0x000 through 0x1AF.
  return Contents(ReadRadio(home, sim)).mid(16, 432);
}

// For every pair of bands here the write is refused. The backup is still made, no write session
// starts, and the radio's memory reads back unchanged.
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
    QTemporaryDir home;
    const QString plug = home.filePath("plug.dat");
    // new --band creates a plug for the case's band, and the simulator runs on a different one.
    ASSERT_EQ(RunCli(home, {"new", "--band", c.plugBand, "-o", plug}).exitCode, 0);
    SimProcess sim({"--band", c.radioBand});
    // This read writes radio.dat and leaves plug.dat untouched.
    const QByteArray before = RadioMemory(home, sim);

    const CliRun w = RunCli(home, QStringList{"write", "--port", sim.Path()} + c.options + QStringList{plug});
    EXPECT_EQ(w.exitCode, c.exitCode);
    EXPECT_TRUE(w.err.contains(c.said)) << w.err.toStdString();
    // The backup is taken before the band check refuses, so even a refused write names it.
    EXPECT_TRUE(w.err.contains("The radio's previous memory is kept in the backup")) << w.err.toStdString();
    EXPECT_FALSE(w.err.contains("Writing:")) << w.err.toStdString();  // no write session began
    EXPECT_EQ(RadioMemory(home, sim), before);
  }
}

// A plug for 400 - 520MHz on a radio set to 320 - 400MHz is the same variant but another band.
TEST(BandCheckCli, SameVariantChangesBandOnlyWithTheOption) {
  QTemporaryDir home;
  const QString plug = home.filePath("plug.dat");
  ASSERT_EQ(RunCli(home, {"new", "--band", "400 - 520MHz", "-o", plug}).exitCode, 0);
  SimProcess sim({"--band", "320 - 400MHz"});

  const CliRun refused = RunCli(home, {"write", "--port", sim.Path(), plug});
  EXPECT_EQ(refused.exitCode, 1);
  // The refusal points the user to the option that would allow the write.
  EXPECT_TRUE(refused.err.contains("--allow-band-change")) << refused.err.toStdString();

  const CliRun allowed = RunCli(home, {"write", "--allow-band-change", "--port", sim.Path(), plug});
  EXPECT_EQ(allowed.exitCode, 0) << allowed.err.toStdString();
  EXPECT_TRUE(allowed.err.contains("Writing Completed and verified.")) << allowed.err.toStdString();
  // 0xF3 is the code that CompareBands names as UHF 400 - 520MHz. Reading it back at 0x175 shows
  // the radio took the plug's band.
  EXPECT_EQ(static_cast<std::uint8_t>(RadioMemory(home, sim).at(0x175)), 0xF3);
}

}  // namespace
}  // namespace kx7q
