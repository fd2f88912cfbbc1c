// The whole program driven by mouse and keyboard: the command shortcuts
// wherever the focus is, the grid's drop-down boxes, text being typed when a
// command runs, and the small things a user sees.
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include "channels/ChannelCodec.h"
#include "settings/qt/TfInfoMsg.h"
#include "settings/qt/TfVoxFun.h"
#include "support/qt/HandsFixture.h"

namespace kx7q::test {
namespace {

using UiInHands = HandsFixture;

// ---- shortcuts -------------------------------------------------------------------

// Ctrl+W is Write To Radio and Ctrl+R Read From Radio whichever window or
// control has the focus; no child window's own shortcut takes them.
TEST_F(UiInHands, CommandShortcutsWorkWhereverTheFocusIs) {
  AmbiguousShortcuts ambiguous;
  TypeRx(1, "462.5625");
  frame->ExecuteCommand(11);  // channel edit
  frame->ExecuteCommand(13);  // VOX
  frame->ExecuteCommand(15);  // radio information
  ASSERT_NE(Edit(), nullptr);
  struct Place {
    const char* what;
    std::function<QWidget*()> focus;
  };
  const Place places[] = {
      {"tree", [&] { return static_cast<QWidget*>(frame->Tree()); }},
      {"grid", [&] { return static_cast<QWidget*>(Grid()->Grid()); }},
      {"grid's power box",
       [&] {
         ClickCell(2, 6);
         return static_cast<QWidget*>(Grid()->VisibleEditor());
       }},
      {"edit window's RX field", [&] { return static_cast<QWidget*>(Edit()->eRx); }},
      {"edit window's tone box", [&] { return static_cast<QWidget*>(Edit()->cxRxDcts->lineEdit()); }},
      {"VOX list", [&] { return frame->Windows().Find(13)->findChild<QWidget*>("cxVox"); }},
      {"serial number", [&] { return frame->Windows().Find(15)->findChild<QWidget*>("cxSerial"); }},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.what);
    QWidget* focus = place.focus();
    ASSERT_NE(focus, nullptr);
    dialogs.clear();
    Press(focus, Qt::Key_W, Qt::ControlModifier);
    Press(focus, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(dialogs, (QStringList{"fWriteRadio", "fReadRadio"}));
  }
  EXPECT_EQ(AmbiguousShortcuts::Seen(), 0);
}

// In the grid, Ctrl+A, Ctrl+V and Ctrl+X are Save As, Print Preview and
// Exit; in a text field being edited they select, paste and cut.
TEST_F(UiInHands, EditingKeysBelongToTextFieldsOnly) {
  Press(Grid()->Grid(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(saveDialogs, 1);
  boxes.Answer(false);  // "Do you wish to exit program?" No
  Press(Grid()->Grid(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(boxes.Texts(), QStringList{"Do you wish to exit program?"});
  EXPECT_TRUE(frame->isVisible());

  frame->ExecuteCommand(11);
  QLineEdit* rx = Edit()->eRx;
  QApplication::clipboard()->setText("145");
  rx->setFocus();
  Press(rx, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(rx->text(), "145");
  Press(rx, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(rx->selectedText(), "145");
  EXPECT_EQ(saveDialogs, 1);
  EXPECT_FALSE(dialogs.contains("fReportPreview"));
}

// Ctrl+F4 closes the child window in front; it keeps that shortcut.
TEST_F(UiInHands, CtrlF4ClosesTheWindowInFront) {
  frame->ExecuteCommand(13);
  QWidget* vox = frame->Windows().Find(13);
  ASSERT_NE(vox, nullptr);
  Press(vox->findChild<QWidget*>("cxVox"), Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EVENTUALLY(frame->Windows().Find(13) == nullptr);
  EXPECT_TRUE(dialogs.isEmpty());
}

// ---- the grid's drop-down boxes -----------------------------------------------------

// Each switch and tone column: a click on the box's arrow opens its list, a
// click on an entry stores it in the record.
TEST_F(UiInHands, GridBoxesOpenWithTheMouseAndStoreTheEntryClicked) {
  TypeRx(1, "462.5625");
  struct Case {
    int column;
    int entry;   // clicked
    int byte;    // of the record
    std::uint8_t mask, expected;
  };
  const Case cases[] = {
      {6, 0, 12, 0x01, 0x00},   // TX Power Low: bit 0
      {7, 1, 12, 0x08, 0x08},   // W/N Narrow: bit 3
      {8, 0, 12, 0x10, 0x00},   // Scan Add Yes: bit 4
      {11, 0, 12, 0x04, 0x00},  // Busy Lock Yes: bit 2
      {13, 0, 12, 0x02, 0x00},  // Epilogue OFF: bit 1
      {4, 1, 8, 0xFF, 0x70},    // QT/DQT Dec 67.0: 0x0670 stored low byte first
      {5, 1, 10, 0xFF, 0x70},   // QT/DQT Enc 67.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    ClickCell(2, c.column);
    QComboBox* box = Grid()->VisibleEditor();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, ArrowOf(box));
    ASSERT_TRUE(WaitFor([&] { return ListOpen(box); }, 3000)) << "no list opened";
    ClickEntry(box, c.entry);
    EXPECT_EVENTUALLY(!ListOpen(box));
    EXPECT_EQ(Grid()->ForeText(2, c.column), box->itemText(c.entry));
    EXPECT_EQ(Record(1, c.byte) & c.mask, c.expected);
  }
  EXPECT_TRUE(db.All.Modified);
}

// Alt+Down and F4 open the list too; Escape closes it and keeps the value; a
// click on another cell hides the box.
TEST_F(UiInHands, GridBoxesOpenWithTheKeyboardAndEscapeKeepsTheValue) {
  TypeRx(1, "462.5625");
  const std::uint8_t flags = Record(1, 12);
  for (auto [key, modifiers] : {std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)},
                                std::pair{Qt::Key_F4, Qt::KeyboardModifiers()}}) {
    ClickCell(2, 6);
    QComboBox* box = Grid()->VisibleEditor();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, key, modifiers);
    ASSERT_TRUE(WaitFor([&] { return ListOpen(box); }, 3000));
    QTest::keyClick(box->view(), Qt::Key_Up);
    QTest::keyClick(box->view(), Qt::Key_Escape);
    EXPECT_EVENTUALLY(!ListOpen(box));
    EXPECT_EQ(Grid()->ForeText(2, 6), "High");
    EXPECT_EQ(Record(1, 12), flags);
  }
  ClickCell(3, 1);
  EXPECT_EVENTUALLY(Grid()->VisibleEditor() == nullptr);
}

// ---- what is being typed when a command runs ---------------------------------------------

// A frequency typed into the channel edit window without Enter is what Save
// writes, and what the window shows afterwards.
TEST_F(UiInHands, SaveTakesTheFrequencyBeingTyped) {
  TypeRx(1, "462.5625");
  frame->ExecuteCommand(11);
  QLineEdit* tx = Edit()->eTX;
  tx->setFocus();
  tx->selectAll();
  QTest::keyClicks(tx, "470");
  saveChoices = {QString::fromStdString(dir.File("typed.dat"))};
  Press(tx, Qt::Key_S, Qt::ControlModifier);
  const auto bytes = dir.Bytes("typed.dat");
  ASSERT_EQ(bytes.size(), 464u);
  const std::size_t tx0 = 16 + 16 * 1 + 4;
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + tx0, bytes.begin() + tx0 + 4),
            (std::vector<unsigned char>{0x00, 0x00, 0x00, 0x47}));
  EXPECT_EQ(tx->text(), "470.00000");
  EXPECT_EQ(Grid()->ForeText(2, TfChInfo::kTxColumn), "470.00000");
  EXPECT_FALSE(db.All.Modified);
}

// Closing a window takes what its fields show, as does a tone typed into the
// edit window's box.
TEST_F(UiInHands, ClosingAWindowTakesWhatIsBeingTyped) {
  TypeRx(2, "440");
  frame->ExecuteCommand(11);
  ASSERT_EQ(db.All.CurrentChannel, 2);
  QLineEdit* tone = Edit()->cxRxDcts->lineEdit();
  tone->setFocus();
  tone->selectAll();
  QTest::keyClicks(tone, "100");
  QLineEdit* rx = Edit()->eRx;
  rx->setFocus();
  rx->selectAll();
  QTest::keyClicks(rx, "441");
  Press(rx, Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EVENTUALLY(Edit() == nullptr);
  EXPECT_EQ(Grid()->ForeText(3, TfChInfo::kRxColumn), "441.00000");
  EXPECT_EQ(Grid()->ForeText(3, TfChInfo::kRxToneColumn), "100.0");
  EXPECT_EQ(Record(2, 8), 0x00);
  EXPECT_EQ(Record(2, 9), 0x10);
}

// ---- changes that count ---------------------------------------------------------------------

// A VOX or key-function change alone is offered for saving at exit.
TEST_F(UiInHands, VoxAndKeyChangesAreOfferedForSaving) {
  for (int tag : {13, 12}) {
    SCOPED_TRACE(tag);
    db.All.Modified = false;
    frame->ExecuteCommand(tag);
    auto* list = frame->Windows().Find(tag)->findChild<QComboBox*>(tag == 13 ? "cxVox" : "cxKey1_S");
    Press(list, Qt::Key_Down);
    EXPECT_TRUE(db.All.Modified);
    boxes.Clear();
    boxes.Answer(false);  // exit? No
    frame->close();
    boxes.Clear();
    boxes.Answer(true);   // exit? Yes
    boxes.Answer(false);  // save? No
    frame->close();
    EXPECT_EQ(boxes.Texts(), (QStringList{"Do you wish to exit program?", "Do you wish to save the changes?"}));
    frame->show();
  }
}

// ---- small things ---------------------------------------------------------------------------

// A pasted serial number keeps only what is stored one byte a character, so
// nothing after it moves out of place.
TEST_F(UiInHands, PastedSerialNumberKeepsOneByteCharactersOnly) {
  frame->ExecuteCommand(15);
  auto* serial = frame->Windows().Find(15)->findChild<QLineEdit*>("cxSerial");
  ASSERT_NE(serial, nullptr);
  QApplication::clipboard()->setText(QString::fromUtf8("A\u00C4\u00E9\u4E2DB"));
  serial->setFocus();
  serial->selectAll();
  Press(serial, Qt::Key_V, Qt::ControlModifier);
  const char expected[] = "AB              ";
  for (int i = 0; i < 16; ++i) EXPECT_EQ(db.All.Radio(0x180 + i), expected[i]) << i;
  EXPECT_TRUE(db.All.Modified);
}

// The grid's column titles share one font; the channel edit window cannot be
// maximised.
TEST_F(UiInHands, GridTitlesInOneFontAndEditWindowWithoutMaximise) {
  QTableWidget* grid = Grid()->Grid();
  const QFont first = grid->item(TfChInfo::kTitleRow, 1)->font();
  for (int c = 2; c <= TfChInfo::kLastColumn; ++c) {
    const QRect title = grid->visualItemRect(grid->item(TfChInfo::kTitleRow, c));
    EXPECT_EQ(grid->item(TfChInfo::kTitleRow, c)->font(), first) << c;
    if (!grid->isColumnHidden(c)) {
      EXPECT_LE(QFontMetrics(first).horizontalAdvance(grid->item(TfChInfo::kTitleRow, c)->text()), title.width()) << c;
    }
  }
  frame->ExecuteCommand(11);
  auto* sub = qobject_cast<QMdiSubWindow*>(Edit()->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
}  // namespace kx7q::test
