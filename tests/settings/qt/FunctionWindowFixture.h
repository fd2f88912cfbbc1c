#pragma once
// The function windows' fixture: a new code plug, windows opened and refreshed
// on it, their lists picked by name, and a language file made the current one.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "program/Startup.h"
#include "settings/qt/TfDtmf.h"
#include "settings/qt/TfInfoMsg.h"
#include "settings/qt/TfKeyFun.h"
#include "settings/qt/TfOptFun.h"
#include "settings/qt/TfPassWord.h"
#include "settings/qt/TfScanFun.h"
#include "settings/qt/TfVoxFun.h"
#include "support/CodePlugFixture.h"
#include "support/TempDir.h"
#include "widgets/qt/EditWindow.h"
#include "widgets/qt/NullMainOps.h"

namespace kx7q {

using Factory = std::function<EditWindow*(Maindb&, MainOps&)>;

template <class W>
Factory Make() {
  return [](Maindb& db, MainOps& ops) -> EditWindow* { return new W(db, ops); };
}

class FunctionWindows : public ::testing::Test {
 protected:
  FunctionWindows() {
    db.All = plug.all;  // a new code plug, clamped, not modified
  }

  template <class W>
  std::unique_ptr<W> Open() {
    auto window = std::make_unique<W>(db, ops);
    window->Refresh();
    return window;
  }
  std::unique_ptr<EditWindow> Open(const Factory& make) {
    std::unique_ptr<EditWindow> window(make(db, ops));
    window->Refresh();
    return window;
  }

  static QComboBox* List(QWidget* window, const char* name) {
    auto* box = window->findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
  }
  static QString Shown(QWidget* window, const char* name) { return List(window, name)->currentText(); }
  // What a user's pick does: the list's index changes and the window stores.
  static void Choose(QWidget* window, const char* name, int index) { List(window, name)->setCurrentIndex(index); }
  static void ChooseText(QWidget* window, const char* name, const char* text) {
    QComboBox* box = List(window, name);
    const int index = box->findText(QString::fromUtf8(text));
    ASSERT_GE(index, 0) << name << " has no entry " << text;
    box->setCurrentIndex(index);
  }

  std::uint8_t& Byte(int address) { return db.All.Radio(address); }

  // A language file beside the "executable" that becomes the current one.
  void UseLanguageFile(const std::string& text, int languageIndex = 1) {
    dir.PutText("Test.Ini", text);
    db.All.AppDir = dir.path() + "/";
    db.All.LanguageName = "Test";
    db.All.LanguageIndex = languageIndex;
  }

  test::CodePlugFixture plug;
  Maindb db;
  NullMainOps ops;
  test::TempDir dir;
};

// Every function window the tests open by kind.
struct WindowKind {
  const char* name;
  Factory make;
};

const WindowKind kWindows[] = {
    {"fOptFun", Make<TfOptFun>()},
    {"fVoxFun", Make<TfVoxFun>()},
    {"fKeyFun", Make<TfKeyFun>()},
    {"fScanFun", Make<TfScanFun>()},
    {"fDtmf", Make<TfDtmf>()},
    {"fInfoMsg", Make<TfInfoMsg>()},
    {"fPassWord", Make<TfPassWord>()},
};

}  // namespace kx7q
