// The programs in an installed layout (bin/ and share/kx7q/ in a temporary
// tree, as `cmake --install` lays them out): they find the shipped files in
// the shared folder, keep the settings in the user's folder even though they
// could write beside themselves, and offer the user's own language files.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace kx7q {
namespace {

namespace fs = std::filesystem;

class InstalledLayout : public ::testing::Test {
 protected:
  test::TempDir dir;

  void SetUp() override {
    fs::create_directories(dir.File("usr/bin"));
    fs::create_directories(dir.File("usr/share/kx7q"));
    fs::create_directories(dir.File("home"));
    for (const char* program : {"kx7q", "kx7q-cli"})
      fs::copy_file(std::string(KX7Q_BIN_DIR) + "/" + program, dir.File(std::string("usr/bin/") + program));
    for (const char* file : {"English.Ini", "Chinese.Ini", "SysInfo.Ini"})
      fs::copy_file(std::string(KX7Q_BIN_DIR) + "/" + file, dir.File(std::string("usr/share/kx7q/") + file));
  }

  // Runs a program of the tree as the user whose home is home/; standard
  // error joins standard output.
  test::ShellRun Run(const std::string& arguments) {
    return test::RunShell("cd '" + dir.path() + "' && env -u XDG_CONFIG_HOME HOME='" + dir.File("home") +
                          "' QT_QPA_PLATFORM=offscreen '" + dir.File("usr/bin/") + arguments + " 2>&1");
  }

  std::string UserSettings() { return dir.Text("home/.config/kx7q/SysInfo.Ini"); }
  void ChooseLanguage(int index) {
    std::string settings = UserSettings();
    const std::size_t at = settings.find("DefaultLanguage=");
    ASSERT_NE(at, std::string::npos);
    settings.replace(at, settings.find('\n', at) - at, "DefaultLanguage=" + std::to_string(index));
    dir.PutText("home/.config/kx7q/SysInfo.Ini", settings);
  }
};

TEST_F(InstalledLayout, TheToolTakesItsTextsFromTheSharedFolderAndKeepsSettingsInTheUsersFolder) {
  test::ShellRun run = Run("kx7q-cli' new -o plug.dat");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_FALSE(fs::exists(dir.File("usr/bin/SysInfo.Ini")));
  // The user's settings start as the shipped ones.
  EXPECT_NE(UserSettings().find("Language=English|Chinese"), std::string::npos) << UserSettings();

  struct Case {
    int language;
    const char* modError;
  };
  dir.PutText("home/.config/kx7q/Mine.Ini", "[Language]\nModError=Mine says no.\n");
  for (const Case& c : {Case{0, "Model Type Wrong."}, Case{1, "机型错误。"}, Case{2, "Mine says no."}}) {
    ChooseLanguage(c.language);
    run = Run("kx7q-cli' new --band 999 -o other.dat");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.modError), std::string::npos) << c.language << ": " << run.out;
  }
}

TEST_F(InstalledLayout, TheProgramsCheckShowsTheLanguageFileAndTheLocalisedMenu) {
  test::ShellRun run = Run("kx7q' --check");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Settings: " + dir.File("home/.config/kx7q/SysInfo.Ini")), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Language: English (" + dir.File("usr/share/kx7q/English.Ini") + ")"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Menu: File Edit"), std::string::npos) << run.out;

  ChooseLanguage(1);
  run = Run("kx7q' --check");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Menu: 文件(F) 编辑(E)"), std::string::npos) << run.out;

  // A language whose file is nowhere: reported, and the status says so.
  fs::remove(dir.File("usr/share/kx7q/Chinese.Ini"));
  run = Run("kx7q' --check");
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("Language: Chinese (missing: "), std::string::npos) << run.out;
}

}  // namespace
}  // namespace kx7q
