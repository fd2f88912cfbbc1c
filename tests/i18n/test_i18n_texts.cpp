// Message texts and the program settings file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "i18n/IniFile.h"
#include "i18n/Language.h"
#include "i18n/ProgramSettings.h"
#include "i18n/RecentFiles.h"
#include "support/TempDir.h"

namespace kx7q {
namespace {

// The spelled-out keys pin a few texts exactly, including the leading blank of "Info", and the
// loop then checks that a fresh TLanguage answers every entry of MessageDefaults() with its
// English text.
TEST(I18nTexts, EveryMessageHasItsEnglishDefault) {
  const TLanguage texts;
  EXPECT_EQ(texts.Text("ReadOk"), "Reading Completed.");
  EXPECT_EQ(texts.Text("Confirmation"), "Confirmation");
  EXPECT_EQ(texts.Text("Info"), " Information");
  EXPECT_EQ(texts.Text("OutRange"), "Frequecy is Out of range.");
  EXPECT_EQ(texts.Text("ErrRange"), "The frequecy number come amiss!");
  EXPECT_EQ(texts.Text("PortError"), "Cannot Open Communication Port.");
  EXPECT_EQ(texts.Text("FChBigT"), "Start Channel must less than End Channel!");
  EXPECT_EQ(texts.Text("Frequency"), "Frequency");
  for (const auto& d : MessageDefaults()) EXPECT_EQ(texts.Text(d.key), d.english);
}

// A key written twice in a section of a shipped language file: only one of
// the texts can be read, and a merge easily leaves the old one first.
TEST(I18nTexts, ShippedLanguageFilesNameEachKeyOnce) {
  // Counts the .ini files that were checked, so the test fails if the walk finds none instead of
  // passing with nothing to check.
  int files = 0;
  // The walk goes into subfolders too, and files with any other extension are skipped without
  // being counted.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(KX7Q_SOURCE_DIR) + "/app/files/lang")) {
    if (entry.path().extension() != ".ini") continue;
    ++files;
    std::ifstream in(entry.path());
    std::set<std::string> seen;
    std::string line, section;
    while (std::getline(in, line)) {
      // Drops the carriage return so that files with CRLF endings give the same keys as files with
      // LF endings.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == ';') continue;
      if (line[0] == '[') {
        // The section line is kept whole, brackets and all, and becomes the prefix of each key
        // below it, so the same key in two sections is not a repeat.
        section = line;
        continue;
      }
      // Takes the text before the first '=' without trimming it; a line with no '=' uses the whole
      // line. For example, "ReadOk=Done" under "[Language]" gives "[Language]ReadOk".
      const std::string key = section + line.substr(0, line.find('='));
      // insert returns false in .second when the key was already seen; the message names the file
      // and the key.
      EXPECT_TRUE(seen.insert(key).second) << entry.path() << ": " << key;
    }
  }
  EXPECT_GT(files, 0);
}

// Section and key names match whatever their case, and only the [Language] section supplies
// message texts, so WriteOk under [fOptFun] keeps its default.
TEST(I18nTexts, LanguageFileReplacesOnlyTheKeysItHas) {
  test::TempDir dir;
  dir.PutText("Test.Ini", "[language]\nreadok=Fertig.\n[fOptFun]\nWriteOk=not a message\n");
  TLanguage texts;
  TALL all;
  // AppDir is used as a prefix ending in '/', and the language file is looked up in it as the name
  // plus ".Ini".
  all.AppDir = dir.path() + "/";
  all.LanguageName = "Test";
  LoadMessageTexts(texts, all);
  EXPECT_EQ(texts.Text("ReadOk"), "Fertig.");
  EXPECT_EQ(texts.Text("WriteOk"), "Writing Completed.");
  // Loading another language brings back the defaults it lacks.
  all.LanguageName = "Missing";
  // The same TLanguage is reused, so this shows that each load starts again from the defaults and
  // "Fertig." does not carry over.
  LoadMessageTexts(texts, all);
  EXPECT_EQ(texts.Text("ReadOk"), "Reading Completed.");
  // An empty language name also leaves every text at its English default.
  all.LanguageName = "";
  LoadMessageTexts(texts, all);
  EXPECT_EQ(texts.Text("ReadOk"), "Reading Completed.");
}

// Splits at every '|' and keeps empty pieces, so n bars give n+1 items; an empty string is the one
// case that gives no items.
TEST(I18nSettings, SplitList) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitList(""), V{});
  EXPECT_EQ(SplitList("English"), V{"English"});
  EXPECT_EQ(SplitList("Chinese|English"), (V{"Chinese", "English"}));
  EXPECT_EQ(SplitList("a||b"), (V{"a", "", "b"}));
  EXPECT_EQ(SplitList("a|"), (V{"a", ""}));
}

