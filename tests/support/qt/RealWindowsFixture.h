#pragma once
// The main window with the program's own child windows (not the fakes),
// shown on screen, with the channel grid open as after the first show.

#include <QTest>

#include "support/qt/MainFrameFixture.h"

namespace kx7q::test {

class RealWindowsFixture : public MainFrameFixture {
 protected:
  void StartWithRealWindows(const std::map<std::string, std::string>& files = {}) {
    StartProgram(files);
    frame->UseWindowTable(ChildWindowTable());
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->ExecuteCommand(10);
  }
};

}  // namespace kx7q::test
