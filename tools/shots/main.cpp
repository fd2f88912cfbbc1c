// kx7q-shots PROGRAM_DIR OUT_DIR: the README's pictures, taken of the real
// main window as a person uses it. It starts the virtual radio (Setup /
// Virtual Radio...), reads it (Program / Read From Radio), types a frequency
// into Channel Edit so that Undo names a change, and paints
//   OUT_DIR/virtual-radio-read.png  the main window with the read under way,
//   OUT_DIR/main-window.png         the main window after the edit.
// Settings, backups and traces go to a temporary folder; the program's own
// files (language files, SysInfo.Ini defaults) are read from PROGRAM_DIR.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <iostream>

#include "channels/qt/TfBInfoEdit.h"
#include "link/qt/LinkDialog.h"
#include "link/qt/TfVirtualRadio.h"
#include "program/Startup.h"
#include "ui/qt/TfMainFrm.h"
#include "widgets/qt/Localise.h"

namespace {

constexpr int kTagRead = 20;
constexpr int kTagChannelEdit = 11;
constexpr int kTagVirtualRadio = 35;
constexpr int kWaitMs = 60000;

// The main window with a dialog painted where it stands on the screen.
QImage WindowWithDialog(QWidget& frame, QWidget& dialog) {
  QImage image = frame.grab().toImage();
  QPainter painter(&image);
  const QPoint at = frame.mapFromGlobal(dialog.frameGeometry().topLeft());
  painter.drawPixmap(at, dialog.grab());
  return image;
}

int Fail(const char* what) {
  std::cerr << "kx7q-shots: " << what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::cerr << "Usage: kx7q-shots PROGRAM_DIR OUT_DIR\n";
    return 2;
  }
  const QString programDir = QString::fromLocal8Bit(argv[1]);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  QTemporaryDir home;
  for (const char* name : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
    qputenv(name, home.path().toLocal8Bit());

  // The shipped settings, copied so that the run changes nothing beside the program.
  QFile::copy(programDir + "/SysInfo.Ini", home.path() + "/SysInfo.Ini");
  kx7q::Maindb db;
  kx7q::StartupOptions options;
  options.executablePath = (programDir + "/kx7q").toStdString();
  options.settingsPath = (home.path() + "/SysInfo.Ini").toStdString();
  options.machineIdentity = "screenshot";
  kx7q::DataModuleCreate(db, options);
  // Questions are answered Yes; every message is told, so a failure shows.
  kx7q::SetMessageHandler([](const QString&, const QString& text, kx7q::MessageKind) {
    std::cerr << text.toStdString() << "\n";
    return true;
  });

  kx7q::TfMainFrm frame(db);
  QImage readShot;
  frame.dialogRunner = [&](QDialog& dialog) {
    dialog.show();
    if (dialog.objectName() == "fReadRadio") {
      auto& link = dynamic_cast<kx7q::LinkDialog&>(dialog);
      QTest::qWaitFor([&] { return link.Session().Port().IsOpen(); }, kWaitMs);
      link.btnOk->click();
      QTest::qWaitFor([&] { return link.pBar->value() * 2 >= link.pBar->maximum(); }, kWaitMs);
      readShot = WindowWithDialog(frame, dialog);
      QTest::qWaitFor([&] { return !dialog.isVisible(); }, kWaitMs);
    } else if (auto* radio = qobject_cast<kx7q::TfVirtualRadio*>(&dialog)) {
      radio->btnOk->click();  // as it opens: a new code plug with example channels, paced as a real radio
    }
    return dialog.result();
  };
  frame.resize(1024, 640);
  frame.show();
  frame.FormShow();
  frame.setWindowState(Qt::WindowNoState);
  frame.resize(1024, 640);

  frame.MenuAction(kTagVirtualRadio)->trigger();
  frame.MenuAction(kTagRead)->trigger();
  if (readShot.isNull()) return Fail("the read of the virtual radio did not start");

  frame.MenuAction(kTagChannelEdit)->trigger();
  auto* edit = frame.findChild<kx7q::TfBInfoEdit*>();
  if (edit == nullptr) return Fail("Channel Edit did not open");
  edit->eRx->setFocus();
  edit->eRx->selectAll();
  QTest::keyClicks(edit->eRx, "446.00625");
  QTest::keyClick(edit->eRx, Qt::Key_Return);
  edit->btnClose->click();  // the grid in view, with the changed channel selected
  QTest::qWait(0);

  const bool saved = readShot.save(outDir + "/virtual-radio-read.png") &&
                     frame.grab().save(outDir + "/main-window.png");
  if (!saved) return Fail("the pictures could not be written");
  std::cout << "Wrote " << (outDir + "/main-window.png").toStdString() << " and "
            << (outDir + "/virtual-radio-read.png").toStdString() << "\n";
  return 0;
}
