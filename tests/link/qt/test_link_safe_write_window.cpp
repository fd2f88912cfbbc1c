// The main window's safe write against the virtual radio: Write To Radio with
// its three sessions, Cancel in each, Setup / Safe Write..., the trace switch
// and Program / Restore From Backup....
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest/QTest>

#include "SimProcess.h"
#include "channels/ChannelEdit.h"
#include "core/DataFile.h"
#include "i18n/IniFile.h"
#include "link/KeptFiles.h"
#include "link/qt/TfWriteRadio.h"
#include "settings/RadioInformation.h"
#include "support/qt/MainFrameFixture.h"
#include "support/qt/WaitFor.h"

namespace kx7q {
namespace {

using test::SimProcess;

// Drives the main window through the base fixture's frame, dialogAnswers, boxes, db and dir. It
// also owns the simulator that COM7 is mapped to.
class SafeWriteWindow : public test::MainFrameFixture {
 protected:
  // The program with COM7 on the virtual radio's terminal; chinese: in the
  // shipped second language.
  void Start(const QStringList& simArgs, bool chinese = false) {
    // The simulator starts first, because the settings written next map COM7 to its terminal path.
    sim = std::make_unique<SimProcess>(simArgs);
    ASSERT_FALSE(sim->Path().isEmpty());
    ports = {"COM7"};
    // In English, the settings file holds only the chosen port and its mapping.
    if (!chinese)
      return StartProgram({{"SysInfo.Ini", "[SysInfo]\nCom=COM7\n[Ports]\nCOM7=" + sim->Path().toStdString() + "\n"}});
    std::string settings = Shipped("SysInfo.Ini");
    // In Chinese, the shipped settings are edited in place. 17 and 8 are the lengths of
    // "DefaultLanguage=0" and "Com=COM1", the texts being replaced.
    settings.replace(settings.find("DefaultLanguage=0"), 17, "DefaultLanguage=1");
    settings.replace(settings.find("Com=COM1"), 8, "Com=COM7");
    settings += "[Ports]\nCOM7=" + sim->Path().toStdString() + "\n";
    // Both shipped language files are placed beside the edited settings.
    StartProgram({{"SysInfo.Ini", settings}, {"English.Ini", Shipped("English.Ini")}, {"Chinese.Ini", Shipped("Chinese.Ini")}});
    ASSERT_EQ(db.All.LanguageName, "Chinese");
  }
  // Reads a file from the build's binary folder. A file that cannot be opened records a failure
  // and yields an empty string.
  static std::string Shipped(const char* name) {
    QFile file(QString(KX7Q_BIN_DIR) + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
  }

  // Clicks the toolbar's Write button; drive(dialog) runs the open dialog.
  void ClickWrite(const std::function<void(TfWriteRadio&)>& drive) {
    // The answer is stored under the dialog's name before the click that opens the dialog. It
    // waits until the dialog's port is open before pressing OK, and only then hands the dialog to
    // drive.
    dialogAnswers["fWriteRadio"] = [drive](QDialog& d) {
      auto& dialog = dynamic_cast<TfWriteRadio&>(d);
      dialog.show();
      ASSERT_TRUE(test::WaitFor([&] { return dialog.Session().Port().IsOpen(); }, 10000));
      QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
      drive(dialog);
    };
    frame->show();
    QToolBar* bar = frame->findChild<QToolBar*>("tbar");
    QTest::mouseClick(bar->widgetForAction(frame->ToolbarAction(21)), Qt::LeftButton);
  }

  // Clicks Write and lets the transfer run until the dialog closes: whether a
  // write session began.
  bool WriteSessionBegan() {
    // writing becomes true once any polled progress text starts with "Writing", in English or in
    // Chinese, and it stays true. Polling stops when the dialog hides.
    bool writing = false;
    ClickWrite([&](TfWriteRadio& dialog) {
      EXPECT_TRUE(test::WaitFor(
          [&] {
            writing = writing || dialog.pBar->format().startsWith("Writing") || dialog.pBar->format().startsWith(QString::fromUtf8("正在写"));
            return !dialog.isVisible();
          },
          20000));
    });
    return writing;
  }

  // Only the first line of each recorded message box, which is enough to tell the messages apart.
  QStringList FirstLines() const {
    QStringList lines;
    for (const QString& text : boxes.Texts()) lines << text.section('\n', 0, 0);
    return lines;
  }
  std::string BackupFolderPath() const { return dir.File("data") + "/kx7q/backups"; }

  std::unique_ptr<SimProcess> sim;
};

TEST_F(SafeWriteWindow, WriteShowsTheThreeSessionsAndKeepsTheRadioAsItWas) {
  Start({});
  // Channel 1 at 433.12500 is put into the code plug before it is written.
  NewChannel(db.All, 1, "433.12500");
  QStringList phases;
  ClickWrite([&](TfWriteRadio& dialog) {
    ASSERT_TRUE(test::WaitFor(
        [&] {
          // The first word of the progress text names the session. A word is recorded only when it
          // differs from the last one, so each session adds one entry.
          const QString phase = dialog.pBar->format().section(' ', 0, 0);
          if (dialog.pBar->isTextVisible() && (phases.isEmpty() || phases.back() != phase)) phases << phase;
          // Polling stops as soon as any message box has been shown.
          return !boxes.Texts().isEmpty();
        },
        20000));
    EXPECT_TRUE(dialog.isVisible());  // stays for the next radio, as a plain write does
    EXPECT_TRUE(dialog.btnOk->isEnabled());
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
  });
  EXPECT_EQ(phases, (QStringList{"Backing", "Writing", "Verifying"}));
  EXPECT_EQ(FirstLines(), QStringList{"Writing Completed and verified."});
  const std::vector<BackupEntry> backups = BackupFolder(BackupFolderPath()).List();
  ASSERT_EQ(backups.size(), 1u);
  // The success message names the path of the one backup in the folder.
  EXPECT_TRUE(boxes.Texts().value(0).contains(QString::fromStdString(backups[0].path)));
  EXPECT_EQ(backups[0].model, "QMV4");
}

// The plug is for 400 - 520MHz and the radio is on 320 - 400MHz. The user is asked, and the
// recorded answer No produces the second box.
TEST_F(SafeWriteWindow, RadioOnAnotherBandOfTheVariantIsAskedAndNoWritesNothing) {
  Start({"--band", "320 - 400MHz"});
  EXPECT_FALSE(WriteSessionBegan());
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].kind, MessageKind::QuestionNo);  // No the default, and the answer here
  EXPECT_EQ(FirstLines(),
            (QStringList{"The radio is ROZ-KX-7Q(UHF) 320 - 400MHz; the code plug is for ROZ-KX-7Q(UHF) 400 - 520MHz. "
                         "Write it and change the radio's band?",
                         "The radio is ROZ-KX-7Q(UHF) 320 - 400MHz; the code plug is for ROZ-KX-7Q(UHF) 400 - 520MHz. "
                         "The band was not changed: nothing was written."}));
}

// A radio of the other variant gets a single information box and is not asked about, in Chinese
// because the program was started in Chinese.
TEST_F(SafeWriteWindow, RadioOfTheOtherVariantIsRefusedInTheUsersLanguage) {
  Start({"--band", "134 - 174MHz"}, true);
  EXPECT_FALSE(WriteSessionBegan());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, MessageKind::Information);
  EXPECT_EQ(FirstLines(), QStringList{QString::fromUtf8("对讲机是 ROZ-KX-7Q(VHF) 134 - 174MHz；数据是为 "
                                                        "ROZ-KX-7Q(UHF) 400 - 520MHz 准备的。未写入任何数据。")});
}

