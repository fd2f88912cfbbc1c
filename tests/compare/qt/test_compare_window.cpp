// Compare With File... in the real main window: the differences listed, the
// list following the history's changes (edits in the grid, Undo), one window for every comparison,
// files that cannot be compared, and the texts of the second language.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "channels/ChannelEdit.h"
#include "channels/qt/TfChInfo.h"
#include "compare/qt/TfCompare.h"
#include "core/DataFile.h"
#include "core/EditHistory.h"
#include "settings/SettingsByKey.h"
#include "support/qt/MenuClicks.h"
#include "support/qt/RealWindowsFixture.h"
#include "support/qt/ShippedFiles.h"
#include "support/qt/WaitFor.h"

namespace kx7q::test {
namespace {

class CompareWindow : public RealWindowsFixture {
 protected:
  void Start(const std::map<std::string, std::string>& files = {}) {
    StartWithRealWindows(files);
    ASSERT_TRUE(SetChannelValue(db.All, 2, "rx", "446.1", nullptr).ok());
    frame->Windows().Find(10)->Refresh();
  }

  // Saves the program's code plug with some changes as a data file.
  QString FileWith(const std::string& name, const std::vector<std::pair<std::string, std::string>>& settings,
                   const char* channel2Power) {
    TALL other = db.All;
    for (const auto& [key, value] : settings) EXPECT_TRUE(SetSetting(other, key, value).ok());
    if (channel2Power) {
      EXPECT_TRUE(SetChannelValue(other, 2, "power", channel2Power, nullptr).ok());
    }
    EXPECT_TRUE(WriteDataFile(other, dir.File(name)).ok());
    return QString::fromStdString(dir.File(name));
  }

  void CompareWith(const QString& path) {
    dialogAnswers["odCompare"] = ChoosingFile(path);
    ClickMenuEntry(*frame, kTagCompare);
  }

  TfCompare* Window() const { return frame->Windows().Find<TfCompare>(kTagCompare); }

  // The rows as "key | field | program | file".
  QStringList Rows() const {
    QStringList rows;
    QTableWidget* table = Window()->gvCompare;
    for (int r = 0; r < table->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < 4; ++c) cells << table->item(r, c)->text();
      rows << cells.join(" | ");
    }
    return rows;
  }
};

TEST_F(CompareWindow, ListsTheDifferencesAndFollowsEdits) {
  Start();
  CompareWith(FileWith("b.dat", {{"squelch_level", "7"}}, "Low"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->lFile->text(), QString::fromStdString(dir.File("b.dat")));
  EXPECT_FALSE(Window()->lSame->isVisibleTo(Window()));
  EXPECT_EQ(Rows(), (QStringList{"ch2.power | Channel 2: TX Power | High | Low",
                                 "squelch_level | Optional Function: Squelch level | 5 | 7"}));

  // Typing a frequency into the grid's RX cell of channel 3 shows up here.
  TfChInfo* grid = frame->Windows().Find<TfChInfo>(10);
  QTableWidget* g = grid->Grid();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(4, 2)).center());
  auto* editor = g->findChild<QLineEdit*>("gvDataEditor");
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "450");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EVENTUALLY_EQ(Rows().size(), 14);
  EXPECT_EQ(Rows()[1], "ch3.rx | Channel 3: RX Frequency | 450.00000 | ");

  // Undo follows at once: the history's notice, not a timer, renews the list.
  frame->ExecuteCommand(kTagUndo);
  EXPECT_EQ(Rows().size(), 2);

  // Making the program's code plug equal to the file, as one change of the
  // history, empties the list.
  db.History.Begin(db.All);
  ASSERT_TRUE(SetChannelValue(db.All, 2, "power", "Low", nullptr).ok());
  ASSERT_TRUE(SetSetting(db.All, "squelch_level", "7").ok());
  db.History.End(db.All, StepLabel{"StepField", {{"test", {}, {}}}}, 0);
  EXPECT_EQ(Rows().size(), 0);
  EXPECT_TRUE(Window()->lSame->isVisibleTo(Window()));
}

TEST_F(CompareWindow, AnotherFileReusesTheWindow) {
  Start();
  CompareWith(FileWith("b.dat", {}, "Low"));
  TfCompare* first = Window();
  ASSERT_NE(first, nullptr);
  CompareWith(FileWith("c.dat", {{"tone", "Off"}}, nullptr));
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(Window()->lFile->text(), QString::fromStdString(dir.File("c.dat")));
  EXPECT_EQ(Rows(), (QStringList{"tone | Optional Function: Tone | On | Off"}));
}

TEST_F(CompareWindow, AFileThatIsNoDataFileOpensNothing) {
  Start();
  dir.PutText("short.dat", "P");
  CompareWith(QString::fromStdString(dir.File("short.dat")));
  EXPECT_EQ(Window(), nullptr);
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].startsWith("The file is too short to be a data file.")) << boxes.Texts()[0].toStdString();
}

TEST_F(CompareWindow, TheSecondLanguageNamesFieldsAndValuesInItsWords) {
  std::string settings = Shipped("SysInfo.Ini");
  settings.replace(settings.find("DefaultLanguage=0"), 17, "DefaultLanguage=1");
  Start({{"English.Ini", Shipped("English.Ini")}, {"Chinese.Ini", Shipped("Chinese.Ini")}, {"SysInfo.Ini", settings}});
  ASSERT_EQ(db.All.LanguageName, "Chinese");
  CompareWith(FileWith("b.dat", {}, "Low"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->gvCompare->horizontalHeaderItem(2)->text(), QString::fromUtf8("程序中"));
  EXPECT_EQ(Rows(), (QStringList{QString::fromUtf8("ch2.power | 信道 2: 发射功率 | 高 | 低")}));
}

}  // namespace
}  // namespace kx7q::test
