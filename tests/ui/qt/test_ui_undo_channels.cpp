// Undo and Redo of channel changes in the real main window: a grid cell, the
// channel edit window's fields and a tone from the picker, rows pasted and
// deleted as one step, the grid's context menu, and the row keys that
// collide with nothing.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "channels/qt/TfBInfoEdit.h"
#include "channels/qt/TfChInfo.h"
#include "channels/qt/TfToneOption.h"
#include "tests/ui/qt/UndoFixture.h"

namespace kx7q::test {
namespace {

class UndoChannelsTest : public UndoFixture {
 protected:
  TfChInfo* Grid() const { return frame->Windows().Find<TfChInfo>(kTagChannelGrid); }
  TfBInfoEdit* Edit() const { return frame->Windows().Find<TfBInfoEdit>(kTagChannelEdit); }
  // The centre of the cell's visible rectangle, in viewport coordinates, which is where the QTest
  // mouse events are aimed.
  QPoint CellCentre(int row, int col) const {
    QTableWidget* g = Grid()->Grid();
    return g->visualItemRect(g->item(row, col)).center();
  }
  void ClickCell(int row, int col, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(Grid()->Grid()->viewport(), Qt::LeftButton, modifiers, CellCentre(row, col));
  }
  // The click opens the editor named gvDataEditor. Select-all makes the typing replace the old
  // text, and Return commits it as one change.
  void TypeIntoCell(int row, int col, const char* text) {
    ClickCell(row, col);
    auto* editor = Grid()->Grid()->findChild<QLineEdit*>("gvDataEditor");
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
  }
  // The rows of channels first..last selected by their number cells.
  void SelectChannels(int first, int last) {
    // Grid row n+1 shows channel n, so channel 1 is row 2 and channel 8 is row 9. Shift extends
    // the selection from the first click.
    ClickCell(first + 1, TfChInfo::kNumberColumn);
    ClickCell(last + 1, TfChInfo::kNumberColumn, Qt::ShiftModifier);
  }
  // Channels 2-5 programmed, each a little different; nothing to undo yet.
  void ProgramChannels() {
    for (int n = 2; n <= 5; ++n) {
      Record r = kProgrammed;
      r[12] = static_cast<std::uint8_t>(n);  // the flags tell them apart
      SetRecord(n, r);
    }
    // Refreshes the views so the grid shows the records written directly. Resetting the history
    // and clearing Modified makes this state the baseline that undo returns to.
    frame->RefreshViews(1);
    db.History.Reset(db.All, true);
    db.All.Modified = false;
  }
  // Keys go to the widget with focus, so which shortcut fires depends on where focus was left.
  static void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // The grid's context menu over a cell, as a right click opens it.
  QMenu* ContextMenu(int row, int col) {
    QWidget* viewport = Grid()->Grid()->viewport();
    const QPoint at = CellCentre(row, col);
    // QTest's right click moves to the cell but sends no context menu event, so one is sent by
    // hand below.
    QTest::mouseClick(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QMenu* menu = nullptr;
    // Polls for up to 2000 ms for the popup. Returns nullptr if none opens.
    WaitFor([&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 2000);
    return menu;
  }
  // Matches the exact text, ampersand included. "&Undo" therefore matches only while the entry
  // names no step.
  static QAction* Entry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
      if (action->text() == text) return action;
    return nullptr;
  }
};

TEST_F(UndoChannelsTest, GridCellsUndoneAndRedone) {
  // A frequency typed into an empty row makes a channel: one step.
  TypeIntoCell(2, TfChInfo::kRxColumn, "462.5625");
  // The grid shows the frequency with five decimals once the change lands.
  EXPECT_EVENTUALLY_EQ(Grid()->ForeText(2, TfChInfo::kRxColumn), QString("462.56250"));
  const Record programmed = RecordOf(1);
  EXPECT_EQ(Undo()->text(), "&Undo RX Frequency, channel 1");

  // A switch chosen from its box.
  ClickCell(2, 6);
  QComboBox* power = Grid()->VisibleEditor();
  ASSERT_NE(power, nullptr);
  PressKey(Qt::Key_Up);  // "High" to "Low"
  EXPECT_EQ(Grid()->ForeText(2, 6), "Low");
  EXPECT_EQ(Undo()->text(), "&Undo TX Power, channel 1");
  const Record lowPower = RecordOf(1);

  // The click opens the editor on channel 8. Escape drops it so nothing is recorded, and focus
  // returns to the grid so that Ctrl+Z reaches the history rather than a text editor.
  ClickCell(9, TfChInfo::kRxColumn);  // elsewhere: channel 8
  QTest::keyClick(Grid()->Grid()->findChild<QLineEdit*>("gvDataEditor"), Qt::Key_Escape);
  Grid()->Grid()->setFocus();
  // The first undo takes back only the power change.
  PressUndo();
  EXPECT_EQ(RecordOf(1), programmed);
  EXPECT_EQ(Grid()->ForeText(2, 6), "High");
  // Undo also moves the current channel, the tree node and the grid row to the channel it changed.
  EXPECT_EQ(db.All.CurrentChannel, 1);  // moved to the channel concerned
  EXPECT_EQ(frame->Tree()->currentItem(), frame->ChannelNode(1));
  EXPECT_EQ(Grid()->Grid()->currentRow(), 2);

  // Back at the baseline, the channel is erased again and Modified is false.
  PressUndo();
  EXPECT_EQ(RecordOf(1), kErased);
  EXPECT_EQ(Grid()->ForeText(2, TfChInfo::kRxColumn), "");
  EXPECT_FALSE(db.All.Modified);
  EXPECT_EQ(Redo()->text(), "&Redo RX Frequency, channel 1");

  // Two redos replay both steps in order, ending with Low power.
  PressRedo();
  PressRedo();
  EXPECT_EQ(Grid()->ForeText(2, TfChInfo::kRxColumn), "462.56250");
  EXPECT_EQ(Grid()->ForeText(2, 6), "Low");
  EXPECT_EQ(RecordOf(1), lowPower);
  EXPECT_TRUE(db.All.Modified);
}

TEST_F(UndoChannelsTest, EditWindowFieldsAndPickedToneUndoneAndRedone) {
  // Double-clicking channel 3's node opens the channel edit window.
  frame->DoubleClickNode(frame->ChannelNode(3));
  TfBInfoEdit* edit = Edit();
  ASSERT_NE(edit, nullptr);
  edit->eRx->setFocus();
  QTest::keyClicks(edit->eRx, "462.5625");
  QTest::keyClick(edit->eRx, Qt::Key_Return);
  EXPECT_EQ(Undo()->text(), "&Undo RX Frequency, channel 3");
  const Record afterRx = RecordOf(3);

  edit->cxWn->setFocus();
  PressKey(Qt::Key_Down);
  EXPECT_EQ(edit->cxWn->currentText(), "Narrow");
  EXPECT_EQ(Undo()->text(), "&Undo W/N, channel 3");
  const Record afterWn = RecordOf(3);

  // The picker answer chooses the inverted DCS table and double-clicks a cell of it. The edit
  // window must then show D031I.
  dialogAnswers["fToneOption"] = [](QDialog& dialog) {
    auto& picker = static_cast<TfToneOption&>(dialog);
    picker.show();
    picker.rDCSI->click();
    picker.gvDcsI->setCurrentCell(4, 2);
    picker.GridDblClick(picker.gvDcsI);
  };
  // Double-clicking the TX tone field's text opens the picker.
  QTest::mouseDClick(edit->cxTxDcts->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(edit->cxTxDcts->currentText(), "D031I");
  EXPECT_EQ(Undo()->text(), "&Undo QT/DQT Enc, channel 3");
  const Record afterTone = RecordOf(3);

  // One entry for each point in the history, holding the record and what the edit window and grid
  // show there.
  struct Stage {
    Record record;
    QString rx, wn, tone;  // what the edit window shows
    QString gridRx;
  };
  const Stage stages[] = {
      {kErased, "", "Wide", "None", ""},
      {afterRx, "462.56250", "Wide", "None", "462.56250"},
      {afterWn, "462.56250", "Narrow", "None", "462.56250"},
      {afterTone, "462.56250", "Narrow", "D031I", "462.56250"},
  };
  auto check = [&](int i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RecordOf(3), stages[i].record);
    EXPECT_EQ(edit->eRx->text(), stages[i].rx);
    EXPECT_EQ(edit->cxWn->currentText(), stages[i].wn);
    EXPECT_EQ(edit->cxTxDcts->currentText(), stages[i].tone);
    // Grid row 4 is channel 3.
    EXPECT_EQ(Grid()->ForeText(4, TfChInfo::kRxColumn), stages[i].gridRx);
    EXPECT_EQ(db.All.Modified, i != 0);
  };
  // Clicks Undo three times, checking stages 2, 1 and 0, then Redo three times back up to 3.
  for (int i = 3; i > 0; --i) {
    QTest::mouseClick(Button(kTagUndo), Qt::LeftButton);
    check(i - 1);
  }
  EXPECT_FALSE(Undo()->isEnabled());
  for (int i = 1; i <= 3; ++i) {
    QTest::mouseClick(Button(kTagRedo), Qt::LeftButton);
    check(i);
  }
}

TEST_F(UndoChannelsTest, PastedAndDeletedRowsAreOneStepWithoutAQuestion) {
  ProgramChannels();
  const Record two = RecordOf(2), five = RecordOf(5);
  SelectChannels(2, 5);
  // Ctrl+Insert copies channels 2 to 5. Shift+Insert at channel 9 pastes them in order into 9 to
  // 12.
  PressKey(Qt::Key_Insert, Qt::ControlModifier);  // copy
  ClickCell(10, TfChInfo::kNumberColumn);         // channel 9
  PressKey(Qt::Key_Insert, Qt::ShiftModifier);    // paste
  EXPECT_EQ(RecordOf(9), two);
  EXPECT_EQ(RecordOf(12), five);
  EXPECT_EQ(Undo()->text(), "&Undo Paste 4 Channels");

  SelectChannels(2, 5);
  PressKey(Qt::Key_Delete);
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(RecordOf(n), kErased) << n;
  EXPECT_EQ(Undo()->text(), "&Undo Delete 4 Channels");
  // Deletion asks nothing because it can be undone.
  EXPECT_TRUE(boxes.Texts().isEmpty());  // no question: it can be undone

  PressUndo();
  EXPECT_EQ(RecordOf(2), two);
  EXPECT_EQ(RecordOf(5), five);
  // Row 6 is channel 5, shown again after the delete is undone.
  EXPECT_EQ(Grid()->ForeText(6, TfChInfo::kRxColumn), "462.56250");
  // The second undo removes the paste, selects channel 9 (the paste's first channel) and returns
  // to the unmodified baseline.
  PressUndo();
  for (int n = 9; n <= 12; ++n) EXPECT_EQ(RecordOf(n), kErased) << n;
  EXPECT_EQ(Grid()->ForeText(10, TfChInfo::kRxColumn), "");
  EXPECT_EQ(db.All.CurrentChannel, 9);
  EXPECT_FALSE(db.All.Modified);
}

TEST_F(UndoChannelsTest, ContextMenuOffersRowCommandsWithTheirKeys) {
  ProgramChannels();
  QMenu* menu = ContextMenu(3, TfChInfo::kRxColumn);  // channel 2, its row not selected yet
  ASSERT_NE(menu, nullptr);
  struct Expected {
    const char* text;
    QKeySequence keys;
  };
  // Each row command must be in the menu with its own shortcut.
  const Expected entries[] = {
      {"Copy Channels", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
      {"Paste Channels", QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
      {"Delete Channels", QKeySequence(Qt::Key_Delete)},
      {"&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
  };
  for (const Expected& e : entries) {
    QAction* action = Entry(menu, e.text);
    ASSERT_NE(action, nullptr) << e.text;
    EXPECT_EQ(action->shortcut(), e.keys) << e.text;
  }
  // The history was reset in ProgramChannels, so Undo starts disabled and unlabelled.
  EXPECT_FALSE(Entry(menu, "&Undo")->isEnabled());

  const Record two = RecordOf(2);
  // Delete acts on channel 2, the row right-clicked, with no prior selection.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Entry(menu, "Delete Channels")).center());
  EXPECT_EQ(RecordOf(2), kErased);

  menu = ContextMenu(3, TfChInfo::kNumberColumn);
  ASSERT_NE(menu, nullptr);
  // A single channel gives the singular label "Delete Channel 2".
  QAction* undo = Entry(menu, "&Undo Delete Channel 2");
  ASSERT_NE(undo, nullptr);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(undo).center());
  EXPECT_EQ(RecordOf(2), two);
}

TEST_F(UndoChannelsTest, RowKeysCollideWithNothingAndCtrlVStaysPrintPreview) {
  ProgramChannels();
  QStringList warnings;
  // A static pointer, because a message handler must be a lambda without captures.
  static QStringList* seen = nullptr;
  seen = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    if (seen != nullptr) *seen << m;
  });
  SelectChannels(2, 2);
  PressKey(Qt::Key_Insert, Qt::ControlModifier);
  ClickCell(8, TfChInfo::kNumberColumn);  // channel 7
  // Ctrl+V must open the print preview and paste nothing.
  PressKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dialogs, QStringList{"fReportPreview"});
  EXPECT_EQ(RecordOf(7), kErased);  // not pasted
  // Shift+Insert is the paste key, and its undo and redo work as with any other step.
  PressKey(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(RecordOf(7), RecordOf(2));
  PressUndo();
  EXPECT_EQ(RecordOf(7), kErased);
  PressRedo();
  EXPECT_EQ(RecordOf(7), RecordOf(2));
  // The previous handler comes back before asserting, so a failure does not leave the capture
  // installed.
  qInstallMessageHandler(previous);
  seen = nullptr;
  // Qt logs "Ambiguous shortcut" when two enabled actions share a key. None may appear.
  for (const QString& w : warnings) EXPECT_FALSE(w.contains("Ambiguous shortcut")) << w.toStdString();
}

}  // namespace
}  // namespace kx7q::test
