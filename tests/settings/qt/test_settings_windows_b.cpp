// The DTMF, radio information and password windows and the embedded message
// dialog, offscreen: what each change writes into the image, whether it marks
// the code plug modified, and what the key filters let through.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "support/CodePlugFixture.h"
#include "support/TempDir.h"
#include "tests/settings/qt/WindowsBFixture.h"
#include "program/Startup.h"
#include "settings/qt/TfDtmf.h"
#include "settings/qt/TfEmbeddedMessage.h"
#include "settings/qt/TfInfoMsg.h"
#include "settings/qt/TfPassWord.h"
#include "widgets/qt/ChildWindows.h"
#include "widgets/qt/NullMainOps.h"

namespace kx7q {
namespace {

// ---- all windows --------------------------------------------------------------

TEST_F(WindowsB, SettingsWindowsBOpenByTagWithoutWriting) {
  // A password and an unclamped DTMF byte that decoding must not repair.
  SetRadio(0x132, {0x20});
  // Fills image offsets 0-15, which the password window reads as the password (0-7) and the new
  // password (8-15), with bytes that are not letters or digits; if decoding wrote back a repaired
  // form, the final image comparison would catch it.
  std::copy_n("ab12  \x01\xFFnew1    ", 16, db.All.Image.begin());
  // With the switch on, opening the password window also decodes the new password from offsets
  // 8-15, so that path is covered too.
  db.All.SetNewPassword = true;
  const ImageBytes before = db.All.Image;

  QMdiArea area;
  ChildWindows windows(&area, db, main);
  // The area gets a real size and is shown so its viewport has a rectangle to contain the frames
  // and a place to cascade them.
  area.resize(800, 600);
  area.show();
  // The first at (20, 20), each next one cascaded from it, all inside the area.
  QPoint last(0, 0);
  // Each tag is paired with the object name its window must carry; the order matters because each
  // frame is compared with the position of the one before it.
  for (auto [tag, name] : {std::pair{15, "fInfoMsg"}, {16, "fPassWord"}, {17, "fDtmf"}}) {
    SCOPED_TRACE(name);
    EditWindow* window = windows.Show(tag);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QString::fromLatin1(name));
    // Show returns the edit window itself; the MDI frame that positions it is its parent widget.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    // Only the first window has a fixed origin; the later ones are checked only against the
    // previous one.
    if (tag == 15) EXPECT_EQ(frame->pos(), QPoint(20, 20));
    // With last starting at (0, 0), the first window passes this check through its (20, 20)
    // origin, and each later one must lie strictly below and to the right of the one before.
    EXPECT_TRUE(frame->pos().x() > last.x() && frame->pos().y() > last.y());
    EXPECT_TRUE(area.viewport()->rect().contains(frame->geometry()));
    last = frame->pos();
    // Refresh decodes the image again into the controls; it must neither write to the image nor
    // move the frame.
    window->Refresh();
    EXPECT_EQ(frame->pos(), last);  // a refresh leaves it where it is
  }
  // Opening and refreshing all three windows must leave every byte, including the unclamped 0x20
  // at 0x132 and the odd password bytes, exactly as it was.
  EXPECT_TRUE(db.All.Image == before);
  EXPECT_FALSE(db.All.Modified);
}

TEST_F(WindowsB, SettingsWindowsBLanguageFileRenamesTextsByListMode) {
  test::TempDir dir;
  // Sections are named after the windows' object names; "name.Caption" renames a caption and
  // "name.N" renames list entry N, but only if that list's item mode allows it, which is why
  // cxSpeed.0 has no effect.
  dir.PutText("Deutsch.Ini",
              "[fDtmf]\n"
              "fDtmf.Caption=Tonwahl\n"
              "L5.Caption=Kennung\n"
              "cxSideTone.Caption=Mithoerton\n"
              "cxPttID.2=BEIDE\n"
              "cxStunType.0=Nur Senden\n"
              "cxSpeed.0=vier\n"  // a list of numbers: never translated
              "[fInfoMsg]\n"
              "lSerial.Caption=Seriennummer\n"
              "btnCancel.Caption=&Schliessen\n"
              "[fPassWord]\n"
              "Label1.Caption=Kennwort\n"
              "[fEmbeddedMessage]\n"
              "fEmbeddedMessage.Caption=Botschaft\n"
              "btnOk.Caption=&Gut\n");
  db.All.AppDir = dir.path() + "/";
  db.All.LanguageName = "Deutsch";
  // Index 0, the first language of the list, keeps the design texts, so a nonzero index is needed
  // for the file to apply at all.
  db.All.LanguageIndex = 1;
  // Byte 0x135 holds the PTT ID in its low nibble; index 2 is the entry the file renames through
  // cxPttID.2.
  SetRadio(0x135, {0x02});  // BOTH
  const ImageBytes before = db.All.Image;

  auto dtmf = Open<TfDtmf>();
  EXPECT_EQ(dtmf->windowTitle(), "Tonwahl");
  EXPECT_EQ(Child<QLabel>(dtmf.get(), "L5")->text(), "Kennung");
  EXPECT_EQ(Child<QCheckBox>(dtmf.get(), "cxSideTone")->text(), "Mithoerton");
  auto* ptt = Child<QComboBox>(dtmf.get(), "cxPttID");
  // Renaming entries must keep the selection that was decoded before, here index 2.
  EXPECT_EQ(ptt->currentIndex(), 2);
  EXPECT_EQ(ptt->currentText(), "BEIDE");
  // The file has no cxPttID.0, so that entry keeps its design text.
  EXPECT_EQ(ptt->itemText(0), "BOT");
  EXPECT_EQ(Child<QComboBox>(dtmf.get(), "cxStunType")->itemText(0), "Nur Senden");
  // A list of numbers keeps its texts whatever the file says.
  EXPECT_EQ(Child<QComboBox>(dtmf.get(), "cxSpeed")->itemText(0), "4");

  auto info = Open<TfInfoMsg>();
  EXPECT_EQ(Child<QLabel>(info.get(), "lSerial")->text(), "Seriennummer");
  EXPECT_EQ(Child<QPushButton>(info.get(), "btnCancel")->text(), "&Schliessen");
  EXPECT_EQ(Child<QLabel>(Open<TfPassWord>().get(), "Label1")->text(), "Kennwort");
  // The embedded message dialog is built directly from db rather than through Open, and reads the
  // language file in its constructor.
  TfEmbeddedMessage message(db);
  EXPECT_EQ(message.windowTitle(), "Botschaft");
  EXPECT_EQ(Child<QPushButton>(&message, "btnOk")->text(), "&Gut");

  // Applying a language file only changes texts, so the image and the modified flag stay as they
  // were.
  EXPECT_TRUE(db.All.Image == before);
  EXPECT_FALSE(db.All.Modified);
}

TEST_F(WindowsB, SettingsWindowsBShippedChineseFileRenamesTheWindows) {
  // KX7Q_BIN_DIR is the build directory that holds the shipped language files; without them the
  // test fails with a hint rather than passing silently.
  const std::string dir = KX7Q_BIN_DIR "/";
  ASSERT_TRUE(std::filesystem::exists(dir + "Chinese.Ini")) << "build the target kx7q_files first";
  db.All.AppDir = dir;
  db.All.LanguageName = "Chinese";
  db.All.LanguageIndex = 1;

  auto dtmf = Open<TfDtmf>();
  EXPECT_EQ(Child<QLabel>(dtmf.get(), "L8")->text(), QStringLiteral("遥毙"));
  EXPECT_EQ(Child<QComboBox>(dtmf.get(), "cxStunType")->itemText(1), QStringLiteral("禁止收发"));
  // cxFirstDelay holds numbers, which stay untranslated even under the shipped file.
  EXPECT_EQ(Child<QComboBox>(dtmf.get(), "cxFirstDelay")->itemText(0), "100");
  EXPECT_EQ(Child<QLabel>(Open<TfInfoMsg>().get(), "lSerial")->text(), QStringLiteral("序列号"));
  EXPECT_EQ(Child<QLabel>(Open<TfPassWord>().get(), "Label2")->text(), QStringLiteral("新密码"));
  EXPECT_EQ(TfEmbeddedMessage(db).windowTitle(), QStringLiteral("开机信息"));
}

// ---- DTMF ---------------------------------------------------------------------

TEST_F(WindowsB, DtmfNewCodePlugShowsDefaultsAndFirstStoreWritesWholeModeByte) {
  // A new code plug holds 0xF0 at 0x135: the PTT ID nibble reads as 0 (BOT), and bits 4 to 7 are
  // set.
  ASSERT_EQ(db.All.Radio(0x135), 0xF0);  // 0xFF with the PTT ID nibble cleared
  auto window = Open<TfDtmf>();
  EXPECT_EQ(Child<QComboBox>(window.get(), "cxPttID")->currentText(), "BOT");
  EXPECT_EQ(Child<QComboBox>(window.get(), "cxStunType")->currentText(), "Tx Inhibit");
  EXPECT_TRUE(Child<QCheckBox>(window.get(), "cxSideTone")->isChecked());
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxEnt")->text(), "123456");
  EXPECT_TRUE(Child<QLineEdit>(window.get(), "cxEnt")->isEnabled());
  // With PTT ID BOT only the Begin of Tx code is in use, so the End of Tx field is disabled.
  EXPECT_FALSE(Child<QLineEdit>(window.get(), "cxEnd")->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxStunCode")->text(), "");
  // The speed list is hidden in the window, although its byte is still read and kept.
  EXPECT_FALSE(Child<QWidget>(window.get(), "cxSpeed")->isVisibleTo(window.get()));

  // Selecting the index that is already current emits no change signal, so nothing is stored and
  // the plug stays unmodified.
  Child<QComboBox>(window.get(), "cxStunType")->setCurrentIndex(0);  // no change: nothing stored
  EXPECT_FALSE(db.All.Modified);
  // Each toggle stores the whole mode byte, so turning the box off and on again rewrites 0x135.
  Child<QCheckBox>(window.get(), "cxSideTone")->setChecked(false);
  Child<QCheckBox>(window.get(), "cxSideTone")->setChecked(true);
  // 0xF0 becomes 0x30: the PTT ID nibble stays 0, bits 4 and 5 stay set for Tx Inhibit and side
  // tone, and bits 6 and 7, which no control shows, are written as 0.
  EXPECT_EQ(db.All.Radio(0x135), 0x30);  // bits 6-7 dropped
  EXPECT_TRUE(db.All.Modified);
}

TEST_F(WindowsB, DtmfPttIdEnablesCodeFieldsAndStoresTheSettings) {
  struct Case {
    int pttId;
    bool begin, end;
  };
  // Offsets 0x132 to 0x134 hold the three timing lists; they come just before the mode byte, so
  // the four-byte check below covers them together.
  SetRadio(0x132, {7, 3, 18});       // the hidden timing lists
  SetRadio(0x135, {0xE0});           // BOT, side tone, Tx/Rx Inhibit, bits 6-7 set
  // The End of Tx code is two digits long, and 0x148 holds them two to a byte, which the field
  // shows as "9*".
  SetRadio(0x137, {2});              // End of Tx "9*"
  SetRadio(0x148, {0x9F});
  auto window = Open<TfDtmf>();
  auto* ptt = Child<QComboBox>(window.get(), "cxPttID");
  auto* ent = Child<QLineEdit>(window.get(), "cxEnt");
  auto* end = Child<QLineEdit>(window.get(), "cxEnd");
  EXPECT_EQ(Child<QComboBox>(window.get(), "cxStunType")->currentText(), "Tx/Rx Inhibit");
  // PTT ID 1 enables only the End of Tx field, 2 enables both and 0 only the Begin field; ending
  // on 0 leaves BOT in place for the stun type check that follows.
  for (const Case& c : {Case{1, false, true}, Case{2, true, true}, Case{0, true, false}}) {
    SCOPED_TRACE(c.pttId);
    ptt->setCurrentIndex(c.pttId);
    EXPECT_EQ(ent->isEnabled(), c.begin);
    EXPECT_EQ(end->isEnabled(), c.end);
    // Each change rewrites 0x135 as 0x20 | index: the side tone bit stays, bit 4 stays clear for
    // Tx/Rx Inhibit, and the 0xE0 bits 6 and 7 are dropped, while the timing bytes are left as
    // they were.
    EXPECT_EQ(RadioBytes(0x132, 4), (Bytes{7, 3, 18, 0x20 | c.pttId}));
    // Enabling or disabling a field leaves its text, and so its stored code, unchanged.
    EXPECT_EQ(ent->text(), "123456");
    EXPECT_EQ(end->text(), "9*");
  }
  EXPECT_TRUE(db.All.Modified);

  // The stun type runs the same handler: the enabling follows the PTT ID.
  Child<QComboBox>(window.get(), "cxStunType")->setCurrentIndex(0);
  // Selecting Tx Inhibit sets bit 4, so with PTT ID 0 and side tone on the byte becomes 0x20 |
  // 0x10 = 0x30.
  EXPECT_EQ(db.All.Radio(0x135), 0x30);
  EXPECT_TRUE(ent->isEnabled());
  EXPECT_FALSE(end->isEnabled());
}

TEST_F(WindowsB, DtmfListWithoutEntryKeepsItsByteOnOtherChanges) {
  // 0x20 matches no entry of the speed list, so the combo box shows no selection (index -1).
  SetRadio(0x132, {0x20});  // beyond the speed list, as an unclamped image may hold
  auto window = Open<TfDtmf>();
  EXPECT_EQ(Child<QComboBox>(window.get(), "cxSpeed")->currentIndex(), -1);
  Child<QCheckBox>(window.get(), "cxSideTone")->setChecked(false);
  // A list with no selected entry does not write its byte when another control stores, so the
  // unclamped value survives.
  EXPECT_EQ(db.All.Radio(0x132), 0x20);
  // From the new plug's 0xF0, turning side tone off clears bit 5 and drops bits 6 and 7, leaving
  // 0x10.
  EXPECT_EQ(db.All.Radio(0x135), 0x10);
}

TEST_F(WindowsB, DtmfCodeFieldsTakeDtmfKeysInUpperCase) {
  auto window = Open<TfDtmf>();
  auto* stun = Child<QLineEdit>(window.get(), "cxStunCode");
  // The filter drops x, the blank and E, which is not a DTMF key, and turns a and b into A and B,
  // giving "12AB#*".
  QTest::keyClicks(stun, "1x2a b#E*");
  EXPECT_EQ(stun->text(), "12AB#*");
  // 0x138 holds the length, 6, and the digits follow two to a byte; as the expected bytes show, #
  // is stored as the nibble E and * as F.
  EXPECT_EQ(RadioBytes(0x138, 4), (Bytes{6, 0x12, 0xAB, 0xEF}));
  EXPECT_TRUE(db.All.Modified);

  // Pasting with Ctrl+V must be refused, and the context menu is switched off so it offers no
  // paste either; the text stays as typed.
  QApplication::clipboard()->setText("999");
  QTest::keyClick(stun, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(stun->text(), "12AB#*");
  EXPECT_EQ(stun->contextMenuPolicy(), Qt::PreventContextMenu);

  // Clearing stores only a length of 0; the digit bytes beyond that length keep their old values.
  stun->clear();
  EXPECT_EQ(db.All.Radio(0x138), 0);
  EXPECT_EQ(RadioBytes(0x139, 3), (Bytes{0x12, 0xAB, 0xEF}));  // digits beyond the length stay
}

TEST_F(WindowsB, DtmfShorterCodeReplacesOnlyItsNibbles) {
  struct Case {
    const char* text;
    Bytes lengthAndDigits;  // 0x136, then 0x140-0x142
  };
  for (const Case& c : {Case{"12A#", {4, 0x12, 0xAE, 0x56}}, Case{"123", {3, 0x12, 0x34, 0x56}},
                        Case{"12", {2, 0x12, 0x34, 0x56}}, Case{"7", {1, 0x72, 0x34, 0x56}}}) {
    SCOPED_TRACE(c.text);
    // Each case starts from a fresh code plug, so the Begin of Tx code is "123456" again (length
    // 6, digits 0x12 0x34 0x56).
    plug.NewCodePlug();
    db.All = plug.all;
    auto window = Open<TfDtmf>();
    auto* ent = Child<QLineEdit>(window.get(), "cxEnt");
    ent->end(false);
    // With the caret at the end, six backspaces erase the code one digit at a time, and each
    // keystroke stores; typing then stores again after every key.
    for (int i = 0; i < 6; ++i) QTest::keyClick(ent, Qt::Key_Backspace);
    QTest::keyClicks(ent, c.text);
    EXPECT_EQ(ent->text(), c.text);
    Bytes stored = RadioBytes(0x136, 1);
    for (int b : RadioBytes(0x140, 3)) stored.push_back(b);
    // Only the nibbles of the typed digits are replaced and the rest keep the old code: "7" turns
    // 0x12 into 0x72 and leaves 0x34 0x56, and "12A#" writes A and E into the second byte.
    EXPECT_EQ(stored, c.lengthAndDigits);
  }
}

TEST_F(WindowsB, DtmfCodeFieldsStayInsideTheirAreas) {
  auto window = Open<TfDtmf>();
  const Bytes endLength = RadioBytes(0x137, 1), endDigits = RadioBytes(0x148, 8);
  auto* ent = Child<QLineEdit>(window.get(), "cxEnt");
  ent->clear();
  // Of the 20 digits only 16 are taken, filling 0x140 to 0x147 with eight bytes; the End of Tx
  // length at 0x137 and its digits at 0x148 must not be reached.
  QTest::keyClicks(ent, "12345678901234567890");
  EXPECT_EQ(ent->text(), "1234567890123456");
  EXPECT_EQ(db.All.Radio(0x136), 16);
  EXPECT_EQ(RadioBytes(0x140, 8), (Bytes{0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56}));
  EXPECT_EQ(RadioBytes(0x137, 1), endLength);
  EXPECT_EQ(RadioBytes(0x148, 8), endDigits);

  auto* stun = Child<QLineEdit>(window.get(), "cxStunCode");
  // The stun field takes 10 of the 12 digits, which fill five bytes from 0x139, so the two bytes
  // after them keep their 0xFF.
  QTest::keyClicks(stun, "123456789012");
  EXPECT_EQ(db.All.Radio(0x138), 10);
  EXPECT_EQ(RadioBytes(0x13E, 2), (Bytes{0xFF, 0xFF}));
}

// ---- radio information ----------------------------------------------------------

TEST_F(WindowsB, InfoMsgShowsIdentityThroughTheDisplayFilter) {
  // The serial number at 0x180 mixes letters, '-', digits, 0xFF and lower-case letters; the
  // display filter shows '-' and 0xFF as blanks and keeps the lower case.
  SetRadio(0x180, {0x41, 0x42, 0x2D, 0x31, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x61, 0x7A});
  // The leave-factory time at 0x1A0 is all 0xFF except its last byte; only a fully erased block
  // shows as empty, so this one is shown with every field at its highest value.
  Bytes onlyLastChanged(16, 0xFF);
  onlyLastChanged[15] = 0;
  SetRadio(0x1A0, onlyLastChanged);
  auto window = Open<TfInfoMsg>();
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxModel")->text(), QString::fromStdString(db.All.ModelName));
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxFreq")->text(), QString::fromStdString(db.All.BandText));
  EXPECT_TRUE(Child<QLineEdit>(window.get(), "cxModel")->isReadOnly());
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxSerial")->text(), "AB 1          az");
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxRadioTime")->text(), "2010-05-06 12:34:56");
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxLeaveTime")->text(), "65535-255-255 255:255:255");
  EXPECT_EQ(Child<QLabel>(window.get(), "lModel")->buddy(), Child<QWidget>(window.get(), "cxModel"));
  // The information window has no OK button to use; only the close button is visible.
  EXPECT_FALSE(Child<QPushButton>(window.get(), "btnOk")->isVisibleTo(window.get()));

  // Erasing the whole block and refreshing shows an empty leave-factory time, and showing never
  // marks the plug modified.
  SetRadio(0x1A0, Bytes(16, 0xFF));
  window->Refresh();
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxLeaveTime")->text(), "");
  EXPECT_FALSE(db.All.Modified);
}

TEST_F(WindowsB, InfoMsgStoresSerialAsTyped) {
  struct Case {
    const char* typed;
    const char* shown;     // in the field while typing
    const char* stored;    // 0x180-0x18F, blank-filled
    const char* refilled;  // shown the next time, blank-filled
  };
  const Case cases[] = {
      {"abc12", "ABC12", "ABC12", "ABC12"},
      {"", "", "", ""},
      {"k-9.", "K-9.", "K-9.", "K 9"},
      {"12345678901234567", "1234567890123456", "1234567890123456", "1234567890123456"},
  };
  // Pads with blanks and cuts to 16, which is the form in which both the stored bytes and the
  // refilled field are compared.
  auto padded = [](const char* text) { return (QString::fromLatin1(text) + QString(16, ' ')).left(16); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Reset for each case, so each case must mark the plug modified on its own.
    db.All.Modified = false;
    auto window = Open<TfInfoMsg>();
    auto* serial = Child<QLineEdit>(window.get(), "cxSerial");
    serial->clear();
    QTest::keyClicks(serial, c.typed);
    EXPECT_EQ(serial->text(), c.shown);
    const Bytes stored = RadioBytes(0x180, 16);
    EXPECT_EQ(QString::fromStdString(std::string(stored.begin(), stored.end())), padded(c.stored));
    EXPECT_TRUE(db.All.Modified);
    window->Refresh();
    EXPECT_EQ(serial->text(), padded(c.refilled));
  }
}

TEST_F(WindowsB, InfoMsgTurnsOnlyTypedLettersToUpperCase) {
  SetRadio(0x180, {'a', 'b', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
  auto window = Open<TfInfoMsg>();
  auto* serial = Child<QLineEdit>(window.get(), "cxSerial");
  // Selects the 14 trailing blanks, so the typed "c" replaces them and is the only character
  // stored in upper case; the stored "ab" keeps its lower case.
  serial->setSelection(2, 14);
  QTest::keyClicks(serial, "c");
  const Bytes stored = RadioBytes(0x180, 16);
  EXPECT_EQ(std::string(stored.begin(), stored.end()), "abC             ");
}

// The field shows all 16 bytes, so it is full even when the serial number is
// erased; typing must still work and take the place of the trailing blanks.
TEST_F(WindowsB, InfoMsgTypingIntoAFullFieldReplacesTrailingBlanks) {
  struct Case {
    const char* what;
    const char* before;  // 16 bytes at 0x180; nullptr: erased (0xFF)
    int caret;           // -1: a click in the middle of the field
    const char* typed;
    const char* stored;  // 0x180-0x18F afterwards
  };
  const Case cases[] = {
      {"erased, clicked anywhere", nullptr, -1, "abc12", "ABC12           "},
      {"clicked beyond the text", "AB              ", -1, "c", "ABC             "},
      {"inside the text", "AB              ", 1, "x", "AXB             "},
      {"no trailing blanks left", "0123456789ABCDEF", 16, "z", "0123456789ABCDEF"},
      {"caret at the very end", "AB              ", 16, "cd", "ABCD            "},
      {"no blanks after the caret", "AB             9", 15, "z", "AB             9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db.All = plug.all;
    // Writes the case's 16 bytes at 0x180, or 0xFF in every byte for an erased serial number.
    for (int i = 0; i < 16; ++i) db.All.Radio(0x180 + i) = c.before ? static_cast<std::uint8_t>(c.before[i]) : 0xFF;
    auto window = Open<TfInfoMsg>();
    // The window must be shown for the mouse click to reach the field and place the caret.
    window->show();
    auto* serial = Child<QLineEdit>(window.get(), "cxSerial");
    // Because blanks fill it, the field always holds 16 characters, so a plain length limit would
    // refuse every key.
    ASSERT_EQ(serial->text().size(), 16);
    if (c.caret < 0) {
      QTest::mouseClick(serial, Qt::LeftButton, {}, serial->rect().center());
    } else {
      serial->setFocus();
      serial->setCursorPosition(c.caret);
    }
    QTest::keyClicks(serial, c.typed);
    const Bytes stored = RadioBytes(0x180, 16);
    // A character is taken only when a trailing blank after the caret can be dropped to make room;
    // with no blank after the caret, as in the last two cases, the key is refused and the bytes
    // stay as they were.
    EXPECT_EQ(std::string(stored.begin(), stored.end()), c.stored);
    EXPECT_EQ(serial->text(), QString::fromLatin1(c.stored));
  }
}

// ---- password -------------------------------------------------------------------

TEST_F(WindowsB, PassWordShowsLettersAndDigitsOfTheStoredBytes) {
  struct Case {
    const char* bytes;  // image offsets 0-7
    const char* shown;
  };
  // Bytes other than letters and digits show as blanks and the text is trimmed at both ends: the
  // leading 0x01 and the trailing 0xFF and 0x00 vanish, '-' becomes a blank, and eight blanks give
  // an empty field.
  for (const Case& c : {Case{"ab12    ", "ab12"}, Case{"\x01KX-7Q\xFF\x00", "KX 7Q"}, Case{"        ", ""}}) {
    SCOPED_TRACE(c.shown);
    // copy_n copies all eight bytes, including the embedded 0x00.
    std::copy_n(c.bytes, 8, db.All.Image.begin());
    EXPECT_EQ(Child<QLineEdit>(Open<TfPassWord>().get(), "cxoPasd")->text(), c.shown);
  }
}

TEST_F(WindowsB, PassWordStoresWithoutMarkingModified) {
  std::copy_n("ab12    old-new!", 16, db.All.Image.begin());
  auto window = Open<TfPassWord>();
  auto* password = Child<QLineEdit>(window.get(), "cxoPasd");
  auto* newPassword = Child<QLineEdit>(window.get(), "cxnPasd");
  auto* change = Child<QCheckBox>(window.get(), "cbNps");
  EXPECT_FALSE(change->isChecked());
  EXPECT_FALSE(newPassword->isEnabled());

  password->end(false);
  // Typing into the password field stores offsets 0-7 blank-padded at once and leaves the new
  // password at 8-15 as it was.
  QTest::keyClicks(password, "c");
  EXPECT_EQ(IdentBytes(0, 16), Bytes(std::begin("ab12c   old-new!"), std::begin("ab12c   old-new!") + 16));

  // The switch enables the new password and shows what the image holds; the
  // bytes change with the next text.
  change->setChecked(true);
  EXPECT_TRUE(db.All.SetNewPassword);
  EXPECT_TRUE(newPassword->isEnabled());
  EXPECT_EQ(newPassword->text(), "old new");
  EXPECT_EQ(IdentBytes(8, 8), Bytes(std::begin("old-new!"), std::begin("old-new!") + 8));
  newPassword->clear();
  QTest::keyClicks(newPassword, " x,9 ");
  // The leading blank of " x,9 " is not stored, the comma is, and the rest of offsets 8-15 is
  // filled with blanks.
  EXPECT_EQ(IdentBytes(0, 16), Bytes(std::begin("ab12c   x,9     "), std::begin("ab12c   x,9     ") + 16));

  // With the switch off the new password field is disabled, but its bytes at 8-15 stay, and
  // password edits still store while the plug stays unmodified.
  change->setChecked(false);
  EXPECT_FALSE(db.All.SetNewPassword);
  EXPECT_FALSE(newPassword->isEnabled());
  QTest::keyClicks(password, "d");
  EXPECT_EQ(IdentBytes(0, 16), Bytes(std::begin("ab12cd  x,9     "), std::begin("ab12cd  x,9     ") + 16));
  EXPECT_FALSE(db.All.Modified);

  // With the switch on, a new window shows the new password too.
  db.All.SetNewPassword = true;
  auto again = Open<TfPassWord>();
  EXPECT_TRUE(Child<QCheckBox>(again.get(), "cbNps")->isChecked());
  EXPECT_TRUE(Child<QLineEdit>(again.get(), "cxnPasd")->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(again.get(), "cxnPasd")->text(), "x 9");
}

// A new password set in an earlier visit is kept when the switch is turned
// on again and only the password is edited.
TEST_F(WindowsB, PassWordSwitchedOnAgainKeepsTheStoredNewPassword) {
  std::copy_n("old     abc     ", 16, db.All.Image.begin());
  db.All.SetNewPassword = false;
  auto window = Open<TfPassWord>();
  // Turning the switch on fills the field from bytes 8-15 without storing, so the new password
  // "abc" from an earlier visit survives the following password edits.
  Child<QCheckBox>(window.get(), "cbNps")->setChecked(true);
  EXPECT_EQ(Child<QLineEdit>(window.get(), "cxnPasd")->text(), "abc");
  auto* password = Child<QLineEdit>(window.get(), "cxoPasd");
  password->end(false);
  QTest::keyClicks(password, "er");
  EXPECT_EQ(IdentBytes(0, 16), Bytes(std::begin("older   abc     "), std::begin("older   abc     ") + 16));
}

// ---- embedded message -------------------------------------------------------------

TEST_F(WindowsB, EmbeddedMessageTakesLettersDigitsAndBlanksAndStoresNothing) {
  const ImageBytes before = db.All.Image;
  QMdiArea area;
  ChildWindows windows(&area, db, main);
  bool ran = false;
  // The dialog runs inside RunCommand, so the callback does the typing while it is open, and its
  // checks run before RunCommand returns.
  main.onDialog = [&](QDialog& dialog) {
    ran = true;
    EXPECT_EQ(dialog.objectName(), "fEmbeddedMessage");
    auto* first = Child<QLineEdit>(&dialog, "edEMA");
    auto* second = Child<QLineEdit>(&dialog, "edEMB");
    EXPECT_EQ(first->text(), "");
    QTest::keyClicks(first, "Hello, radio-1. Over");
    // Commas, dashes and periods are dropped, while blanks and letters are kept as typed, lower
    // case included.
    EXPECT_EQ(first->text(), "Hello radio1 Over");
    QTest::keyClicks(second, QString(40, QChar('z')));
    // Each message line takes at most 32 characters.
    EXPECT_EQ(second->text().size(), 32);
  };
  // Command tag 18 opens the embedded message dialog; true means the command was handled.
  EXPECT_TRUE(windows.RunCommand(18, nullptr));
  EXPECT_TRUE(ran);
  // The dialog's texts are not stored in the image, and nothing marks the plug modified.
  EXPECT_TRUE(db.All.Image == before);
  EXPECT_FALSE(db.All.Modified);
}

}  // namespace
}  // namespace kx7q
