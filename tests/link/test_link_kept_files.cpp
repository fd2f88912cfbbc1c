// The backups folder and the trace files: where they are, their names, how
// many are kept, and the list of backups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "core/DataFile.h"
#include "core/ImageDefaults.h"
#include "core/Registry.h"
#include "link/BandCheck.h"
#include "link/KeptFiles.h"
#include "settings/RadioInformation.h"
#include "support/TempDir.h"

namespace kx7q {
namespace {

namespace fs = std::filesystem;

// A complete QMV4 code plug built the program's way. Its defaults' time is fixed text, so every
// Plug starts the same.
struct Plug {
  Plug() {
    FillBandList(bands);
    FillRegistry(registry, all);
    ApplyModelInfo(all, registry, bands, "QMV4", 243, true);
    SetImageDefaults(all, bands, [] { return std::string("2010-05-06 12:34:56"); });
  }
  TALL all;
  TMacList registry;
  TFrqList bands;
};

// Fixed time for Keep and NewTracePath; file names and list times are taken from this text.
NowFn At(std::string text) {
  return [text] { return text; };
}

// Sorted so the comparisons do not depend on the order in which the directory is read.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// XDG_DATA_HOME/kx7q/backups and XDG_STATE_HOME/kx7q are used only when the variable is an
// absolute path. An unset, empty or relative value falls back to HOME/.local/share and
// HOME/.local/state.
TEST(KeptFiles, FoldersFollowTheXdgVariables) {
  struct Case {
    const char* data;
    const char* state;
    const char* backups;
    const char* traces;
  };
  const Case cases[] = {
      {"/d", "/s", "/d/kx7q/backups", "/s/kx7q"},
      {nullptr, nullptr, "/home/u/.local/share/kx7q/backups", "/home/u/.local/state/kx7q"},
      {"relative", "", "/home/u/.local/share/kx7q/backups", "/home/u/.local/state/kx7q"},  // not absolute: ignored
  };
  // The environment is process-wide, so HOME is saved here and both XDG variables are cleared
  // afterwards for the tests that follow.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    ::setenv("HOME", "/home/u", 1);
    c.data ? ::setenv("XDG_DATA_HOME", c.data, 1) : ::unsetenv("XDG_DATA_HOME");
    c.state ? ::setenv("XDG_STATE_HOME", c.state, 1) : ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(DefaultBackupFolder(), c.backups);
    EXPECT_EQ(DefaultTraceFolder(), c.traces);
  }
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("XDG_STATE_HOME");
}

// The name is the time as YYYYMMDD-HHMMSS, then the model, then the serial with its space turned
// into '-'. A plug without a serial gets no serial part.
TEST(KeptFiles, BackupIsADataFileNamedByTimeModelAndSerial) {
  test::TempDir dir;
  const std::string folder = dir.File("a/backups");  // made when missing
  Plug p;
  p.all.Modified = true;
  p.all.Radio(0x121) = 0xEE;  // kept as it is: a backup is not clamped
  BackupFolder backups(folder);
  std::string first, second, third;
  // Three keeps in the same second. The first gets the plain time, and the next ones get "-2" and
  // "-3" by their place in that second, even though the serial changed.
  ASSERT_TRUE(backups.Keep(p.all, first, At("2026-12-12 19:05:30")));
  StoreSerialNumber(p.all, "AB 12");
  ASSERT_TRUE(backups.Keep(p.all, second, At("2026-12-12 19:05:30")));
  ASSERT_TRUE(backups.Keep(p.all, third, At("2026-12-12 19:05:30")));
  // Later backups of the same second replace nothing and are named by their place in it.
  EXPECT_EQ(first, folder + "/20261212-190530_QMV4.dat");
  EXPECT_EQ(second, folder + "/20261212-190530-2_QMV4_AB-12.dat");
  EXPECT_EQ(third, folder + "/20261212-190530-3_QMV4_AB-12.dat");
  EXPECT_TRUE(p.all.Modified);  // keeping a backup is no save of the code plug

  TALL opened = p.all;
  // The backup opens as an ordinary data file.
  ASSERT_TRUE(ReadDataFile(opened, p.registry, p.bands, first));
  EXPECT_EQ(opened.ModelCode, "QMV4");
  std::ifstream in(first, std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file is a full data file, with the radio memory at kRadioBase; the unclamped byte is found
  // at its offset there.
  ASSERT_EQ(file.size(), static_cast<std::size_t>(kDataFileSize));
  EXPECT_EQ(static_cast<std::uint8_t>(file[kRadioBase + 0x121]), 0xEE);
}

TEST(KeptFiles, OnlyTheNewestBackupsStayAndOtherFilesAreLeftAlone) {
  test::TempDir dir;
  Plug p;
  dir.PutText("notes.dat", "mine");
  dir.PutText("19990101-000000.txt", "mine too");
  // A limit of 3. The five keeps come out of time order, and the three newest by name time remain;
  // files that are not backups are never counted or removed.
  BackupFolder backups(dir.path(), 3);
  std::string path;
  for (const char* when : {"2026-01-05 10:00:00", "2026-01-01 10:00:00", "2026-01-03 10:00:00",
                           "2026-01-04 10:00:00", "2026-01-02 10:00:00"})
    ASSERT_TRUE(backups.Keep(p.all, path, At(when)));
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"19990101-000000.txt", "20260103-100000_QMV4.dat",
                                                         "20260104-100000_QMV4.dat", "20260105-100000_QMV4.dat",
                                                         "notes.dat"}));
}

