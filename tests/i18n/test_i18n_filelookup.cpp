// Where the shipped files and the user's own language files are found, and
// how the user's languages join the language list.
#include <gtest/gtest.h>

#include <filesystem>

#include "i18n/FileLookup.h"
#include "i18n/IniFile.h"
#include "i18n/Language.h"
#include "i18n/ProgramSettings.h"
#include "support/TempDir.h"

namespace kx7q {
namespace {

// An installed tree: usr/bin/ (the program's folder), usr/share/kx7q/ and the
// user's configuration folder.
class Installed : public ::testing::Test {
 protected:
  test::TempDir dir;
  TALL all;

  void SetUp() override {
    for (const char* folder : {"usr/bin", "usr/share/kx7q", "home/kx7q"})
      std::filesystem::create_directories(dir.File(folder));
    all.AppDir = dir.File("usr/bin/");
    all.DataDir = InstalledDataDir(all.AppDir);
    all.UserDir = dir.File("home/kx7q/");
  }
};

TEST_F(Installed, TheSharedFolderLiesBesideTheProgramsFolder) {
  EXPECT_EQ(all.DataDir, dir.File("usr/share/kx7q/"));
  EXPECT_EQ(InstalledDataDir("/opt/kx7q/bin/"), "/opt/kx7q/share/kx7q/");
}

TEST_F(Installed, ShippedFilesBesideTheProgramComeFirstThenTheSharedFolder) {
  EXPECT_EQ(FindShippedFile(all, "SysInfo.Ini"), "");
  dir.PutText("usr/share/kx7q/SysInfo.Ini", "");
  EXPECT_EQ(FindShippedFile(all, "SysInfo.Ini"), dir.File("usr/share/kx7q/SysInfo.Ini"));
  dir.PutText("usr/bin/SysInfo.Ini", "");
  EXPECT_EQ(FindShippedFile(all, "SysInfo.Ini"), dir.File("usr/bin/SysInfo.Ini"));
  // The user's folder holds no shipped files.
  dir.PutText("home/kx7q/Manual_English.html", "");
  EXPECT_EQ(FindShippedFile(all, "Manual_English.html"), "");
}

TEST_F(Installed, MessageTextsComeFromTheSharedFolderOrTheUsersOwnFile) {
  dir.PutText("usr/share/kx7q/Chinese.Ini", "[Language]\nReadOk=shipped\n");
  dir.PutText("home/kx7q/Chinese.Ini", "[Language]\nReadOk=own copy\n");
  dir.PutText("home/kx7q/Mine.Ini", "[Language]\nReadOk=mine\n");
  struct Case {
    const char* language;
    const char* readOk;
  };
  // A shipped language keeps its shipped file; the user's own is found in
  // the user's folder; an unknown one gives the English default.
  for (const Case& c : {Case{"Chinese", "shipped"}, Case{"Mine", "mine"}, Case{"Nowhere", "Reading Completed."}}) {
    all.LanguageName = c.language;
    TLanguage texts;
    LoadMessageTexts(texts, all);
    EXPECT_EQ(texts.Text("ReadOk"), c.readOk) << c.language;
  }
  EXPECT_EQ(LanguageFilePath(all, "Nowhere"), dir.File("usr/bin/Nowhere.Ini"));
}

TEST_F(Installed, TheUsersLanguageFilesJoinTheListAfterTheListedOnes) {
  dir.PutText("home/kx7q/SysInfo.Ini", "[SysInfo]\n");
  dir.PutText("home/kx7q/Zulu.Ini", "");
  dir.PutText("home/kx7q/Alpha.Ini", "");
  dir.PutText("home/kx7q/English.Ini", "");  // listed already
  dir.PutText("home/kx7q/notes.txt", "");
  std::filesystem::create_directories(dir.File("home/kx7q/Folder.Ini"));
  EXPECT_EQ(UserLanguages(all.UserDir, {"English", "Chinese"}), (std::vector<std::string>{"Alpha", "Zulu"}));
  EXPECT_TRUE(UserLanguages(dir.File("missing/"), {}).empty());
  EXPECT_TRUE(UserLanguages("", {}).empty());

  IniFile settings;
  settings.Write("SysInfo", "Language", "English|Chinese|Klingon");
  settings.Write("SysInfo", "English", "English|Chinese");  // no display name for Klingon
  settings.Write("SysInfo", "DefaultLanguage", "4");
  all.LanguageName = "English";
  EXPECT_EQ(AvailableLanguages(settings, all),
            (std::vector<std::string>{"English", "Chinese", "Klingon", "Alpha", "Zulu"}));
  // Every entry keeps its position: the listed language without a display
  // name shows its file name.
  EXPECT_EQ(AvailableDisplayNames(settings, all),
            (std::vector<std::string>{"English", "Chinese", "Klingon", "Alpha", "Zulu"}));
  ReadSettings(all, settings);
  EXPECT_EQ(all.LanguageName, "Zulu");

  // Without languages of the user's own the lists are as configured.
  all.UserDir.clear();
  all.LanguageName = "English";
  EXPECT_EQ(AvailableDisplayNames(settings, all), (std::vector<std::string>{"English", "Chinese"}));
  ReadSettings(all, settings);
  EXPECT_EQ(all.LanguageName, "");
}

}  // namespace
}  // namespace kx7q
