/*
 * Moves the program's settings between the settings section of the INI file and TALL, and builds
 * the language lists the language setup offers. ReadSettings reads each number through ReadNumber,
 * which falls back on any bad value, and derives LanguageName last from LanguageIndex. That index
 * counts into the listed languages followed by the user's own, so all.UserDir must already be set.
 * WriteSettings writes only the port, the language index, PicID and the three switches, and leaves
 * every other key, such as Help and the language lists, as it was.
 */
#include "i18n/ProgramSettings.h"

#include <algorithm>
#include <cstdint>

#include "core/Numbers.h"
#include "i18n/FileLookup.h"
#include "i18n/IniFile.h"

namespace kx7q {
namespace {

// The display names of the two built-in languages, in Chinese (GBK).
constexpr const char* kDefaultDisplayNames = "\xD6\xD0\xCE\xC4|\xD3\xA2\xCE\xC4";  // 中文|英文
constexpr const char* kDefaultLanguages = "Chinese|English";

// The numbers of the file, each with the range it may take. PicID is kept
// as its value + 1 and written back as that - 1, so its top is one lower.
struct NumberKey {
  const char* key;
  int fallback;
  // The bounds are long long, so the INT32 limits compare with a parsed value without overflow;
  // both bounds are inclusive.
  long long lowest, highest;
};
constexpr NumberKey kDefaultLanguage{"DefaultLanguage", 0, INT32_MIN, INT32_MAX};
// PicId is stored as the value + 1, so a top of INT32_MAX - 1 keeps that sum inside int.
constexpr NumberKey kPicId{"PicID", 0, INT32_MIN, INT32_MAX - 1};
// The safe-write switches: 1 on, 0 off.
constexpr NumberKey kBackup{"Backup", 1, 0, 1};
constexpr NumberKey kVerify{"Verify", 1, 0, 1};
constexpr NumberKey kTrace{"Trace", 0, 0, 1};

// A value that is no whole number, or one out of its range, gives the fallback.
int ReadNumber(const IniFile& file, const NumberKey& n) {
  // The fallback is passed as the default text, so a missing key parses to the fallback itself.
  const auto value = ParseInteger(file.Read(kSettingsSection, n.key, std::to_string(n.fallback)));
  // A value outside its range takes the fallback, not the nearest bound; for example, Backup=2
  // reads as 1 and Trace=5 reads as 0.
  if (!value || *value < n.lowest || *value > n.highest) return n.fallback;
  return static_cast<int>(*value);
}

}  // namespace

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  // An empty text gives no items, but separators always split: "a|" gives "a" and "", and "|"
  // gives two empty items.
  if (text.empty()) return items;
  while (true) {
    const auto bar = text.find('|');
    if (bar == std::string_view::npos) {
      items.emplace_back(text);
      return items;
    }
    items.emplace_back(text.substr(0, bar));
    text.remove_prefix(bar + 1);
  }
}

std::vector<std::string> LanguageList(const IniFile& file) {
  return SplitList(file.Read(kSettingsSection, "Language", kDefaultLanguages));
}

std::vector<std::string> LanguageDisplayNames(const IniFile& file, const std::string& languageName) {
  return SplitList(file.Read(kSettingsSection, languageName, kDefaultDisplayNames));
}

std::vector<std::string> AvailableLanguages(const IniFile& file, const TALL& all) {
  std::vector<std::string> languages = LanguageList(file);
  for (std::string& own : UserLanguages(all.UserDir, languages)) languages.push_back(std::move(own));
  return languages;
}

std::vector<std::string> AvailableDisplayNames(const IniFile& file, const TALL& all) {
  const std::vector<std::string> listed = LanguageList(file);
  const std::vector<std::string> own = UserLanguages(all.UserDir, listed);
  std::vector<std::string> names = LanguageDisplayNames(file, all.LanguageName);
  // Without user languages, the display names are returned as read, even if their count differs
  // from the listed languages.
  if (own.empty()) return names;
  // Padding to the listed count, filling blanks with the language's own name, then trimming lines
  // the display names up index for index with AvailableLanguages. For example, listed
  // Chinese|English with one display name and a user language "German" gives that display name,
  // then "English", then "German".
  names.resize(std::max(names.size(), listed.size()));
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (names[i].empty()) names[i] = listed[i];
  names.resize(listed.size());
  names.insert(names.end(), own.begin(), own.end());
  return names;
}

void ReadSettings(TALL& all, const IniFile& file) {
  all.PortName = file.Read(kSettingsSection, "Com", "Com1");
  all.LanguageIndex = ReadNumber(file, kDefaultLanguage);
  all.HelpName = file.Read(kSettingsSection, "Help", "BJ");
  // The + 1 here and the - 1 in WriteSettings cancel, so reading and writing the file keeps PicID
  // unchanged.
  all.PicId = ReadNumber(file, kPicId) + 1;
  all.SafeBackup = ReadNumber(file, kBackup) != 0;
  all.SafeVerify = ReadNumber(file, kVerify) != 0;
  all.TraceLine = ReadNumber(file, kTrace) != 0;
  // This needs the already read LanguageIndex and all.UserDir, so it runs after the numbers.
  const auto languages = AvailableLanguages(file, all);
  all.LanguageName.clear();
  // A negative or too large index leaves LanguageName empty. LoadMessageTexts then reads no file
  // and the English defaults are used.
  if (all.LanguageIndex >= 0 && static_cast<std::size_t>(all.LanguageIndex) < languages.size())
    all.LanguageName = languages[static_cast<std::size_t>(all.LanguageIndex)];
}

void WriteSettings(const TALL& all, IniFile& file) {
  file.Write(kSettingsSection, "Com", all.PortName);
  file.Write(kSettingsSection, kDefaultLanguage.key, std::to_string(all.LanguageIndex));
  // The subtraction is done in long long, so even the lowest int PicId cannot overflow while the
  // written value is formed.
  file.Write(kSettingsSection, kPicId.key, std::to_string(static_cast<long long>(all.PicId) - 1));
  file.Write(kSettingsSection, kBackup.key, all.SafeBackup ? "1" : "0");
  file.Write(kSettingsSection, kVerify.key, all.SafeVerify ? "1" : "0");
  file.Write(kSettingsSection, kTrace.key, all.TraceLine ? "1" : "0");
}

}  // namespace kx7q
