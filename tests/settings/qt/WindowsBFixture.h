#pragma once
// The fixture of the DTMF, radio information and password windows' tests: a
// new code plug, windows opened on it, and the bytes they store.

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "program/Startup.h"
#include "support/CodePlugFixture.h"
#include "widgets/qt/NullMainOps.h"

namespace kx7q {

using Bytes = std::vector<int>;

class FakeMain : public NullMainOps {
 public:
  // Answers a dialog instead of running it: hands it to the test, then Ok.
  int RunDialog(QDialog& dialog) override {
    if (onDialog) onDialog(dialog);
    dialog.accept();
    return QDialog::Accepted;
  }
  std::function<void(QDialog&)> onDialog;
};

// A new code plug of the first model, as the program holds it after start-up.
class WindowsB : public ::testing::Test {
 protected:
  WindowsB() { db.All = plug.all; }

  template <class W>
  std::unique_ptr<W> Open() {
    auto window = std::make_unique<W>(db, main);
    window->Refresh();
    return window;
  }
  template <class T>
  T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  Bytes RadioBytes(int address, int count) const {
    Bytes out;
    for (int i = 0; i < count; ++i) out.push_back(db.All.Radio(address + i));
    return out;
  }
  Bytes IdentBytes(int offset, int count) const {
    return Bytes(db.All.Image.begin() + offset, db.All.Image.begin() + offset + count);
  }
  void SetRadio(int address, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) db.All.Radio(address + static_cast<int>(i)) = static_cast<std::uint8_t>(bytes[i]);
  }

  test::CodePlugFixture plug;
  Maindb db;
  FakeMain main;
};


}  // namespace kx7q
