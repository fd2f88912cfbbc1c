#pragma once
// Where the program finds its files. The files it ships (language files, the
// default SysInfo.Ini, the manual) are looked for beside the executable first,
// so that a build folder runs as it is, then in the installation's shared
// folder (share/kx7q/ beside the bin/ folder of an installed program). A
// user's own language files live in the user's configuration folder
// (~/.config/kx7q/, where the settings go when the program's folder cannot be
// written) and are offered after the listed languages.

#include <string>
#include <vector>

#include "core/CodePlug.h"

namespace kx7q {

// The installation's shared folder for an executable's folder (with trailing
// '/'): the installed layout's way from bin/ to share/kx7q/, normalised.
std::string InstalledDataDir(const std::string& appDir);

// Where a shipped file is looked for, in order: AppDir + name, DataDir + name.
std::vector<std::string> ShippedFilePlaces(const TALL& all, const std::string& name);

// The first of ShippedFilePlaces that exists; empty when none.
std::string FindShippedFile(const TALL& all, const std::string& name);

// The language file of a language: shipped (as FindShippedFile), else the
// user's own in UserDir; AppDir + name + ".Ini" when there is none at all.
std::string LanguageFilePath(const TALL& all, const std::string& languageName);

// The user's own languages: the base names of the *.Ini files in userDir,
// other than SysInfo.Ini and those named in `listed`, sorted.
std::vector<std::string> UserLanguages(const std::string& userDir, const std::vector<std::string>& listed);

// The FILES section of the manual pages: where the files are looked for and
// where the settings are kept.
std::string FilesHelp();

}  // namespace kx7q
