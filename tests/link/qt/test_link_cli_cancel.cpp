// kx7q-cli read and write stopped from outside, against kx7q-sim: a signal is
// the window's Cancel (the radio is let go with the end of a session, and the
// tool says what it holds), a pulled cable is said to be one.
#include <signal.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SimProcess.h"
#include "support/qt/WaitFor.h"

namespace kx7q {
namespace {

using test::SimProcess;

// The tool running, its standard error read as it comes.
class RunningCli {
 public:
  RunningCli(const QTemporaryDir& home, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_STATE_HOME", home.filePath("state"));
    cli_.setProcessEnvironment(env);
    cli_.start(QStringLiteral(KX7Q_BIN_DIR "/kx7q-cli"), args);
    cli_.waitForStarted(10000);
  }
  ~RunningCli() {
    if (cli_.state() != QProcess::NotRunning) cli_.kill();
    cli_.waitForFinished(5000);
  }
  // Waits until standard error holds text.
  bool WaitFor(const QString& text, int ms = 30000) {
    QDeadlineTimer deadline(ms);
    while (!err_.contains(text) && !deadline.hasExpired() && cli_.state() == QProcess::Running) {
      cli_.waitForReadyRead(100);
      err_ += QString::fromUtf8(cli_.readAllStandardError());
    }
    return err_.contains(text);
  }
  void Signal(int signal) { ::kill(static_cast<pid_t>(cli_.processId()), signal); }
  int Exit() {
    EXPECT_TRUE(cli_.waitForFinished(30000));
    err_ += QString::fromUtf8(cli_.readAllStandardError());
    return cli_.exitStatus() == QProcess::NormalExit ? cli_.exitCode() : -1;
  }
  const QString& Err() const { return err_; }

 private:
  QProcess cli_;
  QString err_;
};

// A code plug whose channels the radio does not hold yet.
QString NewPlug(const QTemporaryDir& home) {
  const QString plug = home.filePath("plug.dat");
  QProcess cli;
  cli.start(QStringLiteral(KX7Q_BIN_DIR "/kx7q-cli"), {"new", "--band", "134 - 174MHz", "-o", plug});
  cli.waitForFinished(30000);
  return plug;
}

TEST(LinkCliCancel, ASignalMidWriteCancelsItAsTheWindowDoes) {
  const struct {
    const char* name;
    int signal;
    int exit;
  } cases[] = {{"SIGINT", SIGINT, 130}, {"SIGTERM", SIGTERM, 143}, {"SIGHUP", SIGHUP, 129}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir home;
    const QString plug = NewPlug(home);
    SimProcess sim({"--band", "134 - 174MHz", "--slow-writes"});  // a write takes about 11 s
    RunningCli cli(home, {"write", "-v", "--port", sim.Path(), plug});
    ASSERT_TRUE(cli.WaitFor("(write block 0x008)")) << cli.Err().toStdString();
    cli.Signal(c.signal);
    EXPECT_EQ(cli.Exit(), c.exit) << cli.Err().toStdString();
    EXPECT_TRUE(cli.Err().contains("kx7q-cli: Writing was cancelled: the radio may be partly written. "
                                   "(The radio's previous memory is kept in the backup " +
                                   home.filePath("data/kx7q/backups/")))
        << cli.Err().toStdString();
    // The radio was told the session is over, with some blocks written.
    QString said;
    EXPECT_TRUE(test::WaitFor([&] { return (said += sim.Errors()).contains(" blocks written"); }, 5000))
        << said.toStdString();
  }
}

TEST(LinkCliCancel, ASignalDuringAReadSavesNothing) {
  QTemporaryDir home;
  SimProcess sim({"--silent"});  // the read waits three seconds for an answer
  const QString out = home.filePath("out.dat");
  const QString trace = home.filePath("trace.txt");
  RunningCli cli(home, {"read", "-v", "--trace", trace, "--port", sim.Path(), "-o", out});
  ASSERT_TRUE(cli.WaitFor("(wake-up, key")) << cli.Err().toStdString();
  cli.Signal(SIGHUP);
  EXPECT_EQ(cli.Exit(), 129) << cli.Err().toStdString();
  EXPECT_TRUE(cli.Err().contains("kx7q-cli: Reading was cancelled: nothing was saved. (Trace of the line: " + trace))
      << cli.Err().toStdString();
  EXPECT_FALSE(QFile::exists(out));
}

TEST(LinkCliCancel, APulledCableMidWriteIsSaidToBeOne) {
  QTemporaryDir home;
  const QString plug = NewPlug(home);
  SimProcess sim({"--band", "134 - 174MHz", "--slow-writes"});
  RunningCli cli(home, {"write", "-v", "--port", sim.Path(), plug});
  ASSERT_TRUE(cli.WaitFor("(write block 0x008)")) << cli.Err().toStdString();
  sim.Stop();  // the far end of the line is gone
  EXPECT_EQ(cli.Exit(), 1) << cli.Err().toStdString();
  EXPECT_TRUE(cli.Err().contains("Writing stopped before the end: the radio may be partly written.\n"
                                 "  The connection to the radio was lost: the cable was pulled out or the adapter "
                                 "is gone."))
      << cli.Err().toStdString();
  EXPECT_FALSE(cli.Err().contains("Cannot Open Communication Port.")) << cli.Err().toStdString();
}

}  // namespace
}  // namespace kx7q
