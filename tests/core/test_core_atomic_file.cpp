// Saving replaces a file whole or not at all, and never replaces what is no
// regular file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/AtomicFile.h"
#include "support/TempDir.h"

namespace kx7q {
namespace {

using test::TempDir;

// The temporary files of saves in a folder.
std::vector<std::string> TempsIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.find(kSaveTempMarker) != std::string::npos) found.push_back(name);
  }
  return found;
}

// A process number that no process has (a child that has ended and been reaped).
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(AtomicFile, RefusesWhatItMustNotReplaceAndLeavesItAsItWas) {
  TempDir dir;
  dir.PutText("locked.csv", "old");
  ::chmod(dir.File("locked.csv").c_str(), 0444);  // refused even for root
  std::filesystem::create_directory(dir.File("folder.dat"));
  struct Case {
    std::string path, reason;
  } cases[] = {
      {dir.File("locked.csv"), "WhyReadOnlyFile"},
      {dir.File("folder.dat"), "WhyIsFolder"},
      {dir.File("no/such/folder.dat"), "WhyNoSuchFile"},
  };
  for (const Case& c : cases) {
    const Status status = WriteFileAtomically(c.path, "new");
    EXPECT_EQ(status.key, "FileError") << c.path;
    EXPECT_EQ(status.reason, c.reason) << c.path;
    EXPECT_EQ(status.args, std::vector<std::string>{c.path});
  }
  EXPECT_EQ(dir.Text("locked.csv"), "old");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.dat")));
  EXPECT_TRUE(TempsIn(dir.path()).empty());
}

TEST(AtomicFile, ADeviceIsWrittenToAndStaysADevice) {
  // /dev/full as root used to be replaced by an ordinary file.
  const Status full = WriteFileAtomically("/dev/full", "channels");
  EXPECT_EQ(full.reason, "WhyDiskFull");
  EXPECT_EQ(full.args, std::vector<std::string>{"/dev/full"});
  EXPECT_TRUE(WriteFileAtomically("/dev/null", "channels").ok());
  for (const char* device : {"/dev/full", "/dev/null"}) {
    struct stat info {};
    ASSERT_EQ(::stat(device, &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << device;
  }
}

TEST(AtomicFile, ANamedPipeIsWrittenToAndOneNobodyReadsIsRefusedAtOnce) {
  TempDir dir;
  const std::string fifo = dir.File("out.csv");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  const Status unread = WriteFileAtomically(fifo, "no reader");
  EXPECT_EQ(unread.reason, "WhyNoReader");

  const std::string content(100000, 'c');  // more than a pipe holds at once
  std::string received;
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  // The reader's open may come later than the save's: try until it is there.
  Status written = unread;
  while (written.reason == "WhyNoReader") written = WriteFileAtomically(fifo, content);
  reader.join();
  EXPECT_TRUE(written.ok());
  EXPECT_EQ(received, content);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(AtomicFile, AReplacedFileKeepsItsPermissions) {
  TempDir dir;
  dir.PutText("radio.dat", "old");
  ::chmod(dir.File("radio.dat").c_str(), 0600);
  ASSERT_TRUE(WriteFileAtomically(dir.File("radio.dat"), "new").ok());
  struct stat info {};
  ::stat(dir.File("radio.dat").c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(dir.Text("radio.dat"), "new");
}

TEST(AtomicFile, ASaveRemovesTheTemporaryFilesOfKilledSavesBesideIt) {
  TempDir dir;
  const std::string dead = ".radio.dat" + std::string(kSaveTempMarker) + std::to_string(EndedProcess()) + "-AbCdEf";
  // A save still running in a live process, and another file's leftovers.
  const std::string running = ".radio.dat" + std::string(kSaveTempMarker) + std::to_string(::getppid()) + "-XyZxYz";
  const std::string other = ".other.dat" + std::string(kSaveTempMarker) + std::to_string(EndedProcess()) + "-QqQqQq";
  for (const std::string& name : {dead, running, other}) dir.PutText(name, "half");
  ASSERT_TRUE(WriteFileAtomically(dir.File("radio.dat"), "new").ok());
  std::vector<std::string> left = TempsIn(dir.path());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{other, running}));
}

// A child saves two contents in turn, as fast as it can; it is killed at a
// random moment, hundreds of times. Every time the file is one content or the
// other, and the next save leaves no temporary file behind.
TEST(AtomicFile, AKilledSaveLeavesTheOldOrTheNewFile) {
  TempDir dir;
  const std::string path = dir.File("channels.csv");
  const std::string contents[] = {std::string(464, 'A'), std::string(70000, 'B')};  // one write, many
  ASSERT_TRUE(WriteFileAtomically(path, contents[0]).ok());
  std::mt19937 random(7);
  std::uniform_int_distribution<int> micros(0, 3000);
  int leftTemps = 0;
  for (int kill = 0; kill < 300; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) WriteFileAtomically(path, contents[i % 2]);
    }
    ::usleep(static_cast<useconds_t>(micros(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = dir.Text("channels.csv");
    ASSERT_TRUE(now == contents[0] || now == contents[1]) << "kill " << kill << ": " << now.size() << " bytes";
    leftTemps += TempsIn(dir.path()).empty() ? 0 : 1;
  }
  ASSERT_TRUE(WriteFileAtomically(path, "last").ok());
  EXPECT_TRUE(TempsIn(dir.path()).empty()) << leftTemps << " kills had left a temporary file";
  EXPECT_EQ(dir.Text("channels.csv"), "last");
}

// The disk fills up half way (a file size limit stands in for the full disk).
TEST(AtomicFile, AFullDiskLeavesTheOldFile) {
  TempDir dir;
  dir.PutText("report.pdf", "old report");
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing the saver
    const rlimit limit{16384, 16384};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const Status status = WriteFileAtomically(dir.File("report.pdf"), std::string(100000, 'p'));
    ::_exit(!status.ok() && status.key == "FileError" ? 0 : 1);
  }
  int result = -1;
  ::waitpid(child, &result, 0);
  EXPECT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == 0) << "the save must fail";
  EXPECT_EQ(dir.Text("report.pdf"), "old report");
  EXPECT_TRUE(TempsIn(dir.path()).empty());
}

}  // namespace
}  // namespace kx7q