// An empty IniFile gives the built-in settings, with both backup and verify on and tracing off.
// The display names are compared as raw bytes.
TEST(I18nSettings, DefaultsWithoutAFile) {
  TALL all;
  ReadSettings(all, IniFile());
  EXPECT_EQ(all.PortName, "Com1");
  EXPECT_EQ(all.LanguageIndex, 0);
  EXPECT_EQ(all.LanguageName, "Chinese");
  EXPECT_EQ(all.HelpName, "BJ");
  EXPECT_EQ(all.PicId, 1);
  EXPECT_TRUE(all.SafeBackup);
  EXPECT_TRUE(all.SafeVerify);
  EXPECT_FALSE(all.TraceLine);
  EXPECT_EQ(LanguageDisplayNames(IniFile(), "Chinese"),
            (std::vector<std::string>{"\xD6\xD0\xCE\xC4", "\xD3\xA2\xCE\xC4"}));
}

TEST(I18nSettings, CurrentLanguageFollowsTheIndex) {
  struct Case {
    const char* index;
    int wantIndex;
    const char* wantName;
  };
  // "1" picks the second entry of "English|Chinese". An index outside the list keeps its number
  // but gives an empty name, and text that is not a number falls back to index 0.
  const Case cases[] = {{"1", 1, "Chinese"}, {"0", 0, "English"}, {"5", 5, ""}, {"-1", -1, ""}, {"x", 0, "English"}};
  for (const auto& c : cases) {
    IniFile ini;
    ini.Write("SysInfo", "Language", "English|Chinese");
    ini.Write("SysInfo", "DefaultLanguage", c.index);
    ini.Write("SysInfo", "PicID", "oops");
    TALL all;
    ReadSettings(all, ini);
    EXPECT_EQ(all.LanguageIndex, c.wantIndex) << c.index;
    EXPECT_EQ(all.LanguageName, c.wantName) << c.index;
    // "oops" is not a number, so PicId falls back to 1.
    EXPECT_EQ(all.PicId, 1);
  }
}

// The file holds PicId minus one and reading adds one: "2147483646" gives 2147483647, and
// "2147483647" is refused because adding one would overflow. DefaultLanguage takes the full int
// range, and anything beyond it becomes 0.
TEST(I18nSettings, NumbersOutOfRangeAreNotNumbers) {
  struct Case {
    const char* picId;
    const char* language;
    int wantPicId;
    int wantIndex;
  } cases[] = {
      {"2147483646", "2147483647", 2147483647, 2147483647},  // the largest that fit
      {"2147483647", "2147483648", 1, 0},  // PicID + 1 would overflow
      {"-2147483648", "-2147483648", -2147483647, -2147483648},
      {"-2147483649", "99999999999999999999", 1, 0},
  };
  for (const Case& c : cases) {
    // Labels every failure in this pass with the PicID text of the case.
    SCOPED_TRACE(c.picId);
    IniFile ini;
    ini.Write("SysInfo", "PicID", c.picId);
    ini.Write("SysInfo", "DefaultLanguage", c.language);
    TALL all;
    ReadSettings(all, ini);
    EXPECT_EQ(all.PicId, c.wantPicId);
    EXPECT_EQ(all.LanguageIndex, c.wantIndex);
    // Written back, the numbers read the same again.
    WriteSettings(all, ini);
    TALL again;
    ReadSettings(again, ini);
    EXPECT_EQ(again.PicId, all.PicId);
    EXPECT_EQ(again.LanguageIndex, all.LanguageIndex);
  }
}

TEST(I18nSettings, QuotedPortNameSurvivesARoundTrip) {
  // Reading strips the outer quotes and leaves "COM3" with its own quotes. WriteSettings must
  // quote the value again, or the next read would lose them.
  IniFile ini = IniFile::FromText("[SysInfo]\nCom=\"\"COM3\"\"\n");
  TALL all;
  ReadSettings(all, ini);
  EXPECT_EQ(all.PortName, "\"COM3\"");
  WriteSettings(all, ini);
  TALL again;
  ReadSettings(again, IniFile::FromText(ini.Text()));
  EXPECT_EQ(again.PortName, "\"COM3\"");
}

