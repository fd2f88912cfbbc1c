#pragma once
// The real main window with its real child windows, active, for driving
// changes, Undo and Redo with real input: keys to the widget that has the
// focus, clicks on toolbar buttons and menu entries.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <cstdint>

#include "channels/ChannelCodec.h"
#include "support/qt/MainFrameFixture.h"
#include "support/qt/WaitFor.h"
#include "ui/qt/CommandTable.h"

namespace kx7q::test {

using Record = std::array<std::uint8_t, 16>;

// 462.56250 MHz RX and TX, decode 67.0, encode D023N, flags 0x00.
inline constexpr Record kProgrammed{0x50, 0x62, 0x25, 0x46, 0x50, 0x62, 0x25, 0x46,
                                    0x70, 0x06, 0x23, 0x80, 0x00, 0xFF, 0xFF, 0xFF};
inline constexpr Record kErased{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

class UndoFixture : public MainFrameFixture {
 protected:
  void SetUp() override {
    StartProgram();
    frame->UseWindowTable(ChildWindowTable());
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->ExecuteCommand(kTagChannelGrid);
  }

  QAction* Undo() const { return frame->MenuAction(kTagUndo); }
  QAction* Redo() const { return frame->MenuAction(kTagRedo); }
  QToolButton* Button(int tag) const {
    auto* bar = frame->findChild<QToolBar*>("tbar");
    return qobject_cast<QToolButton*>(bar->widgetForAction(frame->ToolbarAction(tag)));
  }
  // The keys of Undo and Redo, sent to the widget that has the focus.
  static void PressUndo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
  static void PressRedo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier); }

  Record RecordOf(int n) const {
    Record r{};
    const std::uint8_t* p = db.All.RadioPtr(ChannelAddress(n));
    std::copy(p, p + 16, r.begin());
    return r;
  }
  void SetRecord(int n, const Record& r) { std::copy(r.begin(), r.end(), db.All.RadioPtr(ChannelAddress(n))); }
};

}  // namespace kx7q::test
