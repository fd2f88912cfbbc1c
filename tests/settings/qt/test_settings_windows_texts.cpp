// The optional-function, VOX, key-function and scan windows, offscreen, under
// a language file: captions and list entries renamed by item mode, and the
// shipped language files checked against the texts of every function window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "i18n/IniFile.h"
#include "settings/qt/TfKeyFun.h"
#include "settings/qt/TfOptFun.h"
#include "settings/qt/TfScanFun.h"
#include "settings/qt/TfVoxFun.h"
#include "tests/settings/qt/FunctionWindowFixture.h"
#include "widgets/qt/Localise.h"

namespace kx7q {
namespace {

// ---- localisation -------------------------------------------------------------------

const char* kWindowTexts =
    "[fOptFun]\n"
    "fOptFun.Caption=Optionen\nL1.Caption=Rauschsperre\nbtnCancel.Caption=&Schliessen\n"
    "cxSQL.0=null\n"             // none: numbers stay
    "cxTot.0=Aus\ncxTot.5=fuenf\n"  // first entry only
    "cxWavs.1=Chinesisch\ncxRate.0=AUS\n"
    "[fVoxFun]\n"
    "fVoxFun.Caption=VOX\nL0.Caption=VOX-Gruppe\nL3.Caption=Sperre\n"
    "cxVox.0=eins\ncxVox.1=zwei\ncxVox_s.2=Mikrofon\ncxRxDis.1=Ja\n"
    "[fScanFun]\n"
    "L2.Caption=Verzoegerung\ncxScanSpeed.2=zweihundert\ncxScanDely.27=dreissig\n";

// The cases cover each item mode: cxSQL renames none of its entries, cxTot and cxVox only the
// first (so cxTot.5 and cxVox.1 are ignored), and the others take any entry the file names.
TEST_F(FunctionWindows, LanguageFileRenamesByItemMode) {
  struct Case {
    Factory make;
    const char* control;
    int index;
    const char* translated;  // nullptr: the design text stays
    const char* design;
  } cases[] = {
      {Make<TfOptFun>(), "cxSQL", 0, nullptr, "0"},
      {Make<TfOptFun>(), "cxTot", 0, "Aus", "Off"},
      {Make<TfOptFun>(), "cxTot", 5, nullptr, "75"},
      {Make<TfOptFun>(), "cxWavs", 1, "Chinesisch", "China"},
      {Make<TfOptFun>(), "cxRate", 0, "AUS", "OFF"},
      {Make<TfVoxFun>(), "cxVox", 0, "eins", "1"},
      {Make<TfVoxFun>(), "cxVox", 1, nullptr, "2"},
      {Make<TfVoxFun>(), "cxVox_s", 2, "Mikrofon", "Mic-PTT"},
      {Make<TfVoxFun>(), "cxRxDis", 1, "Ja", "Yes"},
      {Make<TfScanFun>(), "cxScanSpeed", 2, "zweihundert", "200"},
      {Make<TfScanFun>(), "cxScanDely", 27, "dreissig", "30"},
  };
  // The same file is applied with language index 0 and 1: under index 0 every entry must keep its
  // design text, even where the file has a translation.
  for (int languageIndex : {0, 1}) {
    UseLanguageFile(kWindowTexts, languageIndex);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "language " << languageIndex << " " << c.control << "." << c.index);
      auto window = Open(c.make);
      // A translation is expected only under a nonzero index and only for the cases that have one.
      const char* expected = languageIndex > 0 && c.translated != nullptr ? c.translated : c.design;
      EXPECT_EQ(List(window.get(), c.control)->itemText(c.index), QString::fromUtf8(expected));
    }
  }
}

TEST_F(FunctionWindows, LanguageFileRenamesCaptionsAndKeepsSelections) {
  // Time-out byte 0 selects "Off", an entry the file renames, and 0x121 = 7 selects squelch "7",
  // an entry that is never renamed.
  Byte(0x122) = 0;  // time-out "Off", about to be translated
  Byte(0x121) = 7;
  UseLanguageFile(kWindowTexts);
  auto opt = Open<TfOptFun>();
  EXPECT_EQ(opt->windowTitle(), "Optionen");
  EXPECT_EQ(opt->findChild<QLabel*>("L1")->text(), "Rauschsperre");
  // L2 has no key in the file, so it keeps its design caption.
  EXPECT_EQ(opt->findChild<QLabel*>("L2")->text(), "TX Time Out");
  EXPECT_EQ(opt->findChild<QPushButton*>("btnCancel")->text(), "&Schliessen");
  // Renaming the entries must keep the decoded selections, and showing them must not mark the plug
  // modified.
  EXPECT_EQ(Shown(opt.get(), "cxTot"), "Aus");
  EXPECT_EQ(Shown(opt.get(), "cxSQL"), "7");
  EXPECT_FALSE(db.All.Modified);

  auto vox = Open<TfVoxFun>();
  EXPECT_EQ(vox->windowTitle(), "VOX");
  EXPECT_EQ(vox->findChild<QLabel*>("L0")->text(), "VOX-Gruppe");
  EXPECT_EQ(vox->findChild<QLabel*>("L3")->text(), "Sperre");

  // The same file with the first language of the list: design texts stay.
  UseLanguageFile(kWindowTexts, 0);
  auto english = Open<TfOptFun>();
  EXPECT_EQ(english->windowTitle(), "Optional Function");
  EXPECT_EQ(english->findChild<QLabel*>("L1")->text(), "Squelch level");
}

