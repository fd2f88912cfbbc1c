// The optional-function, VOX, key-function and scan windows, offscreen: what
// a change writes into the image and whether it marks the code plug modified,
// that refreshing writes nothing, hidden rows, and how the main window's
// registry opens them. Refreshing is also checked for the DTMF, radio
// information and password windows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "program/Startup.h"
#include "i18n/IniFile.h"
#include "widgets/qt/Localise.h"
#include "settings/qt/TfDtmf.h"
#include "settings/qt/TfInfoMsg.h"
#include "settings/qt/TfKeyFun.h"
#include "settings/qt/TfOptFun.h"
#include "settings/qt/TfPassWord.h"
#include "settings/qt/TfScanFun.h"
#include "settings/qt/TfVoxFun.h"
#include "support/CodePlugFixture.h"
#include "support/TempDir.h"
#include "support/qt/WaitFor.h"
#include "tests/settings/qt/FunctionWindowFixture.h"
#include "widgets/qt/ChildWindows.h"
#include "widgets/qt/NullMainOps.h"

namespace kx7q {
namespace {

// ---- every window -------------------------------------------------------------

TEST_F(FunctionWindows, RefreshingWritesNothing) {
  // A new code plug, and one whose bytes no clamp has seen.
  ImageBytes unclamped;
  // Truncating i * 37 + 11 to a byte spreads values over the whole range. For example, byte 0 is
  // 11, byte 1 is 48 and byte 7 is 14.
  for (std::size_t i = 0; i < unclamped.size(); ++i) unclamped[i] = static_cast<std::uint8_t>(i * 37 + 11);
  for (const ImageBytes& image : {plug.all.Image, unclamped}) {
    for (const WindowKind& kind : kWindows) {
      db.All.Image = image;
      // The flag is cleared for every window, so a flag set by the previous window cannot pass for
      // this one.
      db.All.Modified = false;
      auto window = Open(kind.make);
      // Open has already refreshed once, so this second Refresh checks that a window already
      // filled writes nothing either.
      window->Refresh();
      EXPECT_EQ(db.All.Image, image) << kind.name;
      EXPECT_FALSE(db.All.Modified) << kind.name;
    }
  }
}

// One pick in a window changes exactly the bytes it should, to the values
// given, and marks the code plug modified or not.
TEST_F(FunctionWindows, APickWritesItsBytesOnly) {
  struct Case {
    const char* what;
    Factory make;
    // Addresses in before and after are radio addresses. Any byte not listed in after must keep
    // its value from before.
    std::vector<std::pair<int, std::uint8_t>> before;  // set up before the window opens
    const char* control;
    const char* pick;
    std::vector<std::pair<int, std::uint8_t>> after;  // every byte that may change
    bool modified;
  } cases[] = {
      {"squelch", Make<TfOptFun>(), {{0x121, 5}}, "cxSQL", "9", {{0x121, 9}}, true},
      {"time-out 600 beyond the clamps", Make<TfOptFun>(), {{0x122, 12}}, "cxTot", "600", {{0x122, 40}}, true},
      {"battery save 1:2", Make<TfOptFun>(), {{0x120, 0x00}}, "cxRate", "1:2", {{0x120, 0x05}}, true},
      {"battery save off keeps the ratio", Make<TfOptFun>(), {{0x120, 0x06}}, "cxRate", "OFF", {{0x120, 0x02}}, true},
      {"voice off keeps bit 5", Make<TfOptFun>(), {{0x120, 0x30}}, "cxWavs", "Off", {{0x120, 0x20}}, true},
      {"voice English", Make<TfOptFun>(), {{0x120, 0x00}}, "cxWavs", "English", {{0x120, 0x10}}, true},
      {"tone", Make<TfOptFun>(), {{0x120, 0x00}}, "cxTone", "On", {{0x120, 0x40}}, true},
      {"incept alarm", Make<TfOptFun>(), {{0x120, 0xFF}}, "cxAlt", "Off", {{0x120, 0xF7}}, true},
      {"power light", Make<TfOptFun>(), {{0x120, 0xFF}}, "cxFM", "Off", {{0x120, 0x7F}}, true},
      {"vol inhibit keeps the VOX bits", Make<TfOptFun>(), {{0x12A, 0xF4}}, "cxTxInhibit", "High Inhibit",
       {{0x12A, 0xF6}}, true},
      {"mic Vox with gain 5", Make<TfVoxFun>(), {{0x123, 9}, {0x12A, 0xFF}}, "cxVox_s", "Vox",
       {{0x123, 8}, {0x12A, 0xF3}}, false},
      {"mic None with gain 5", Make<TfVoxFun>(), {{0x123, 8}, {0x12A, 0xF3}}, "cxVox_s", "None",
       {{0x123, 9}, {0x12A, 0xFF}}, false},
      {"mic Mic-PTT with gain 9", Make<TfVoxFun>(), {{0x123, 16}, {0x12A, 0x03}}, "cxVox_s", "Mic-PTT",
       {{0x123, 17}, {0x12A, 0x0B}}, false},
      {"mic code 1 is None and is written as 3", Make<TfVoxFun>(), {{0x12A, 0x04}, {0x124, 1}}, "cxVoxDely", "3.0",
       {{0x12A, 0x0C}, {0x124, 5}, {0x123, 9}}, false},
      {"gain", Make<TfVoxFun>(), {{0x123, 9}, {0x12A, 0xFF}}, "cxVox", "9", {{0x123, 17}}, false},
      {"delay", Make<TfVoxFun>(), {{0x124, 1}}, "cxVoxDely", "0.5", {{0x124, 0}}, false},
      {"KEY-1 off", Make<TfKeyFun>(), {{0x128, 3}, {0x129, 4}}, "cxKey1_S", "Off", {{0x128, 0}}, false},
      {"scan speed", Make<TfScanFun>(), {{0x126, 0}}, "cxScanSpeed", "500", {{0x126, 8}}, true},
      {"dropout delay 15 s", Make<TfScanFun>(), {{0x127, 0}}, "cxScanDely", "15", {{0x127, 12}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh code plug for each case stops one case's bytes from leaking into the next.
    db.All = plug.all;
    for (auto [address, value] : c.before) Byte(address) = value;
    // The snapshot is taken before the window opens, so bytes the window writes while opening also
    // count as changes.
    const ImageBytes before = db.All.Image;
    auto window = Open(c.make);
    ChooseText(window.get(), c.control, c.pick);
    ImageBytes expected = before;
    // The test treats Radio(a) as Image[a + kRadioBase], so expected is indexed the same way.
    for (auto [address, value] : c.after) expected[address + kRadioBase] = value;
    for (int address = 0; address < 0x1C0; ++address)
      EXPECT_EQ(db.All.Radio(address), expected[address + kRadioBase]) << "at 0x" << std::hex << address;
    // In these cases the optional-function and scan picks mark the code plug modified, but the VOX
    // and key picks do not.
    EXPECT_EQ(db.All.Modified, c.modified);
  }
}

// ---- optional functions ---------------------------------------------------------

TEST_F(FunctionWindows, OptionalFunctionsShowTheImage) {
  Byte(0x120) = 0xFF;
  Byte(0x121) = 3;
  Byte(0x122) = 40;
  // In 0x12A the low two bits hold the volume inhibit: 0xF1 gives 1, shown as Low Inhibit. The
  // "vol inhibit" case shows that 2 is High Inhibit.
  Byte(0x12A) = 0xF1;
  auto window = Open<TfOptFun>();
  EXPECT_EQ(Shown(window.get(), "cxRate"), "1:4");
  EXPECT_EQ(Shown(window.get(), "cxAlt"), "On");
  EXPECT_EQ(Shown(window.get(), "cxWavs"), "China");
  EXPECT_EQ(Shown(window.get(), "cxTone"), "On");
  EXPECT_EQ(Shown(window.get(), "cxFM"), "On");
  EXPECT_EQ(Shown(window.get(), "cxSQL"), "3");
  // A time-out byte of 40 shows as "600", the same value the time-out case writes for a pick of
  // 600.
  EXPECT_EQ(Shown(window.get(), "cxTot"), "600");
  EXPECT_EQ(Shown(window.get(), "cxTxInhibit"), "Low Inhibit");
}

TEST_F(FunctionWindows, BatterySaveOffAndOnAgain) {
  Byte(0x120) = 0x00;
  auto window = Open<TfOptFun>();
  ChooseText(window.get(), "cxRate", "1:3");
  // In byte 0x120, 0x04 switches battery save on and the low two bits hold the ratio. Picking 1:3
  // writes 0x06, and OFF clears only 0x04, leaving 0x02.
  ChooseText(window.get(), "cxRate", "OFF");
  EXPECT_EQ(Byte(0x120) & 0x07, 0x02);  // off, the ratio of 1:3 kept
  // After a refresh the list must show OFF, not the ratio that was kept.
  window->Refresh();
  EXPECT_EQ(Shown(window.get(), "cxRate"), "OFF");
  ChooseText(window.get(), "cxRate", "1:2");
  // Switching back on sets 0x04 again along with ratio 1 for 1:2, giving 0x05.
  EXPECT_EQ(Byte(0x120) & 0x07, 0x05);
}

// A list whose byte lies outside it shows nothing; storing another setting
// must not turn that byte into 0xFF.
TEST_F(FunctionWindows, AByteOutsideItsListIsKept) {
  Byte(0x121) = 0x37;
  auto window = Open<TfOptFun>();
  // 0x37 matches no squelch entry, so nothing is current.
  EXPECT_EQ(List(window.get(), "cxSQL")->currentIndex(), -1);
  // Storing the tone rewrites the window's bytes. The squelch byte must come back unchanged, not
  // taken from the list's empty index.
  ChooseText(window.get(), "cxTone", "Off");
  EXPECT_EQ(Byte(0x121), 0x37);
}

// ---- VOX --------------------------------------------------------------------------

TEST_F(FunctionWindows, VoxOfANewCodePlug) {
  Byte(0x123) = 9;
  Byte(0x124) = 1;
  Byte(0x12A) = 0xFF;
  // The gain sits in 0x123 above bit 0: 8 and 9 both show "5", and 17 shows "9". Bits 2 and 3 of
  // 0x12A hold the mic mode: 3 is None, 0 is Vox and 2 is Mic-PTT. Bit 0 of 0x123 follows the mic
  // mode in the cases above, set for None and Mic-PTT and clear for Vox.
  auto window = Open<TfVoxFun>();
  EXPECT_EQ(Shown(window.get(), "cxVox_s"), "None");
  EXPECT_EQ(Shown(window.get(), "cxVox"), "5");
  // The delay byte shows as half of (byte + 1) seconds. 1 shows "1.0", 0 shows "0.5", and "3.0" is
  // written as 5.
  EXPECT_EQ(Shown(window.get(), "cxVoxDely"), "1.0");
}

TEST_F(FunctionWindows, VoxInhibitRowIsShownOnlyWhenAskedAndPassesThrough) {
  for (bool visible : {false, true}) {
    for (std::uint8_t inhibit : {0x00, 0x80, 0x7F, 0xFF}) {
      SCOPED_TRACE(testing::Message() << "visible " << visible << " byte " << int(inhibit));
      db.All.VoxInhibitVisible = visible;
      Byte(0x125) = inhibit;
      auto window = Open<TfVoxFun>();
      auto* label = window->findChild<QLabel*>("L3");
      ASSERT_NE(label, nullptr);
      // VoxInhibitVisible alone decides whether label L3 and its list are shown.
      EXPECT_EQ(label->isVisibleTo(window.get()), visible);
      EXPECT_EQ(List(window.get(), "cxRxDis")->isVisibleTo(window.get()), visible);
      // Storing the delay rewrites the VOX bytes. Byte 0x125 must come out exactly as it went in,
      // whether or not its row is shown.
      ChooseText(window.get(), "cxVoxDely", "2.5");
      EXPECT_EQ(Byte(0x125), inhibit);
    }
  }
  db.All.VoxInhibitVisible = true;
  Byte(0x125) = 0x15;
  auto window = Open<TfVoxFun>();
  ChooseText(window.get(), "cxRxDis", "Yes");
  // "Yes" sets only bit 7: 0x15 | 0x80 = 0x95.
  EXPECT_EQ(Byte(0x125), 0x95);
  EXPECT_FALSE(db.All.Modified);
}

// ---- key function -------------------------------------------------------------------

TEST_F(FunctionWindows, KeyOneShownAndKeyTwoCarried) {
  auto window = Open<TfKeyFun>();  // defaults: KEY-1 2, KEY-2 4
  EXPECT_EQ(Shown(window.get(), "cxKey1_S"), "Transient Monmome");
  EXPECT_EQ(Shown(window.get(), "cxKey2_S"), "Warm-Local");
  // KEY-2 and its label L2 stay hidden, but the window still fills and shows KEY-2's value.
  EXPECT_FALSE(List(window.get(), "cxKey2_S")->isVisibleTo(window.get()));
  EXPECT_FALSE(window->findChild<QLabel*>("L2")->isVisibleTo(window.get()));
  for (const char* pick : {"Scan", "Warm-Long", "Off"}) {
    ChooseText(window.get(), "cxKey1_S", pick);
    // Storing KEY-1 rewrites both key bytes, so KEY-2's byte has to be carried through unchanged.
    EXPECT_EQ(Byte(0x129), 4);
  }
  EXPECT_EQ(Byte(0x128), 0);
  Byte(0x128) = 3;
  window->Refresh();
  // The list index equals the byte, so 3 shows "Scan".
  EXPECT_EQ(Shown(window.get(), "cxKey1_S"), "Scan");
}

TEST_F(FunctionWindows, TranslatedKeyListsCodeByPosition) {
  UseLanguageFile(
      "[fKeyFun]\n"
      "List_Short.0=Aus\nList_Short.1=Monitor\nList_Short.2=Monitor kurz\nList_Short.3=Suchlauf\n"
      "List_Short.4=Warnung\nList_Short.5=Warnung lang\n"
      // Two functions with one name: the hidden KEY-2 must not drift to the first.
      "List_Long.2=Warnung\nList_Long.4=Warnung\n"
      "cxKey1_S.0=ignored\n");
  Byte(0x128) = 3;
  Byte(0x129) = 4;
  auto window = Open<TfKeyFun>();
  // Translated entries are matched by their position, so byte 3 shows the fourth entry,
  // "Suchlauf".
  EXPECT_EQ(Shown(window.get(), "cxKey1_S"), "Suchlauf");
  // The first entry is "Aus" from List_Short.0, not the text given under the control's own name.
  EXPECT_EQ(List(window.get(), "cxKey1_S")->itemText(0), "Aus");
  EXPECT_EQ(Shown(window.get(), "cxKey2_S"), "Warnung");
  ChooseText(window.get(), "cxKey1_S", "Warnung lang");
  // "Warnung lang" is entry 5, so the byte becomes 5.
  EXPECT_EQ(Byte(0x128), 5);
  EXPECT_EQ(Byte(0x129), 4);
  // Refreshing again with the same file changes nothing.
  window->Refresh();
  EXPECT_EQ(Shown(window.get(), "cxKey1_S"), "Warnung lang");
  // Refreshing replaces the list entries rather than adding to them, so the list still has six.
  EXPECT_EQ(List(window.get(), "cxKey1_S")->count(), 6);
}

// ---- scan -------------------------------------------------------------------------

TEST_F(FunctionWindows, ScanShowsTheImageAndHidesTheFmGroup) {
  Byte(0x126) = 8;
  Byte(0x127) = 0;
  auto window = Open<TfScanFun>();
  EXPECT_EQ(Shown(window.get(), "cxScanSpeed"), "500");
  // A dropout byte of 0 shows "3", and the 15 s case writes 12, so the shown value is the byte
  // plus 3.
  EXPECT_EQ(Shown(window.get(), "cxScanDely"), "3");
  auto* lower = window->findChild<QLineEdit*>("cxFM_Min");
  auto* upper = window->findChild<QLineEdit*>("cxFM_Max");
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  // Each FM bound is stored as a word in 25 kHz steps: 3520 × 0.025 = 88.000 and 4320 × 0.025 =
  // 108.000.
  EXPECT_EQ(lower->text(), "88.000");  // new code plug: words 0x0DC0, 0x10E0
  EXPECT_EQ(upper->text(), "108.000");
  EXPECT_FALSE(lower->isVisibleTo(window.get()));
  EXPECT_FALSE(window->findChild<QLabel*>("L5")->isVisibleTo(window.get()));
  EXPECT_TRUE(window->findChild<QLabel*>("L0")->isVisibleTo(window.get()));
}

TEST_F(FunctionWindows, FmBoundEntriesAreMadeValid) {
  struct Case {
    const char* field;
    const char* entry;
    const char* shown;
    int address;
    int word;
  } cases[] = {
      {"cxFM_Min", "69.999", "88.000", 0x12C, 3520},
      {"cxFM_Min", "87.630", "87.600", 0x12C, 3504},
      {"cxFM_Min", "110", "108.000", 0x12C, 4320},  // not above the upper bound
      {"cxFM_Max", "120", "108.000", 0x12E, 4320},
      {"cxFM_Max", "80", "88.000", 0x12E, 3520},  // not below the lower bound
      {"cxFM_Max", "99.99", "99.950", 0x12E, 3998},
      {"cxFM_Min", "", "88.000", 0x12C, 3520},  // no number: the stored bound again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.entry);
    db.All = plug.all;  // 88.000-108.000
    auto window = Open<TfScanFun>();
    auto* field = window->findChild<QLineEdit*>(c.field);
    ASSERT_NE(field, nullptr);
    field->setText(QString::fromLatin1(c.entry));
    // setText alone does not emit editingFinished, so the test emits it to trigger the window's
    // check.
    emit field->editingFinished();
    EXPECT_EQ(field->text(), c.shown);
    // The word is read low byte first, from address and then address + 1.
    EXPECT_EQ(Byte(c.address) | (Byte(c.address + 1) << 8), c.word);
    // Even though the bound bytes change, entering an FM bound must not mark the code plug
    // modified.
    EXPECT_FALSE(db.All.Modified);
  }
}

// ---- inside the main window --------------------------------------------------------

TEST_F(FunctionWindows, OpenedByTheirTagsAsFixedMdiChildren) {
  struct Case {
    int tag;
    const char* name;
    const char* caption;
  } cases[] = {
      {12, "fKeyFun", "Key Function"},
      {13, "fVoxFun", "Vox Function"},
      {14, "fOptFun", "Optional Function"},
      {19, "fScanFun", "Scan Information"},
  };
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  ChildWindows windows(&area, db, ops);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditWindow* window = windows.Show(c.tag);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), c.name);
    EXPECT_EQ(window->windowTitle(), c.caption);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Each subwindow opens at (20, 20), can be minimised but not maximised, and has a fixed size.
    EXPECT_EQ(sub->pos(), QPoint(20, 20));
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());  // fixed size
    // ... and large enough for what Refresh put in (the key lists fill late),
    // also once the pending layout requests have run.
    QCoreApplication::processEvents();
    auto* close = window->findChild<QPushButton*>("btnCancel");
    EXPECT_TRUE(sub->rect().contains(QRect(close->mapTo(sub, QPoint(0, 0)), close->size())));
    // Showing the same tag again must return the window already open rather than create a second
    // one.
    EXPECT_EQ(windows.Show(c.tag), window);  // at most one
    // Opening it again while minimised restores it where the user left it.
    sub->move(100, 80);
    sub->showMinimized();
    EXPECT_EQ(windows.Show(c.tag), window);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(sub->pos(), QPoint(100, 80));
    QPointer<EditWindow> alive(window);
    close->click();
    // The window is destroyed some time after the click, so the test waits for the QPointer to
    // become null.
    EXPECT_EVENTUALLY(alive.isNull());
    // Once the window is gone, the registry must no longer return it.
    EXPECT_EQ(windows.Find(c.tag), nullptr);
  }
}

// Longer texts after the window is shown (another language, a refilled
// list) make the window grow; its MDI frame must grow with it.
TEST_F(FunctionWindows, FrameFollowsTheContents) {
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  ChildWindows windows(&area, db, ops);
  EditWindow* window = windows.Show(12);
  ASSERT_NE(window, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  const QSize before = sub->size();
  // The longer caption and list entry make the key window wider than it was when first shown.
  UseLanguageFile("[fKeyFun]\nL1.Caption=The first programmable side key\nList_Short.2=Monitor for a short while\n");
  window->Refresh();
  auto* label = window->findChild<QLabel*>("L1");
  EXPECT_EVENTUALLY(label->width() >= label->sizeHint().width());  // the layout has run
  // The frame has to widen along with its contents.
  EXPECT_GT(sub->width(), before.width());
  auto* close = window->findChild<QPushButton*>("btnCancel");
  EXPECT_TRUE(sub->rect().contains(QRect(close->mapTo(sub, QPoint(0, 0)), close->size())));
  // Even after growing, the frame keeps minimum and maximum size equal.
  EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
}

}  // namespace
}  // namespace kx7q
