// Undo and Redo in the real main window: a change in each function window
// taken back and made again with real keys and clicks, the saved state that
// Modified follows, the commands that empty the history and those that keep
// it, and a whole image replaced as one step.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "channels/qt/TfChInfo.h"
#include "core/qt/TfModel.h"
#include "tests/ui/qt/UndoFixture.h"

namespace kx7q::test {
namespace {

class UndoHistoryTest : public UndoFixture {
 protected:
  QWidget* Control(int tag, const char* name) {
    frame->ExecuteCommand(tag);
    EditWindow* window = frame->Windows().Find(tag);
    return window != nullptr ? window->findChild<QWidget*>(name) : nullptr;
  }
  // What the control shows.
  static QString Shown(const QWidget* control) {
    if (auto* box = qobject_cast<const QComboBox*>(control)) return box->currentText();
    if (auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
    if (auto* check = qobject_cast<const QCheckBox*>(control)) return check->isChecked() ? "on" : "off";
    return {};
  }
  // A change as a person makes it: the next entry of a list, two keys typed
  // into a text field, a switch flipped with the space bar.
  static void ChangeWithKeys(QWidget* control) {
    control->setFocus();
    if (qobject_cast<QLineEdit*>(control) != nullptr)
      QTest::keyClicks(control, "27");
    else if (qobject_cast<QCheckBox*>(control) != nullptr)
      QTest::keyClick(control, Qt::Key_Space);
    else
      QTest::keyClick(control, Qt::Key_Down);
  }
  void ChangeSquelch() { ChangeWithKeys(Control(14, "cxSQL")); }
  void SaveAs(const QString& name) {
    saveChoices = {dir.File(name.toStdString()).c_str()};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  }
};

TEST_F(UndoHistoryTest, EveryFunctionWindowChangeIsOneStep) {
  struct Case {
    int tag;
    const char* control;
    const char* entry;  // the Undo entry after the change
    bool inFile = true; // the change is one a data file holds (the password is not)
  };
  const Case cases[] = {
      {14, "cxSQL", "&Undo Squelch level"},
      {13, "cxVox", "&Undo VOX Gain Level"},
      {12, "cxKey1_S", "&Undo KEY-1"},
      {19, "cxScanSpeed", "&Undo Scan Speed[ms]"},
      {17, "cxStunType", "&Undo Stun Type"},
      {17, "cxSideTone", "&Undo DTMF Side Tone"},
      {17, "cxStunCode", "&Undo Stun Code"},
      {15, "cxSerial", "&Undo Serial Number"},
      {16, "cxoPasd", "&Undo PassWard", false},
      {16, "cbNps", "&Undo New PassWard", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    db.History.Reset(db.All, true);
    db.All.Modified = false;
    QWidget* control = Control(c.tag, c.control);
    ASSERT_NE(control, nullptr);
    const PlugState before = CaptureState(db.All);
    const QString shownBefore = Shown(control);

    ChangeWithKeys(control);
    const PlugState after = CaptureState(db.All);
    const QString shownAfter = Shown(control);
    ASSERT_NE(after, before);
    EXPECT_NE(shownAfter, shownBefore);
    EXPECT_EQ(db.All.Modified, c.inFile);
    EXPECT_EQ(Undo()->text(), c.entry);  // the text field's two keys make one step
    EXPECT_FALSE(Redo()->isEnabled());

    // Undo from the toolbar, Redo from the toolbar (in a text field the
    // keys belong to the field's own editing).
    QTest::mouseClick(Button(kTagUndo), Qt::LeftButton);
    EXPECT_EQ(CaptureState(db.All), before);
    EXPECT_EQ(Shown(control), shownBefore);
    EXPECT_FALSE(db.All.Modified);
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_EQ(Redo()->text(), QString(c.entry).replace("&Undo", "&Redo"));

    QTest::mouseClick(Button(kTagRedo), Qt::LeftButton);
    EXPECT_EQ(CaptureState(db.All), after);
    EXPECT_EQ(Shown(control), shownAfter);
    EXPECT_EQ(db.All.Modified, c.inFile);
  }
}

TEST_F(UndoHistoryTest, KeysUndoAndRedoWhereverTheFocusIsOutsideATextField) {
  QWidget* squelch = Control(14, "cxSQL");
  ChangeSquelch();
  const QString changed = Shown(squelch);
  PressUndo();
  EXPECT_NE(Shown(squelch), changed);
  frame->Tree()->setFocus();
  PressRedo();
  EXPECT_EQ(Shown(squelch), changed);
  // Redo's second key.
  PressUndo();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Shown(squelch), changed);
}

TEST_F(UndoHistoryTest, ModifiedFollowsTheSavedStateAcrossSaveUndoAndRedo) {
  ChangeSquelch();
  SaveAs("radio.dat");
  ASSERT_FALSE(db.All.Modified);
  EXPECT_TRUE(Undo()->isEnabled());  // saving keeps the history

  PressUndo();
  EXPECT_TRUE(db.All.Modified);
  PressRedo();
  EXPECT_FALSE(db.All.Modified);

  // Back at the saved state, Exit asks nothing about saving.
  boxes.Answer(true);
  frame->close();
  EXPECT_EQ(boxes.Texts(), (QStringList{"Do you wish to exit program?"}));
}

TEST_F(UndoHistoryTest, ChangeAfterUndoingPastTheSavedStateLeavesItOutOfReach) {
  ChangeSquelch();
  SaveAs("radio.dat");
  PressUndo();
  ChangeWithKeys(Control(13, "cxVox"));
  EXPECT_FALSE(Redo()->isEnabled());
  PressUndo();
  EXPECT_TRUE(db.All.Modified);  // the code plug as saved cannot come back
}

TEST_F(UndoHistoryTest, ReplacingTheCodePlugEmptiesTheHistory) {
  ChangeSquelch();
  SaveAs("radio.dat");
  struct Case {
    const char* name;
    std::vector<bool> answers;  // to the questions asked first
    std::function<void()> replace;
  };
  const Case cases[] = {
      {"New", {false}, [this] { frame->ExecuteCommand(1); }},
      {"Open", {false},
       [this] {
         openChoices = {dir.File("radio.dat").c_str()};
         frame->ExecuteCommand(2);
       }},
      {"read", {}, [this] { frame->ResetAfterRead(); }},  // what a completed read ends with
      {"model change", {true, false},  // clear the data, without saving first
       [this] {
         dialogAnswers["fModel"] = [](QDialog& d) { static_cast<TfModel&>(d).btnOk->click(); };
         frame->ExecuteCommand(30);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChangeSquelch();
    PressUndo();
    ChangeSquelch();
    ASSERT_TRUE(Undo()->isEnabled());
    for (bool answer : c.answers) boxes.Answer(answer);
    c.replace();
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_FALSE(Redo()->isEnabled());
    EXPECT_EQ(Undo()->text(), "&Undo");
    EXPECT_FALSE(Button(kTagUndo)->isEnabled());
    boxes.Clear();
  }
}

TEST_F(UndoHistoryTest, WritingSavingAndPrintingKeepTheHistory) {
  ChangeSquelch();
  const QString entry = Undo()->text();
  frame->ExecuteCommand(21);  // the write dialog, cancelled
  frame->ExecuteCommand(6);   // the preview, closed
  SaveAs("radio.dat");
  EXPECT_EQ(dialogs, (QStringList{"fWriteRadio", "fReportPreview"}));
  EXPECT_TRUE(Undo()->isEnabled());
  EXPECT_EQ(Undo()->text(), entry);
}

TEST_F(UndoHistoryTest, ToolbarButtonsAreDrawnAndFollowTheHistory) {
  for (int tag : {kTagUndo, kTagRedo}) {
    ASSERT_NE(Button(tag), nullptr);
    EXPECT_FALSE(Button(tag)->icon().isNull());
    EXPECT_FALSE(Button(tag)->isEnabled());
  }
  EXPECT_EQ(Button(kTagUndo)->toolTip(), "Undo");
  ChangeSquelch();
  EXPECT_TRUE(Button(kTagUndo)->isEnabled());
  EXPECT_EQ(Button(kTagUndo)->toolTip(), "Undo Squelch level");
  EXPECT_FALSE(Button(kTagRedo)->isEnabled());
}

TEST_F(UndoHistoryTest, WholeImageReplacementIsOneLabelledStep) {
  const PlugState before = CaptureState(db.All);
  for (int n = 1; n <= 4; ++n) SetRecord(n, kProgrammed);
  frame->RecordReplacement(before, {"StepImport", {{"radio.csv", {}, {}}}});
  auto* grid = frame->Windows().Find<TfChInfo>(kTagChannelGrid);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->ForeText(5, 2), "462.56250");  // shown at once
  EXPECT_EQ(Undo()->text(), "&Undo Import radio.csv");
  EXPECT_TRUE(db.All.Modified);

  grid->Grid()->setFocus();
  PressUndo();
  EXPECT_EQ(CaptureState(db.All), before);
  EXPECT_EQ(grid->ForeText(5, 2), "");
}

}  // namespace
}  // namespace kx7q::test
