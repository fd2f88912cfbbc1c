// Export Channels (CSV)... and Import Channels (CSV)... in the real main
// window: the file written, the change report shown before anything changes,
// Import and Cancel, refused and unreadable files.

#include <QFileDialog>
#include <QLabel>
#include <filesystem>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "channels/ChannelEdit.h"
#include "channels/qt/TfChInfo.h"
#include "csv/ChannelCsv.h"
#include "csv/qt/TfImportCsv.h"
#include "support/qt/MenuClicks.h"
#include "support/qt/RealWindowsFixture.h"
#include "support/qt/WaitFor.h"

namespace kx7q::test {
namespace {

class CsvMenu : public RealWindowsFixture {
 protected:
  void SetUp() override { Start(); }
  void Start(const std::map<std::string, std::string>& files = {}) {
    StartWithRealWindows(files);
    ASSERT_TRUE(SetChannelValue(db.All, 1, "rx", "446.00625", nullptr).ok());
    Grid()->Refresh();
    db.All.Modified = false;
  }
  TfChInfo* Grid() const { return frame->Windows().Find<TfChInfo>(10); }

  // Runs the import of a file's text as a person does: the menu command, the
  // file chosen, and the report answered with Return (Import, the default
  // button) or Escape (Cancel), the focus where the dialog puts it.
  void Import(const std::string& text, bool import) {
    dir.PutText("list.csv", text);
    dialogAnswers["odImportCsv"] = ChoosingFile(QString::fromStdString(dir.File("list.csv")));
    dialogAnswers["fImportCsv"] = [this, import](QDialog& d) {
      auto& dialog = static_cast<TfImportCsv&>(d);
      count = dialog.lCount->text();
      report = dialog.mReport->toPlainText();
      dialog.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
      QTest::keyClick(focus, import ? Qt::Key_Return : Qt::Key_Escape);
    };
    ClickMenuEntry(*frame, 81);
  }

