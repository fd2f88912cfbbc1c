#include "ui/qt/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "i18n/FileLookup.h"
#include "i18n/ProgramSettings.h"

namespace kx7q {

bool IsWritableFolder(const QString& folder) {
  QTemporaryFile probe(folder + ".kx7q-probe-XXXXXX");
  return probe.open();
}

SettingsChoice ChooseSettingsPath(const QString& appDir, const QString& userDir, const QString& defaults,
                                  bool besideProgram) {
  const QString name = QString::fromLatin1(kSettingsFileName);
  if (besideProgram) return {appDir + name, false};
  const QString user = userDir + name;
  QDir().mkpath(userDir);
  const bool shipped = !defaults.isEmpty() && QFileInfo::exists(defaults);
  if (!QFileInfo::exists(user) && shipped) QFile::copy(defaults, user);
  // No user folder to be had: the shipped settings still apply (port table,
  // language); only keeping changes is impossible.
  if (!QFileInfo::exists(user)) return {shipped ? defaults : user, !IsWritableFolder(userDir)};
  QFile(user).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  return {user, false};
}

QString UserConfigFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kx7q/";
}

StartupOptions ProgramStartupOptions(const std::string& executablePath) {
  StartupOptions options;
  options.executablePath = executablePath;
  options.userDir = UserConfigFolder().toStdString();
  TALL folders;
  folders.AppDir = DirectoryOf(executablePath);
  folders.DataDir = InstalledDataDir(folders.AppDir);
  const QString appDir = QString::fromStdString(folders.AppDir);
  const std::string defaults = FindShippedFile(folders, kSettingsFileName);
  // An installed program keeps its default settings in the shared folder and
  // never writes beside itself, even when it could (run by root). Elsewhere a
  // read-only file in a writable folder is still replaced by the atomic save,
  // so the folder decides.
  const bool installed = defaults.rfind(folders.DataDir, 0) == 0;
  const SettingsChoice choice = ChooseSettingsPath(appDir, QString::fromStdString(options.userDir),
                                                  QString::fromStdString(defaults), !installed && IsWritableFolder(appDir));
  options.settingsPath = choice.path.toStdString();
  options.settingsReadOnly = choice.readOnly;
  return options;
}

}  // namespace kx7q
