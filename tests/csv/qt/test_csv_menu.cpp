// Export Channels (CSV)... and Import Channels (CSV)... in the real main
// window: the file written, the change report shown before anything changes,
// Import and Cancel, refused and unreadable files.

#include <QLabel>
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
  void SetUp() override {
    StartWithRealWindows();
    ASSERT_TRUE(SetChannelValue(db.All, 1, "rx", "446.00625", nullptr).ok());
    Grid()->Refresh();
    db.All.Modified = false;
  }
  TfChInfo* Grid() const { return frame->Windows().Find<TfChInfo>(10); }

  // Runs the import of a file's text; report gets what the dialog showed,
  // and the dialog is answered with its Import or Cancel button.
  void Import(const std::string& text, bool import) {
    dir.PutText("list.csv", text);
    dialogAnswers["odImportCsv"] = ChoosingFile(QString::fromStdString(dir.File("list.csv")));
    dialogAnswers["fImportCsv"] = [this, import](QDialog& d) {
      auto& dialog = static_cast<TfImportCsv&>(d);
      report = dialog.mReport->toPlainText();
      dialog.show();
      QTest::mouseClick(import ? dialog.btnImport : dialog.btnCancel, Qt::LeftButton);
    };
    ClickMenuEntry(*frame, 81);
  }

  QString report;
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

TEST_F(CsvMenu, ExportThatCannotWriteSaysWhy) {
  dialogAnswers["sdExportCsv"] = ChoosingFile(QString::fromStdString(dir.File("no-such-folder/list.csv")));
  ClickMenuEntry(*frame, 80);
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].startsWith("The file cannot be read or written.")) << boxes.Texts()[0].toStdString();
}

TEST_F(CsvMenu, ImportShowsTheReportAndAppliesOnImport) {
  const ImageBytes before = db.All.Image;
  Import("Location,Frequency,Mode\n1,446.1,AM\n3,530,NFM\n", true);
  EXPECT_EQ(report,
            "Line 2, Channel 1: 446.10000\n"
            "Line 2, Channel 1, Mode: not supported by the radio, left out (AM)\n"
            "Line 3, Channel 3: 520.00000\n"
            "Line 3, Channel 3, Frequency: clamped to the band (530 -> 520.00000)");
  EXPECT_NE(db.All.Image, before);
  EXPECT_EQ(db.All.Radio(0x030 + 3), 0x52);  // channel 3 RX 520.00000: 00 00 00 52
  EXPECT_TRUE(db.All.Modified);
  // The open grid shows the new channels.
  EXPECT_EQ(Grid()->ForeText(2, 2), QString("446.10000"));
  EXPECT_EQ(Grid()->ForeText(4, 2), QString("520.00000"));
  EXPECT_EQ(Grid()->ForeText(4, 7), QString("Narrow"));

  // The whole import is one step: undone and redone at once.
  const ImageBytes imported = db.All.Image;
  ASSERT_NE(frame->MenuAction(kTagUndo), nullptr);
  EXPECT_EQ(frame->MenuAction(kTagUndo)->text(), "&Undo Import list.csv");
  ClickMenuEntry(*frame, kTagUndo);
  EXPECT_EQ(db.All.Image, before);
  EXPECT_EQ(Grid()->ForeText(4, 2), QString(""));
  ClickMenuEntry(*frame, kTagRedo);
  EXPECT_EQ(db.All.Image, imported);
  EXPECT_EQ(Grid()->ForeText(4, 2), QString("520.00000"));
}

TEST_F(CsvMenu, CancelChangesNothing) {
  const ImageBytes before = db.All.Image;
  Import("Location,Frequency\n2,446.1\n", false);
  EXPECT_EQ(report, "Line 2, Channel 2: 446.10000");
  EXPECT_EQ(db.All.Image, before);
  EXPECT_FALSE(db.All.Modified);
  EXPECT_EQ(Grid()->ForeText(3, 2), QString(""));
}

TEST_F(CsvMenu, RefusedOrUnreadableFilesChangeNothing) {
  const ImageBytes before = db.All.Image;
  Import("Location,Frequency,Tone\n1,446.1,Tone\n2,446.2,Sometimes\n", true);
  EXPECT_FALSE(dialogs.contains("fImportCsv"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Caution");
  EXPECT_EQ(boxes.Boxes()[0].text,
            "The value is not one the channel list format knows. (Line 3, Column Tone: \"Sometimes\")");

  boxes.Clear();
  Import("Location,Frequency\n" + std::string(2 << 20, '\n'), true);  // no channel list is that long
  EXPECT_FALSE(dialogs.contains("fImportCsv"));
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_TRUE(boxes.Texts()[0].startsWith("The file is too large for a channel list.")) << boxes.Texts()[0].toStdString();
  EXPECT_EQ(db.All.Image, before);
  EXPECT_FALSE(db.All.Modified);
}

}  // namespace
}  // namespace kx7q::test
