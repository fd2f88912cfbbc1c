#pragma once
// Where SysInfo.Ini lives: beside the executable when that folder can be
// written and the program is not an installed one, otherwise in the user's
// configuration folder, made on the first start from the shipped default
// settings so that the language list and the port table come along.

#include <QString>

#include "program/Startup.h"

namespace kx7q {

// Whether a file can be created in the folder (tried, not guessed from
// permission bits).
bool IsWritableFolder(const QString& folder);

struct SettingsChoice {
  QString path;
  bool readOnly = false;  // nowhere to write them: path is read, never written
};

// The settings path to use. appDir and userDir end with '/'. Unless the
// settings go beside the program, userDir is created and, if it has no
// SysInfo.Ini yet, the file `defaults` (the shipped SysInfo.Ini; empty: none)
// is copied there. When userDir cannot be written, the settings are kept
// read-only: `defaults` as it is (or the user's path, which is then never
// made), so that an installed program never writes into its shared folder.
SettingsChoice ChooseSettingsPath(const QString& appDir, const QString& userDir, const QString& defaults,
                                  bool besideProgram);

// The user's configuration folder: the standard configuration folder + "kx7q/".
QString UserConfigFolder();

// The start-up options of the running program: its executable, the user's
// folder and the settings path chosen as above.
StartupOptions ProgramStartupOptions(const std::string& executablePath);

}  // namespace kx7q