// A FIFO named as the language file must be refused with FileError rather than opened, which would
// wait for a writer. The texts fall back to the defaults even so, and "stale" is gone.
TEST(I18nTexts, ALanguageFileThatIsNoRegularFileIsReported) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("Pipe.Ini").c_str(), 0600), 0);
  TLanguage texts;
  texts.Set("ReadOk", "stale");
  TALL all;
  all.AppDir = dir.path() + "/";
  all.LanguageName = "Pipe";
  const Status status = LoadMessageTexts(texts, all);
  EXPECT_EQ(status.key, "FileError");
  EXPECT_EQ(texts.Text("ReadOk"), "Reading Completed.");  // the defaults, at once
  all.LanguageName = "Missing";
  // A missing language file gives a status that tests true.
  EXPECT_TRUE(LoadMessageTexts(texts, all));  // missing: no fault
}

// Keys that are already there are rewritten in place, and missing SysInfo keys are added after the
// section's last line. Help and [Ports] stay untouched, and the flags are written as 1 and 0.
TEST(I18nSettings, WriteBackKeepsOtherKeys) {
  IniFile ini = IniFile::FromText("[SysInfo]\nCom=Com1\nHelp=XY\nLanguage=English|Chinese\n[Ports]\nCOM7=/dev/pts/3\n");
  TALL all;
  ReadSettings(all, ini);
  all.PortName = "COM3";
  all.LanguageIndex = 1;
  all.SafeVerify = false;
  all.TraceLine = true;
  WriteSettings(all, ini);
  EXPECT_EQ(ini.Text(),
            "[SysInfo]\nCom=COM3\nHelp=XY\nLanguage=English|Chinese\nDefaultLanguage=1\nPicID=0\nBackup=1\n"
            "Verify=0\nTrace=1\n[Ports]\nCOM7=/dev/pts/3\n");
  TALL again;
  ReadSettings(again, ini);
  EXPECT_TRUE(again.SafeBackup);
  EXPECT_FALSE(again.SafeVerify);
  EXPECT_TRUE(again.TraceLine);
}

// The File menu's list: newest first, no repeats, nine at most, kept in
// SysInfo.Ini beside the other settings.
TEST(I18nSettings, RecentFilesAreKeptNewestFirst) {
  RecentFiles recent;
  // After ten files the list holds site10 down to site2. The repeat of site5 moves it to the front
  // instead of adding it twice, and x.dat then pushes site2 off the end.
  for (int n = 1; n <= 10; ++n) RememberFile(recent, "/radios/site" + std::to_string(n) + ".dat");
  RememberFile(recent, "/radios/site5.dat");
  RememberFile(recent, "/other/x.dat");
  ASSERT_EQ(recent.files.size(), 9u);
  EXPECT_EQ(recent.files[0], "/other/x.dat");
  EXPECT_EQ(recent.files[1], "/radios/site5.dat");
  EXPECT_EQ(recent.files[2], "/radios/site10.dat");
  EXPECT_EQ(recent.files[8], "/radios/site3.dat");  // 1 and 2 fell off
  // lastFolder is the folder of the file remembered last.
  EXPECT_EQ(recent.lastFolder, "/other");
  // The entries after a forgotten one move up one place.
  ForgetFile(recent, "/radios/site5.dat");
  EXPECT_EQ(recent.files[1], "/radios/site10.dat");

  IniFile ini = IniFile::FromText("[SysInfo]\nCom=COM3\n[Files]\nFile1=/old.dat\nFile7=/gone.dat\n");
  // The list and lastFolder must read back exactly over the stale [Files] entries, while the
  // SysInfo keys stay as they were.
  WriteRecentFiles(recent, ini);
  const RecentFiles back = ReadRecentFiles(ini);
  EXPECT_EQ(back.files, recent.files);
  EXPECT_EQ(back.lastFolder, "/other");
  EXPECT_EQ(ini.Read("SysInfo", "Com", ""), "COM3");
}

TEST(I18nSettings, FileDialogsStartInTheCurrentElseTheLastElseTheHomeFolder) {
  RecentFiles recent;
  // Falls back to the home folder when there is no current file and no last folder.
  EXPECT_EQ(DialogStartFolder("", recent, "/home/ann"), "/home/ann");
  recent.lastFolder = "/media/card";
  EXPECT_EQ(DialogStartFolder("", recent, "/home/ann"), "/media/card");
  // The current file's folder comes first. A file at the root gives "/", not an empty string.
  EXPECT_EQ(DialogStartFolder("/srv/radios/a.dat", recent, "/home/ann"), "/srv/radios");
  EXPECT_EQ(DialogStartFolder("/a.dat", recent, "/home/ann"), "/");
}

}  // namespace
}  // namespace kx7q
