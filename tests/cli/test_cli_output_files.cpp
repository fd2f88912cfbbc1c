// Files kx7q-cli writes are replaced safely or not at all: a read-only file is
// refused, a device is written to (and stays a device), a folder is refused;
// every refusal exits 1 with the reason and leaves the file as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/CliFixture.h"

namespace kx7q {
namespace {

class CliOutputFiles : public test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    ASSERT_EQ(Cli("new -o a.dat").status, 0);
    dir.PutText("locked", "old");
    ::chmod(dir.File("locked").c_str(), 0444);  // refused even when run as root
    std::filesystem::create_directory(dir.File("folder"));
    std::filesystem::copy_file(dir.File("a.dat"), dir.File("kept.dat"));
    ::chmod(dir.File("kept.dat").c_str(), 0444);
  }
};

TEST_F(CliOutputFiles, EveryCommandThatWritesAFileRefusesWhatItMustNotReplace) {
  const struct {
    const char* command;
    const char* reason;
  } cases[] = {
      {"export-csv a.dat -o locked", "the file is marked read-only"},
      {"export-csv a.dat -o folder", "this is a folder"},
      {"export-csv a.dat -o /dev/full", "the disk is full"},
      {"new -o locked", "the file is marked read-only"},
      {"report a.dat -o locked", "the file is marked read-only"},
      {"report a.dat -o /dev/full", "the disk is full"},
      {"set kept.dat ch1.rx=446.00625", "the file is marked read-only"},
  };
  for (const auto& c : cases) {
    const test::CliRun r = Cli(c.command);
    EXPECT_EQ(r.status, 1) << c.command << "\n" << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.command << "\n" << r.err;
  }
  EXPECT_EQ(dir.Text("locked"), "old");
  EXPECT_EQ(dir.Bytes("kept.dat"), dir.Bytes("a.dat"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the device node is never replaced";
}

TEST_F(CliOutputFiles, ADeviceTakesTheOutputAsItIs) {
  const test::CliRun r = Cli("export-csv a.dat -o /dev/stdout");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Cli("export-csv a.dat").out);
}

}  // namespace
}  // namespace kx7q
