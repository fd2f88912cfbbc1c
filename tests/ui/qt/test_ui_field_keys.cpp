// Undo, Redo and Tab with the cursor in a text field, as a person types:
// the keys reach the program's history from every field once the field holds
// what the code plug holds, a field's own typing is taken back first, the
// field's context menu offers the same, and Tab goes on where the eye goes.
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "core/EditHistory.h"
#include "support/qt/HandsFixture.h"
#include "ui/qt/CommandTable.h"

namespace kx7q::test {
namespace {

class UiFieldKeys : public HandsFixture {
 protected:
  // Types text into the field that has the focus after focusing widget, and
  // Enter when asked.
  void TypeInto(QWidget* widget, const char* text, bool enter) {
    widget->setFocus();
    QWidget* focus = QApplication::focusWidget();
    if (QLineEdit* field = EditFieldOf(focus)) field->selectAll();
    QTest::keyClicks(focus, text);
    if (enter) QTest::keyClick(focus, Qt::Key_Return);
  }
  static QLineEdit* EditFieldOf(QWidget* widget) {
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field;
    if (auto* box = qobject_cast<QComboBox*>(widget)) return box->lineEdit();
    return nullptr;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : frame.get(), key, modifiers);
  }
  ImageBytes Image() const { return db.All.Image; }
  QString UndoText() const { return frame->MenuAction(kTagUndo)->text(); }
};

// In each field, a change entered there is taken back by Ctrl+Z and brought
// again by Ctrl+Y and by Ctrl+Shift+Z, the focus staying in the field.
TEST_F(UiFieldKeys, UndoAndRedoKeysReachTheHistoryFromEveryField) {
  TypeRx(1, "462.5625");
  frame->ExecuteCommand(11);
  frame->ExecuteCommand(15);
  frame->ExecuteCommand(19);
  struct Case {
    const char* what;
    std::function<QWidget*()> field;
    const char* typed;
    bool enter;  // fields that store on every key need none
  };
  const Case cases[] = {
      {"channel edit TX", [&] { return static_cast<QWidget*>(Edit()->eTX); }, "470", true},
      {"channel edit RX", [&] { return static_cast<QWidget*>(Edit()->eRx); }, "463", true},
      {"channel edit decode tone", [&] { return static_cast<QWidget*>(Edit()->cxRxDcts); }, "100", true},
      {"grid's RX tone box",
       [&] {
         ClickCell(2, TfChInfo::kRxToneColumn);
         return static_cast<QWidget*>(Grid()->VisibleEditor());
       },
       "123", true},
      {"serial number", [&] { return frame->Windows().Find(15)->findChild<QWidget*>("cxSerial"); }, "AB12", false},
      {"FM scan bound", [&] { return frame->Windows().Find(19)->findChild<QWidget*>("cxFM_Min"); }, "80", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* field = c.field();
    ASSERT_NE(field, nullptr);
    const ImageBytes before = Image();
    TypeInto(field, c.typed, c.enter);
    const ImageBytes after = Image();
    ASSERT_NE(after, before) << "the change was not stored";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Image(), before);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Image(), after);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Image(), after);
  }
}

// Typing not yet entered is taken back in the field first, as anyone
// expects; the next Ctrl+Z takes back the change before it.
TEST_F(UiFieldKeys, TypingNotYetEnteredIsTakenBackInTheFieldFirst) {
  TypeRx(1, "462.5625");
  frame->ExecuteCommand(11);
  QLineEdit* tx = Edit()->eTX;
  TypeInto(tx, "470", true);
  const ImageBytes entered = Image();
  TypeInto(tx, "47", false);
  EXPECT_EQ(tx->text(), "47");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(tx->text(), "470.00000");
  EXPECT_EQ(Image(), entered);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(tx->text(), "462.56250");
  EXPECT_NE(Image(), entered);
}

// The field's context menu: the program's Undo, named after the step, once
// the change is entered; it takes the change back.
TEST_F(UiFieldKeys, FieldContextMenuOffersTheProgramsUndo) {
  TypeRx(1, "462.5625");
  frame->ExecuteCommand(11);
  QLineEdit* tx = Edit()->eTX;
  const ImageBytes before = Image();
  TypeInto(tx, "470", true);
  const QString undo = UndoText();
  EXPECT_TRUE(undo.endsWith(", channel 1")) << undo.toStdString();
  QStringList entries;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) entries << action->text();
    menu->actions().first()->trigger();
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, tx->rect().center(), tx->mapToGlobal(tx->rect().center()));
  QApplication::sendEvent(tx, &event);
  ASSERT_FALSE(entries.isEmpty()) << "no context menu";
  EXPECT_EQ(entries.first(), undo);
  EXPECT_EQ(Image(), before);
}

// Tab from RX on an empty channel goes to TX, which the RX just entered
// enables; the digits typed next are TX's. Shift+Tab goes back.
TEST_F(UiFieldKeys, TabFromRxOnAnEmptyChannelLandsInTx) {
  frame->ExecuteCommand(11);
  ASSERT_TRUE(Edit()->eRx->text().isEmpty());
  ASSERT_FALSE(Edit()->eTX->isEnabled());
  TypeInto(Edit()->eRx, "462.5625", false);
  Key(Qt::Key_Tab, Qt::NoModifier);
  EXPECT_EQ(QApplication::focusWidget(), Edit()->eTX);
  EXPECT_EQ(Edit()->eTX->text(), "462.56250");
  Edit()->eTX->selectAll();
  QTest::keyClicks(Edit()->eTX, "467");
  Key(Qt::Key_Tab, Qt::NoModifier);
  EXPECT_EQ(QApplication::focusWidget(), Edit()->cxRxDcts);
  EXPECT_EQ(Grid()->ForeText(2, TfChInfo::kTxColumn), "467.00000");
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Edit()->eTX);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Edit()->eRx);
}

}  // namespace
}  // namespace kx7q::test
