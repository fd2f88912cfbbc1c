// Program / Program Several Radios: the fleet window against a fleet of
// virtual radios that Setup / Virtual Radio serves in the program itself.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "link/KeptFiles.h"
#include "link/qt/PortScan.h"
#include "link/qt/TfFleet.h"
#include "link/qt/TfVirtualRadio.h"
#include "support/qt/MainFrameFixture.h"
#include "support/qt/WaitFor.h"

namespace kx7q::test {
namespace {

// Clicks the centre of the indicator that the style draws, so the click lands on the box itself
// and not on its caption; a radio button's indicator rect is taken for radio buttons, a check
// box's for the rest.
void ClickBox(QAbstractButton* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect indicator = box->style()->subElementRect(
      qobject_cast<QRadioButton*>(box) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, box);
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// Ctrl+A selects what the field already holds, so the typed text replaces it instead of being
// appended.
void Type(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

class UiFleet : public MainFrameFixture {
 protected:
  void SetUp() override {
    StartProgram();
    // The port list is built from the settings path of this run's program, so the fleet window
    // sees the port the virtual radios are served on.
    frame->presentPorts = [this] { return PresentPorts(QString::fromStdString(db.SettingsPath)); };
    // Three virtual radios at full speed on the port of this run.
    dialogAnswers["fVirtualRadio"] = [](QDialog& d) {
      auto& dialog = dynamic_cast<TfVirtualRadio&>(d);
      dialog.show();
      dialog.cbPace->setChecked(false);
      Type(dialog.eRadios, "3");
      QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    };
    // Opening Setup / Virtual Radio (tag 35) runs the answer above; Modified is cleared afterwards
    // so the later check that it stays false concerns the fleet run alone.
    frame->MenuAction(35)->trigger();
    db.All.Modified = false;
  }
};

TEST_F(UiFleet, NumberedRadiosAreProgrammedOneAfterAnotherAndTheCodePlugStaysAsItWas) {
  const ImageBytes before = db.All.Image;
  QStringList rows, colours, advice, prompts;
  dialogAnswers["fFleet"] = [&](QDialog& d) {
    auto& dialog = dynamic_cast<TfFleet&>(d);
    dialog.show();
    ClickBox(dialog.rbNumberSerial);
    Type(dialog.eFirstSerial, "unit-07");
    ClickBox(dialog.cbCount);
    Type(dialog.eCount, "2");
    // Start is disabled as soon as the run begins and is enabled again only once the fleet has
    // ended.
    QTest::mouseClick(dialog.btnStart, Qt::LeftButton);
    EXPECT_FALSE(dialog.btnStart->isEnabled());
    prompts << dialog.lbPrompt->text();
    // Programming both radios can take a while, so the wait allows up to 60000 ms before failing.
    ASSERT_TRUE(WaitFor([&] { return dialog.Fleet()->State() == FleetState::Ended; }, 60000));
    for (int r = 0; r < dialog.gvRadios->rowCount(); ++r) {
      // Each row reads columns 1, 2 and 4, giving the radio's serial, the serial written to it and
      // the outcome.
      rows << dialog.gvRadios->item(r, 1)->text() + " -> " + dialog.gvRadios->item(r, 2)->text() + ", " +
                  dialog.gvRadios->item(r, 4)->text();
      colours << dialog.gvRadios->item(r, 0)->background().color().name();
      advice << dialog.gvRadios->item(r, 7)->text();
    }
    prompts << dialog.lbPrompt->text();
    EXPECT_TRUE(dialog.btnStart->isEnabled());
    EXPECT_TRUE(dialog.btnSaveLog->isEnabled());
    QTest::mouseClick(dialog.btnClose, Qt::LeftButton);
  };
  frame->MenuAction(24)->trigger();

  // The typed "unit-07" is upper-cased and its trailing digits are counted up per radio: the first
  // radio gets UNIT-07, the second UNIT-08.
  EXPECT_EQ(rows, (QStringList{"SN-0001 -> UNIT-07, programmed and verified",
                               "SN-0002 -> UNIT-08, programmed and verified"}));
  EXPECT_EQ(colours, (QStringList{"#c8f0c8", "#c8f0c8"}));
  EXPECT_EQ(advice, (QStringList{"", ""}));
  EXPECT_EQ(prompts, (QStringList{"Connect the next radio and switch it on.",
                                  "Done: 2 of 2 radios programmed and verified."}));
  EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
  EXPECT_EQ(db.All.Image, before);
  EXPECT_FALSE(db.All.Modified);
  // Practice on the program's own radios keeps its backups apart from real radios'.
  EXPECT_EQ(BackupsFor(true).List().size(), 2u);
  EXPECT_TRUE(BackupFolder(DefaultBackupFolder()).List().empty());
}

TEST_F(UiFleet, AFirstSerialWithoutDigitsIsRefusedBeforeAnythingStarts) {
  dialogAnswers["fFleet"] = [&](QDialog& d) {
    auto& dialog = dynamic_cast<TfFleet&>(d);
    dialog.show();
    Type(dialog.eFirstSerial, "UNIT");  // typing chooses numbering
    QTest::mouseClick(dialog.btnStart, Qt::LeftButton);
    // No fleet object exists, so the refusal came before any radio was touched.
    EXPECT_EQ(dialog.Fleet(), nullptr);
    EXPECT_TRUE(dialog.btnStart->isEnabled());
    QTest::mouseClick(dialog.btnClose, Qt::LeftButton);
  };
  frame->MenuAction(24)->trigger();
  EXPECT_EQ(boxes.Texts(),
            QStringList{"The first serial number must end in digits; they are counted up from radio to radio."});
}

}  // namespace
}  // namespace kx7q::test