// Ordered newest first by time. Within one second, the later place comes first: Z9 is kept first
// and M5 second, so A1, the third, is listed first.
TEST(KeptFiles, ListShowsModelBandSerialAndTimeNewestFirstAlsoWithinOneSecond) {
  test::TempDir dir;
  Plug p;
  BackupFolder backups(dir.path());
  EXPECT_TRUE(backups.List().empty());
  std::string path;
  ASSERT_TRUE(backups.Keep(p.all, path, At("2026-03-04 05:06:07")));
  // Three radios within one second, the serials against their order.
  for (const char* serial : {"Z9", "M5", "A1"}) {
    StoreSerialNumber(p.all, serial);
    ASSERT_TRUE(backups.Keep(p.all, path, At("2026-03-04 05:06:09")));
  }
  // Changes the stored band code, so the next backup's entry shows a different model and band from
  // the others.
  p.all.Radio(kBandCodeAddress) = 0xF0;
  ASSERT_TRUE(backups.Keep(p.all, path, At("2026-03-04 05:06:08")));  // a clock set back
  dir.PutText("20260101-000000_QMV4.dat", "short");  // not a data file: not offered

  const std::vector<BackupEntry> list = backups.List();
  std::vector<std::string> seen;
  for (const BackupEntry& b : list) seen.push_back(b.when + " " + b.serial);
  EXPECT_EQ(seen, (std::vector<std::string>{"2026-03-04 05:06:09 A1", "2026-03-04 05:06:09 M5",
                                            "2026-03-04 05:06:09 Z9", "2026-03-04 05:06:08 A1",
                                            "2026-03-04 05:06:07 "}));
  EXPECT_EQ(list[0].model, "QMV4");
  EXPECT_EQ(ModelAndBand(p.registry, p.bands, list[0].model, list[0].bandCode), "ROZ-KX-7Q(UHF) 400 - 520MHz");
  EXPECT_EQ(ModelAndBand(p.registry, p.bands, list[3].model, list[3].bandCode), "ROZ-KX-7Q(VHF) 134 - 174MHz");
  // The entry's path is the one the matching Keep returned.
  EXPECT_EQ(list[3].path, path);
  // A folder that does not exist lists as empty.
  EXPECT_TRUE(BackupFolder(dir.File("none")).List().empty());
}

// The real folder keeps three: the newest backup of every serial stays, so the old OLD1 file takes
// a place and SHOP keeps only its two newest. Backups in the practice folder inside it are pruned
// on their own limit and never count against real ones.
TEST(KeptFiles, PruningKeepsTheNewestOfEveryRadioAndLeavesPracticeApart) {
  test::TempDir dir;
  Plug p;
  BackupFolder real(dir.path(), 3);
  BackupFolder practice(VirtualBackupFolder(dir.path()), 2);
  std::string path;
  StoreSerialNumber(p.all, "OLD1");  // a customer's radio, written once long ago
  ASSERT_TRUE(real.Keep(p.all, path, At("2025-01-01 09:00:00")));
  StoreSerialNumber(p.all, "SHOP");
  for (const char* when : {"2026-01-01 10:00:00", "2026-01-02 10:00:00", "2026-01-03 10:00:00",
                           "2026-01-04 10:00:00"})
    ASSERT_TRUE(real.Keep(p.all, path, At(when)));
  // A trainee's writes to the virtual radio: many, later than every real one.
  for (int n = 0; n < 5; ++n) ASSERT_TRUE(practice.Keep(p.all, path, At("2026-02-01 10:00:0" + std::to_string(n))));

  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"20250101-090000_QMV4_OLD1.dat", "20260103-100000_QMV4_SHOP.dat",
                                                         "20260104-100000_QMV4_SHOP.dat", "virtual"}));
  EXPECT_EQ(Names(VirtualBackupFolder(dir.path())),
            (std::vector<std::string>{"20260201-100003_QMV4_SHOP.dat", "20260201-100004_QMV4_SHOP.dat"}));
}

