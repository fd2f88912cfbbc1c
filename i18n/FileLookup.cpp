/*
 * Works out where the program's files are on disk. InstalledDataDir derives the shared data folder
 * from the executable's folder. Shipped files are tried in AppDir, then DataDir. A language file
 * is also tried in UserDir before falling back to a path in AppDir. UserLanguages lists extra
 * language files in the user folder that the settings do not already name, and FilesHelp describes
 * the same search order for the manual.
 */
#include "i18n/FileLookup.h"

#include <algorithm>
#include <filesystem>

#include "i18n/ProgramSettings.h"

// The installed layout's relative way from the programs' folder to the shared
// files, set by the build from the configured install folders.
#ifndef KX7Q_DATA_FROM_BIN
#define KX7Q_DATA_FROM_BIN "../share/kx7q"
#endif

namespace kx7q {
namespace fs = std::filesystem;
namespace {

// This is compared exactly against path extensions, so on a case-sensitive file system a file
// ending in ".ini" is not taken as a language file.
constexpr const char* kLanguageExtension = ".Ini";

bool IsFile(const std::string& path) {
  // The error_code overload turns a missing or inaccessible path into false instead of an
  // exception.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::string WithSlash(std::string folder) {
  // An empty folder stays empty, so callers can still tell that a folder is not set.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string InstalledDataDir(const std::string& appDir) {
  const fs::path data(KX7Q_DATA_FROM_BIN);
  // An absolute setting is used as it is. A relative one is joined to appDir and normalised; for
  // example, "/usr/bin/" with "../share/kx7q" gives "/usr/share/kx7q/".
  if (data.is_absolute()) return WithSlash(data.lexically_normal().string());
  return WithSlash((fs::path(appDir) / data).lexically_normal().string());
}

std::vector<std::string> ShippedFilePlaces(const TALL& all, const std::string& name) {
  std::vector<std::string> places;
  // Empty folders are skipped, so with DataDir unset only AppDir + name is returned.
  for (const std::string* folder : {&all.AppDir, &all.DataDir})
    if (!folder->empty()) places.push_back(*folder + name);
  return places;
}

std::string FindShippedFile(const TALL& all, const std::string& name) {
  for (const std::string& place : ShippedFilePlaces(all, name))
    if (IsFile(place)) return place;
  return {};
}

std::string LanguageFilePath(const TALL& all, const std::string& languageName) {
  const std::string name = languageName + kLanguageExtension;
  std::string path = FindShippedFile(all, name);
  // The user folder is tried only after both shipped places, so a shipped file of the same name
  // wins.
  if (path.empty() && !all.UserDir.empty() && IsFile(all.UserDir + name)) path = all.UserDir + name;
  // When no file exists, the AppDir path is returned anyway. IniFile::Load treats a missing file
  // as an empty INI, so the English defaults apply.
  return path.empty() ? all.AppDir + name : path;
}

std::vector<std::string> UserLanguages(const std::string& userDir, const std::vector<std::string>& listed) {
  std::vector<std::string> found;
  std::error_code error;
  if (userDir.empty() || !fs::is_directory(userDir, error)) return found;
  // With the error_code constructor, a folder that cannot be opened yields no entries instead of
  // throwing.
  for (const fs::directory_entry& entry : fs::directory_iterator(userDir, error)) {
    const fs::path& path = entry.path();
    if (path.extension() != kLanguageExtension || !IsFile(path.string())) continue;
    const std::string name = path.stem().string();
    // This skips the settings file, which shares the extension, and entries whose stem is empty.
    if (path.filename() == kSettingsFileName || name.empty()) continue;
    if (std::find(listed.begin(), listed.end(), name) == listed.end()) found.push_back(name);
  }
  // Sorting makes the order independent of directory order. The order matters because a language
  // index counts into the listed languages followed by these.
  std::sort(found.begin(), found.end());
  return found;
}

std::string FilesHelp() {
  // This uses the same macro as InstalledDataDir, so the help shows the configured relative path.
  const std::string data = std::string(KX7Q_DATA_FROM_BIN) + "/";
  return "Shipped files:\n"
         "  English.Ini, Chinese.Ini   the language files: the program's texts\n"
         "  SysInfo.Ini   the default settings\n"
         "  Manual_*.html   the user manual\n"
         "These are looked for beside the program first, then in " + data +
         " from the program's folder (an installed program's shared folder).\n"
         "\n"
         "The user's files:\n"
         "  ~/.config/kx7q/SysInfo.Ini   the settings (port, language, port\n"
         "                 table) of an installed program, or of one whose folder\n"
         "                 cannot be written; else SysInfo.Ini beside the program.\n"
         "                 Made from the default settings on the first start;\n"
         "                 when it cannot be made, the default settings are\n"
         "                 used read-only and changes are not kept.\n"
         "  ~/.config/kx7q/NAME.Ini   a language file of the user's own; it is\n"
         "                 offered in Setup / Language File Setup after the\n"
         "                 listed languages.\n";
}

}  // namespace kx7q