TEST_F(SafeWriteWindow, CancelInEachSessionSaysWhatTheRadioHolds) {
  const struct {
    const char* phase;
    const char* message;
  } cases[] = {
      {"Backing", "Cancelled before anything was written: the radio is unchanged."},
      {"Writing", "Writing was cancelled: the radio may be partly written."},
      {"Verifying", "Cancelled during the check: the write was not verified."},
  };
  // One simulator and one program serve all three cases. The boxes are cleared at the start of
  // each case.
  Start({"--pace"});
  for (const auto& c : cases) {
    boxes.Clear();
    ClickWrite([&](TfWriteRadio& dialog) {
      // A few blocks into the session, then Cancel.
      int entered = -1;
      ASSERT_TRUE(test::WaitFor(
          [&] {
            // entered holds the progress value at the first poll that sees the phase. Cancel comes
            // only after four more steps, so the session really is under way.
            if (entered < 0 && dialog.pBar->format().startsWith(c.phase)) entered = dialog.pBar->value();
            return entered >= 0 && dialog.pBar->value() >= entered + 4;
          },
          20000))
          << c.phase;
      QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
      // Right after Cancel, the dialog is hidden and its port is closed.
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_FALSE(dialog.Session().Port().IsOpen());
    });
    test::Spin(600);  // longer than any reply time-out: nothing more is said
    EXPECT_EQ(FirstLines(), QStringList{c.message}) << c.phase;
    // A cancel during Backing comes before a backup is complete, so only the later two phases name
    // a backup.
    const bool namesBackup = std::string(c.phase) != "Backing";
    EXPECT_EQ(boxes.Texts().value(0).contains("The radio's previous memory is kept in the backup"), namesBackup);
  }
}