// Two writes at once, to two radios with the same serial number in the same
// second: each keeps its own backup, and each file holds its own radio.
TEST(KeptFiles, ParallelWritesKeepABackupEach) {
  test::TempDir dir;
  // A limit of 1000, so pruning removes none of the 50 backups.
  BackupFolder backups(dir.path(), 1000);
  constexpr int kRounds = 25;
  std::vector<std::string> paths[2];
  std::vector<std::thread> writers;
  for (int w = 0; w < 2; ++w) {
    writers.emplace_back([&, w] {
      Plug p;
      StoreSerialNumber(p.all, "SAME");
      // Marks each writer's image, so every file can be traced back to the thread that kept it.
      p.all.Radio(0x10) = static_cast<std::uint8_t>(w);
      for (int n = 0; n < kRounds; ++n) {
        std::string path;
        // Only successful keeps are recorded; the size check below requires all 25 of each writer
        // to succeed.
        if (backups.Keep(p.all, path, At("2026-05-05 05:05:05"))) paths[w].push_back(path);
      }
    });
  }
  for (std::thread& t : writers) t.join();
  std::set<std::string> distinct;
  for (int w = 0; w < 2; ++w) {
    ASSERT_EQ(paths[w].size(), static_cast<std::size_t>(kRounds));
    for (const std::string& path : paths[w]) {
      distinct.insert(path);
      std::ifstream in(path, std::ios::binary);
      const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ASSERT_EQ(file.size(), static_cast<std::size_t>(kDataFileSize)) << path;
      EXPECT_EQ(file[kRadioBase + 0x10], w) << path;
    }
  }
  // 50 different paths means no two keeps got the same name, despite the same second and serial.
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(2 * kRounds));
  EXPECT_EQ(backups.List().size(), static_cast<std::size_t>(2 * kRounds));
}

TEST(KeptFiles, FolderThatCannotBeMadeIsReported) {
  test::TempDir dir;
  dir.PutText("file", "x");
  Plug p;
  std::string path;
  // "file" is a regular file, so the folder cannot be made. Keep returns FileError naming the
  // folder and leaves path empty.
  const Status kept = BackupFolder(dir.File("file/backups")).Keep(p.all, path);
  EXPECT_EQ(kept.key, "FileError");
  EXPECT_EQ(kept.args.at(0), dir.File("file/backups"));
  EXPECT_TRUE(path.empty());
  // Nothing was created beside "file".
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"file"});
  EXPECT_EQ(NewTracePath(dir.File("file/state"), path).key, "FileError");
}

// With a limit of 2, each call removes the oldest traces so that, together with the new one, no
// more than two remain. A name already taken in the same second gets "-2".
TEST(KeptFiles, NewTraceMakesRoomAndNeverReusesAName) {
  test::TempDir dir;
  std::string path;
  for (const char* when : {"2026-01-01 10:00:00", "2026-01-02 10:00:00", "2026-01-03 10:00:00"}) {
    ASSERT_TRUE(NewTracePath(dir.path(), path, At(when), 2));
    dir.PutText(fs::path(path).filename().string(), "trace");
  }
  ASSERT_TRUE(NewTracePath(dir.path(), path, At("2026-01-03 10:00:00"), 2));
  EXPECT_EQ(path, dir.File("trace-20260103-100000-2.txt"));
  // The "-2" file was never written, so only the 10:00:00 trace is left after the fourth call made
  // room.
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"trace-20260103-100000.txt"});
}

}  // namespace
}  // namespace kx7q
