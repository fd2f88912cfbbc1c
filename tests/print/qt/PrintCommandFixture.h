#pragma once
// The print commands' fixture: a fresh program folder, a new code plug of the
// first model, the windows' registry, and the dialogs and boxes answered.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <functional>
#include <string>
#include <vector>

#include "channels/ChannelCodec.h"
#include "core/ImageDefaults.h"
#include "core/Registry.h"
#include "print/ReportTables.h"
#include "program/Startup.h"
#include "support/TempDir.h"
#include "support/qt/MessageAnswers.h"
#include "widgets/qt/ChildWindows.h"
#include "widgets/qt/NullMainOps.h"

namespace kx7q {

constexpr int kPrint = 5, kPreview = 6;

// The frame's part in printing: it runs the dialogs, which the test answers.
class DialogAnswers : public NullMainOps {
 public:
  int RunDialog(QDialog& dialog) override {
    ++runs;
    if (!answer) return QDialog::Rejected;
    return answer(dialog);
  }
  std::function<int(QDialog&)> answer;
  int runs = 0;
};

class PrintCommand : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // Start-up in a fresh program folder, then a new code plug for the first model.
  void Start(const std::string& languageName = {}) {
    if (!languageName.empty()) dir.PutText("SysInfo.Ini", "[SysInfo]\nLanguage=English|" + languageName + "\nDefaultLanguage=1\n");
    StartupOptions options;
    options.executablePath = dir.File("kx7q");
    options.settingsPath = dir.File("SysInfo.Ini");
    options.machineIdentity = "test-machine";
    DataModuleCreate(db, options);
    ApplyModelInfo(db.All, db.MacList, db.FrqList, "QMV4", 0, false);
    ParseCurrentBand(db.All);
    SetImageDefaults(db.All, db.FrqList, [] { return std::string("2010-05-06 12:34:56"); });
  }

  // A channel as the grid makes one: TX = RX.
  void Program(int channel, const char* rx) {
    ASSERT_TRUE(EncodeChannelField(db.All, channel, ChannelField::RxFreq, rx));
    ASSERT_TRUE(EncodeChannelField(db.All, channel, ChannelField::TxFreq, rx));
  }

  void Run(int tag) { ASSERT_TRUE(windows.RunCommand(tag, nullptr)); }

  const ReportTables& Tables() const { return PrintTables(); }

  std::vector<std::string> AFields() const {
    std::vector<std::string> fields;
    for (const auto& line : Tables().myAdo) fields.push_back(line.AField);
    return fields;
  }

  static int EditWindowsAlive() {
    int count = 0;
    for (QWidget* w : QApplication::allWidgets())
      if (qobject_cast<EditWindow*>(w) != nullptr) ++count;
    return count;
  }

  test::TempDir dir;
  Maindb db;
  DialogAnswers main;
  QMdiArea area;
  ChildWindows windows{&area, db, main};
  test::MessageAnswers boxes;
};


}  // namespace kx7q
