// The program kx7q: start-up, then the main window until it is closed.
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "program/Startup.h"
#include "ui/qt/SettingsLocation.h"
#include "ui/qt/TfMainFrm.h"
#include "widgets/qt/Localise.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("kx7q");
  // Numbers read "462.56250" whatever the desktop's locale.
  QLocale::setDefault(QLocale::c());

  kx7q::StartupOptions options;
  options.executablePath = QCoreApplication::applicationFilePath().toStdString();
  const QString appDir = QString::fromStdString(kx7q::DirectoryOf(options.executablePath));
  options.settingsPath = kx7q::SettingsPathForProgram(appDir).toStdString();
  kx7q::Maindb& db = kx7q::Db();
  const std::vector<kx7q::Status> unreadable = kx7q::DataModuleCreate(db, options);

  kx7q::TfMainFrm frame(db);
  // Maximised; the geometry too, for desktops without a window manager.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) frame.setGeometry(screen->availableGeometry());
  frame.showMaximized();
  // A settings or language file that could not be read: said once the window is up.
  QTimer::singleShot(0, &frame, [&] {
    for (const kx7q::Status& status : unreadable) kx7q::InformFailure(db.Language, status, &frame);
  });
  return app.exec();
}
