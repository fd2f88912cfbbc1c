#pragma once
// What a person does to run a menu command and answer its file dialog: click
// the menu's title in the menu bar, then the entry in the menu that opens.

#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt/MainFrameFixture.h"

namespace kx7q::test {

// Clicks the menu title and then the entry of the tag.
inline void ClickMenuEntry(TfMainFrm& frame, int tag) {
  QAction* entry = frame.MenuAction(tag);
  ASSERT_NE(entry, nullptr) << tag;
  QMenuBar* bar = frame.menuBar();
  QMenu* menu = nullptr;
  for (QAction* title : bar->actions())
    if (title->menu() != nullptr && title->menu()->actions().contains(entry)) menu = title->menu();
  ASSERT_NE(menu, nullptr) << tag;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// An answer for a file dialog (MainFrameFixture::dialogAnswers) that chooses
// path, as typing the name and pressing Enter does.
inline std::function<void(QDialog&)> ChoosingFile(const QString& path) {
  return [path](QDialog& d) {
    auto& files = static_cast<QFileDialog&>(d);
    files.selectFile(path);
    d.accept();  // QFileDialog::accept: checks the name as the dialog itself does
  };
}

}  // namespace kx7q::test