TEST_F(SafeWriteWindow, SafeWriteSetupKeepsTheSwitchesInTheSettingsFile) {
  Start({});
  // Both switches are on by default.
  dialogAnswers["fSafeWrite"] = [](QDialog& d) {
    auto* verify = d.findChild<QCheckBox*>("cbVerify");
    auto* backup = d.findChild<QCheckBox*>("cbBackup");
    EXPECT_TRUE(verify->isChecked());
    EXPECT_TRUE(backup->isChecked());
    d.show();
    // Without the backup the dialog says there is no band check.
    auto* noBandCheck = d.findChild<QLabel*>("lbNoBandCheck");
    EXPECT_FALSE(noBandCheck->isVisible());
    // Unchecking the backup shows the note, and checking it again before OK means only verify ends
    // up changed.
    QTest::mouseClick(backup, Qt::LeftButton);
    EXPECT_TRUE(noBandCheck->isVisible());
    EXPECT_TRUE(noBandCheck->text().contains("no band check"));
    QTest::mouseClick(backup, Qt::LeftButton);
    QTest::mouseClick(verify, Qt::LeftButton);
    QTest::mouseClick(d.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
  };
  frame->MenuAction(33)->trigger();
  EXPECT_FALSE(db.All.SafeVerify);
  EXPECT_TRUE(db.All.SafeBackup);
  // The settings file is read after the frame has closed, and both switches are expected in it.
  frame->close();
  IniFile settings;
  ASSERT_TRUE(settings.Load(dir.File("SysInfo.Ini")));
  EXPECT_EQ(settings.Read("SysInfo", "Verify", ""), "0");
  EXPECT_EQ(settings.Read("SysInfo", "Backup", ""), "1");
}

TEST_F(SafeWriteWindow, TraceSwitchWritesATraceThatTheFailureNames) {
  // The simulator goes silent after three blocks have been written, so the write stops part way.
  Start({"--silent-after-written", "3"});
  QAction* trace = frame->MenuAction(34);
  ASSERT_TRUE(trace->isCheckable());
  // The trace switch starts off and is turned on through its menu action.
  EXPECT_FALSE(trace->isChecked());
  trace->trigger();
  EXPECT_TRUE(trace->isChecked());
  EXPECT_TRUE(db.All.TraceLine);
  ClickWrite([&](TfWriteRadio& dialog) {
    ASSERT_TRUE(test::WaitFor([&] { return !dialog.isVisible(); }, 20000));
  });
  ASSERT_EQ(FirstLines(), QStringList{"Writing stopped before the end: the radio may be partly written."});
  const QString text = boxes.Texts()[0];
  const QString traceFolder = QString::fromStdString(dir.File("state")) + "/kx7q/";
  const int at = text.indexOf("Trace of the line: " + traceFolder);
  ASSERT_GE(at, 0) << text.toStdString();
  // 19 is the length of "Trace of the line: ", so this takes the trace file's path up to the end
  // of that line.
  QFile file(text.mid(at + 19).section('\n', 0, 0));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QByteArray traced = file.readAll();
  EXPECT_TRUE(traced.contains("TX 50 52 4F 47 52 41 4D"));
  EXPECT_TRUE(traced.contains("timer TryTime expired"));
}

TEST_F(SafeWriteWindow, RestoreOpensTheChosenBackupAsTheCodePlug) {
  Start({});
  BackupFolder backups(BackupFolderPath());
  // Two copies of the current code plug that differ only in their serial numbers.
  TALL older = db.All, newer = db.All;
  StoreSerialNumber(older, "OLD1");
  StoreSerialNumber(newer, "NEW2");
  std::string path;
  // Keep takes a function that returns the timestamp text, so each backup gets a fixed time.
  ASSERT_TRUE(backups.Keep(older, path, [] { return std::string("2026-01-01 10:00:00"); }));
  ASSERT_TRUE(backups.Keep(newer, path, [] { return std::string("2026-02-01 10:00:00"); }));
  // Modified is cleared here, so the check at the end shows that the restore set it.
  db.All.Modified = false;
  dialogAnswers["fRestore"] = [](QDialog& d) {
    auto* list = d.findChild<QTableWidget*>("gvBackups");
    d.show();
    ASSERT_EQ(list->rowCount(), 2);
    // Row 0 holds the backup with the later time and serial NEW2, so the list shows the newest
    // first.
    EXPECT_EQ(list->item(0, 1)->text(), "2026-02-01 10:00:00");
    EXPECT_EQ(list->item(0, 2)->text(), "QMV4");
    EXPECT_EQ(list->item(0, 3)->text(), "NEW2");
    const QRect cell = list->visualItemRect(list->item(1, 1));
    // A click on the second row's time cell selects the older backup before OK.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseClick(d.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
  };
  frame->MenuAction(23)->trigger();
  EXPECT_EQ(SerialNumberText(db.All).substr(0, 4), "OLD1");
  EXPECT_TRUE(frame->FileName.isEmpty());  // a Save must not overwrite the backup
  EXPECT_TRUE(db.All.Modified);
}

}  // namespace
}  // namespace kx7q
