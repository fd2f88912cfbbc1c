#pragma once
// The real main window with its real child windows, active, for driving
// changes, Undo and Redo with real input: keys to the widget that has the
// focus, clicks on toolbar buttons and menu entries.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "support/ChannelRecords.h"
#include "support/qt/MainFrameFixture.h"
#include "support/qt/WaitFor.h"
#include "ui/qt/CommandTable.h"

namespace kx7q::test {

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

  Record RecordOf(int n) const { return test::RecordOf(db.All, n); }
  void SetRecord(int n, const Record& r) { test::SetRecord(db.All, n, r); }
};

}  // namespace kx7q::test
