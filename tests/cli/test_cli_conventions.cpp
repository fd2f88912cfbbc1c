// kx7q-cli's manners as a Unix tool: output that cannot be written fails,
// mistakes of usage name the nearest command or option and exit 2, and
// "-o -" means standard output.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/CliFixture.h"

namespace kx7q {
namespace {

using test::CliRun;

// Each test gets plug.dat with one programmed channel and an untouched other.dat, both made by the
// tool itself, so a failed setup stops the test before any case runs.
class CliConventions : public test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    ASSERT_EQ(Cli("new -o plug.dat").status, 0);
    ASSERT_EQ(Cli("set plug.dat ch1.rx=462.5625").status, 0);
    ASSERT_EQ(Cli("new -o other.dat").status, 0);
  }
};

TEST_F(CliConventions, OutputThatCannotBeWrittenFails) {
  // Writes to /dev/full fail with "no space left", which forces every command's output to fail; on
  // systems without that device the test is skipped.
  if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  struct Case {
    const char* args;
    int status;
  } cases[] = {
      {"show plug.dat", 1},
      {"show --json plug.dat", 1},
      {"show -o - plug.dat", 1},
      {"export-csv plug.dat", 1},
      {"backups --json --backup-dir none", 1},
      {"new -o -", 1},
      {"--help", 1},
      {"set --help", 1},
      {"diff plug.dat other.dat", 2},  // 1 would say "the files differ"
  };
  for (const Case& c : cases) {
    CliRun r = Cli(std::string(c.args) + " >/dev/full");
    EXPECT_EQ(r.status, c.status) << c.args;
    // Each command must name standard output and the full disk in the same message, rather than
    // exiting quietly with a half-written result.
    EXPECT_NE(r.err.find("kx7q-cli: The file cannot be read or written. (standard output: the disk is full.)"),
              std::string::npos)
        << c.args << ": " << r.err;
  }
  // The same to a file that takes it: no message.
  CliRun r = Cli("show --json plug.dat >out.json");
  // The same command with a writable file gives status 0 and nothing on standard error, so the
  // message above comes only from the failed write.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

// Every case must exit 2 with nothing on standard output; a suggestion is added only when a near
// name exists, so "bogus" ends right after its quote.
TEST_F(CliConventions, MistakesOfUsageNameTheNearestAndExitTwo) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"help bogus", "unknown command 'bogus'\n"},
      {"help shwo", "unknown command 'shwo'; did you mean show?"},
      {"exprot-csv plug.dat", "unknown command 'exprot-csv'; did you mean export-csv?"},
      {"--verison", "unknown option '--verison'; did you mean --version?"},
      {"show --jsn plug.dat", "unknown option '--jsn'; did you mean --json?"},
      {"export-csv plug.dat --ouptut x.csv", "unknown option '--ouptut'; did you mean --output?"},
      // Refused before any port is opened.
      {"write --no-verfy --port COM9 plug.dat", "unknown option '--no-verfy'; did you mean --no-verify?"},
      {"new --band", "--band needs a value"},
      {"set plug.dat ch1.pwer=Low", "unknown key 'ch1.pwer'; did you mean ch1.power?"},
      {"set plug.dat squelch=7", "unknown key 'squelch'; did you mean squelch_level?"},
  };
  for (const Case& c : cases) {
    CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  // help with a known command, or with none, is not a mistake and exits 0.
  EXPECT_EQ(Cli("help show").status, 0);
  EXPECT_EQ(Cli("help").status, 0);
}

TEST_F(CliConventions, DashAsOutputIsStandardOutput) {
  const std::string shown = Cli("show plug.dat").out;
  const std::string csv = Cli("export-csv plug.dat").out;
  ASSERT_NE(csv, "");
  EXPECT_EQ(Cli("show -o - plug.dat").out, shown);
  EXPECT_EQ(Cli("export-csv plug.dat -o -").out, csv);
  // new -o - puts the whole new data file on standard output: 464 bytes.
  EXPECT_EQ(Cli("new -o -").out.size(), 464u);
  CliRun report = Cli("report plug.dat -o -");
  EXPECT_EQ(report.status, 0) << report.err;
  // report -o - writes the PDF itself to standard output, checked by its %PDF- start, and no file
  // named "-" may appear in the folder.
  EXPECT_EQ(report.out.rfind("%PDF-", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir.File("-")));

  // -o FILE: the same text in the file, nothing on standard output.
  CliRun r = Cli("show --json -o plug.json plug.dat");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // With -o FILE, the file holds exactly the text that standard output would get.
  EXPECT_EQ(dir.Text("plug.json"), Cli("show --json plug.dat").out);
}

}  // namespace
}  // namespace kx7q
