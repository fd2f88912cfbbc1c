#pragma once
// The program's global objects and the start-up steps that need no window.

#include <string>
#include <vector>

#include "channels/Channel.h"
#include "core/CodePlug.h"
#include "core/EditHistory.h"
#include "core/Registry.h"
#include "core/Status.h"
#include "i18n/Language.h"

namespace kx7q {

struct Maindb {
  TMacList MacList;
  TALL All;
  TChannel Channel;
  TFrqList FrqList;
  TLanguage Language;
  // The changes made to the code plug since it was last replaced as a whole.
  EditHistory History;
  // Where SysInfo.Ini is read from and written back to (AppDir, or the user's
  // configuration folder when AppDir cannot be written).
  std::string SettingsPath;
  // The settings can be written nowhere (an installed program whose user
  // folder cannot be made): SettingsPath is the shared default file, read
  // and never written; closing says once that changes are not kept.
  bool SettingsReadOnly = false;
};

// The one instance of the running program.
Maindb& Db();

struct StartupOptions {
  std::string executablePath;   // the program's own path; AppDir is its folder
  std::string settingsPath;     // empty: AppDir + "SysInfo.Ini"
  std::string machineIdentity;  // empty: read /etc/machine-id (or the host name)
  std::string userDir;          // the user's configuration folder ('/'); empty: none
  bool settingsReadOnly = false;  // settingsPath is only to be read (Maindb::SettingsReadOnly)
};

// Start-up steps 1-10 on db: numbers with ".", registry and bands, settings,
// message texts, Challenge. Shows nothing: returns the settings or language
// file that is there but could not be read (a named pipe, say), whose
// defaults are in force; the caller tells the user. A missing file is none.
std::vector<Status> DataModuleCreate(Maindb& db, const StartupOptions& options);

// 15 printable characters derived from the family code and the computer's identity.
std::string MakeChallenge(const std::string& familyCode, const std::string& machineIdentity);
std::string ReadMachineIdentity();

// The folder of a file path, with trailing '/'.
std::string DirectoryOf(const std::string& path);

}  // namespace kx7q
