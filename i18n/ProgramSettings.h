#pragma once
// SysInfo.Ini, section [SysInfo]: port, current language, language list,
// help file base name, the picture number, and the safeguards of a write
// (Backup, Verify: 1 or 0, both 1 by default) and the trace switch (Trace, 0 by default).

#include <string>
#include <string_view>
#include <vector>

#include "core/CodePlug.h"

namespace kx7q {

class IniFile;

constexpr const char* kSettingsFileName = "SysInfo.Ini";
constexpr const char* kSettingsSection = "SysInfo";

// "a|b|c" -> {a, b, c}; "" -> {}; "a||b" -> {a, "", b}.
std::vector<std::string> SplitList(std::string_view text);

// Reads Com, DefaultLanguage, Help, PicID and Language into PortName,
// LanguageIndex, HelpName, PicId and LanguageName, and Backup, Verify and Trace
// into SafeBackup, SafeVerify and TraceLine (defaults for what is missing).
void ReadSettings(TALL& all, const IniFile& file);
// Writes Com, DefaultLanguage, PicID, Backup, Verify and Trace; other keys stay as they were.
void WriteSettings(const TALL& all, IniFile& file);

// The language list (file base names) and the display names for the current language.
std::vector<std::string> LanguageList(const IniFile& file);
std::vector<std::string> LanguageDisplayNames(const IniFile& file, const std::string& languageName);

// The languages to choose from: the language list, then the user's own
// language files in UserDir that it does not name. Their display names: those
// of the current language, then each of the user's by its file name (when
// there are such, a listed language without a display name shows its file
// name too, so that every entry keeps its position).
std::vector<std::string> AvailableLanguages(const IniFile& file, const TALL& all);
std::vector<std::string> AvailableDisplayNames(const IniFile& file, const TALL& all);

}  // namespace kx7q