// Every key the shipped language files hold for these windows names one of
// their texts: a caption of the window or of a control, or an entry that the
// list's item mode lets a language file rename.
TEST_F(FunctionWindows, ShippedLanguageFilesNameRealTexts) {
  for (const char* language : {"English", "Chinese"}) {
    const std::string path = std::string(KX7Q_BIN_DIR "/") + language + ".Ini";
    ASSERT_TRUE(std::filesystem::exists(path)) << "build the target kx7q_files first";
    IniFile file;
    file.Load(path);
    for (const WindowKind& kind : kWindows) {
      auto window = Open(kind.make);
      // The keys of the section named after the window; every window must have a section in both
      // shipped files.
      const std::vector<std::string> keys = file.Keys(kind.name);
      EXPECT_FALSE(keys.empty()) << language << " has no section " << kind.name;
      for (const std::string& key : keys) {
        SCOPED_TRACE(testing::Message() << language << " [" << kind.name << "] " << key);
        // Splits at the last dot: the part before names the window or a control, and the part
        // after is Caption or an entry index.
        const auto dot = key.rfind('.');
        ASSERT_NE(dot, std::string::npos);
        const QString name = QString::fromStdString(key.substr(0, dot));
        const std::string suffix = key.substr(dot + 1);
        // A key that names the window itself refers to the window, since findChild searches only
        // its children.
        QObject* target = name == window->objectName() ? window.get() : window->findChild<QObject*>(name);
        ASSERT_NE(target, nullptr);
        if (suffix == "Caption") {
          // Captions may rename only the window, labels and buttons.
          EXPECT_TRUE(target == window.get() || qobject_cast<QLabel*>(target) ||
                      qobject_cast<QAbstractButton*>(target));
        } else if (auto* box = qobject_cast<QComboBox*>(target)) {
          // An index must lie within the list, the list's item mode must allow renaming, and a
          // first-entry-only list allows index 0 alone.
          const int index = std::stoi(suffix);
          EXPECT_LT(index, box->count());
          EXPECT_NE(ItemModeOf(box), ItemMode::None);
          if (ItemModeOf(box) == ItemMode::FirstOnly) {
            EXPECT_EQ(index, 0);
          }
        } else {
          // Any other indexed key must belong to a QListWidget, and its index must lie within that
          // list.
          auto* holder = qobject_cast<QListWidget*>(target);
          ASSERT_NE(holder, nullptr);
          EXPECT_LT(std::stoi(suffix), holder->count());
        }
      }
    }
  }
}

TEST_F(FunctionWindows, ShippedChineseFileRenamesTheWindows) {
  db.All.AppDir = KX7Q_BIN_DIR "/";
  db.All.LanguageName = "Chinese";
  db.All.LanguageIndex = 1;
  auto key = Open<TfKeyFun>();
  EXPECT_EQ(key->windowTitle(), QStringLiteral("按键功能"));
  EXPECT_EQ(Shown(key.get(), "cxKey1_S"), QStringLiteral("瞬时监听"));
  auto opt = Open<TfOptFun>();
  EXPECT_EQ(opt->findChild<QLabel*>("L1")->text(), QStringLiteral("静噪等级"));
  EXPECT_EQ(Shown(opt.get(), "cxWavs"), QStringLiteral("中文"));
  // cxTot renames only its first entry, so entry 1 keeps its design text "15" under the shipped
  // file too.
  EXPECT_EQ(List(opt.get(), "cxTot")->itemText(1), "15");
  EXPECT_EQ(Open<TfVoxFun>()->findChild<QLabel*>("L0")->text(), QStringLiteral("声控功能"));
  EXPECT_EQ(Open<TfScanFun>()->findChild<QLabel*>("L2")->text(), QStringLiteral("信号消失延时[秒]"));
}

}  // namespace
}  // namespace kx7q