  QString count, report;
};

TEST_F(CsvMenu, ExportWritesTheProgrammedChannels) {
  dialogAnswers["sdExportCsv"] = ChoosingFile(QString::fromStdString(dir.File("out")));
  ClickMenuEntry(*frame, 80);
  EXPECT_TRUE(dialogs.contains("sdExportCsv"));
  // The dialog adds the extension to a bare name.
  EXPECT_EQ(dir.Text("out.csv"), ExportChannelsCsv(db.All));
  EXPECT_NE(dir.Text("out.csv").find("\r\n1,,446.006250,"), std::string::npos);
  EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(CsvMenu, ExportNamesTheTonesOtherProgramsMayRefuse) {
  ASSERT_TRUE(SetChannelValue(db.All, 1, "encode", "67.1", nullptr).ok());
  dialogAnswers["sdExportCsv"] = ChoosingFile(QString::fromStdString(dir.File("out.csv")));
  ClickMenuEntry(*frame, 80);
  EXPECT_NE(dir.Text("out.csv").find(",Tone,67.1,"), std::string::npos);  // written as it is
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_EQ(boxes.Texts()[0],
            "The channel list was written. Other programs may refuse these channels:\n"
            "Channel 1, rToneFreq: 67.1 is not one of the 50 standard CTCSS tones; other programs may refuse it");
}

TEST_F(CsvMenu, ExportThatCannotWriteSaysWhy) {
  dialogAnswers["sdExportCsv"] = ChoosingFile(QString::fromStdString(dir.File("no-such-folder/list.csv")));
  ClickMenuEntry(*frame, 80);
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].startsWith("The file cannot be read or written.")) << boxes.Texts()[0].toStdString();
}

TEST_F(CsvMenu, ImportShowsTheCountAndTheReportAndAppliesOnReturn) {
  const ImageBytes before = db.All.Image;
  Import("Location,Frequency,Mode\n1,446.1,AM\n3,446.0031,NFM\n4,446.2,FM\n", true);
  EXPECT_EQ(count, "3 rows read: 1 imported as they are, 1 imported with changes, 1 left out.");
  EXPECT_EQ(report,
            "Line 2, Channel 1, Mode: AM is not a mode this radio can use (FM, NFM), row left out\n"
            "Line 3, Channel 3, Frequency: moved onto the channel raster (446.0031 -> 446.00000)");
  EXPECT_TRUE(db.All.Modified);
  // The open grid shows the new channels; the row left out changed nothing.
  EXPECT_EQ(Grid()->ForeText(2, 2), QString("446.00625"));
  EXPECT_EQ(Grid()->ForeText(4, 2), QString("446.00000"));
  EXPECT_EQ(Grid()->ForeText(4, 7), QString("Narrow"));
  EXPECT_EQ(Grid()->ForeText(5, 2), QString("446.20000"));

  // The whole import is one step: undone and redone at once.
  const ImageBytes imported = db.All.Image;
  ASSERT_NE(frame->MenuAction(kTagUndo), nullptr);
  EXPECT_EQ(frame->MenuAction(kTagUndo)->text(), "&Undo Import list.csv");
  ClickMenuEntry(*frame, kTagUndo);
  EXPECT_EQ(db.All.Image, before);
  EXPECT_EQ(Grid()->ForeText(4, 2), QString(""));
  ClickMenuEntry(*frame, kTagRedo);
  EXPECT_EQ(db.All.Image, imported);
  EXPECT_EQ(Grid()->ForeText(4, 2), QString("446.00000"));
}

TEST_F(CsvMenu, EscapeChangesNothing) {
  const ImageBytes before = db.All.Image;
  Import("Location,Frequency\n2,446.1\n", false);
  EXPECT_EQ(count, "1 rows read: 1 imported as they are, 0 imported with changes, 0 left out.");
  EXPECT_EQ(report, "");
  EXPECT_EQ(db.All.Image, before);
  EXPECT_FALSE(db.All.Modified);
  EXPECT_EQ(Grid()->ForeText(3, 2), QString(""));
}

TEST_F(CsvMenu, RefusedOrUnreadableFilesChangeNothing) {
  const ImageBytes before = db.All.Image;
  std::string rows = "Location,Frequency\n";
  for (int n = 1; n <= 14; ++n) rows += std::to_string(n) + ",145." + std::to_string(n) + "\n";
  Import(rows, true);
  EXPECT_FALSE(dialogs.contains("fImportCsv"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Caution");
  // Why no row fits, the first lines of it.
  const QStringList lines = boxes.Boxes()[0].text.split('\n');
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[0], "The file holds no row this radio can use. (Lines 2-15)");
  EXPECT_EQ(lines[1], "Line 2, Channel 1, Frequency: 145.10000 MHz is outside this radio's band 400 - 520MHz, row left out");
  EXPECT_EQ(lines[13], "... and 2 more");

  boxes.Clear();
  Import("Location,Frequency\n" + std::string(2 << 20, '\n'), true);  // no channel list is that long
  EXPECT_FALSE(dialogs.contains("fImportCsv"));
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_EQ(boxes.Texts()[0], "The file is too large for a channel list.\n" +
                                  QString::fromStdString(dir.File("list.csv")) +
                                  ": a channel list has at most 1048576 bytes.");
  EXPECT_EQ(db.All.Image, before);
  EXPECT_FALSE(db.All.Modified);
}

// Like the data file dialogs: the folder of the current file, else the last
// folder used.
TEST_F(CsvMenu, FileDialogsStartWhereTheUserWorks) {
  TempDir last;
  frame = nullptr;
  Start({{"SysInfo.Ini", "[Files]\nLastFolder=" + last.path() + "\n"}});
  std::map<std::string, QString> startedIn;
  for (const char* name : {"odImportCsv", "sdExportCsv"})
    dialogAnswers[name] = [&startedIn, name](QDialog& d) {
      startedIn[name] = static_cast<QFileDialog&>(d).directory().absolutePath();
    };
  ClickMenuEntry(*frame, 81);
  ClickMenuEntry(*frame, 80);
  EXPECT_EQ(startedIn["odImportCsv"], QString::fromStdString(last.path()));
  EXPECT_EQ(startedIn["sdExportCsv"], QString::fromStdString(last.path()));

  std::filesystem::create_directory(dir.File("radios"));
  saveChoices = {QString::fromStdString(dir.File("radios/site.dat"))};
  ClickMenuEntry(*frame, 3);
  ClickMenuEntry(*frame, 81);
  ClickMenuEntry(*frame, 80);
  EXPECT_EQ(startedIn["odImportCsv"], QString::fromStdString(dir.File("radios")));
  EXPECT_EQ(startedIn["sdExportCsv"], QString::fromStdString(dir.File("radios")));
}

}  // namespace
}  // namespace kx7q::test
