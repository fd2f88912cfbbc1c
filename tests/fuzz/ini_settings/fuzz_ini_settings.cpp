// INI text from anywhere, read as a language file and as SysInfo.Ini: the
// message texts are always complete; the settings written back read the same
// again and leave every other key as it was; every port offered reaches its
// device.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/CodePlug.h"
#include "fuzz/FuzzCheck.h"
#include "i18n/IniFile.h"
#include "i18n/Language.h"
#include "i18n/ProgramSettings.h"
#include "link/PortNames.h"

namespace {

using namespace kx7q;

struct Settings {
  std::string portName, languageName, helpName;
  int languageIndex, picId;
  bool operator==(const Settings&) const = default;
};

Settings Take(const TALL& a) { return {a.PortName, a.LanguageName, a.HelpName, a.LanguageIndex, a.PicId}; }

// Every value of a section that WriteSettings does not write.
std::vector<std::string> OtherValues(const IniFile& ini) {
  static const std::set<std::string> written = {"com", "defaultlanguage", "picid", "backup", "verify", "trace"};
  std::vector<std::string> values;
  for (const char* section : {"Language", "SysInfo", "Ports", "fMainFrm"})
    for (const std::string& key : ini.Keys(section)) {
      std::string lower = key;
      for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      if (std::string(section) == "SysInfo" && written.count(lower)) continue;
      values.push_back(section + std::string("/") + key + "=" + ini.Read(section, key, "<none>"));
    }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const IniFile ini = IniFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));

  TLanguage texts;
  texts.Load(ini);
  for (const MessageDefault& d : MessageDefaults()) {
    const auto value = ini.Value("Language", d.key);
    FUZZ_REQUIRE(texts.Text(d.key) == (value ? *value : std::string(d.english)),
                 "a message text is the file's or its English default");
  }

  TALL all;
  ReadSettings(all, ini);
  const std::vector<std::string> languages = LanguageList(ini);
  FUZZ_REQUIRE(all.LanguageName.empty() ||
                   (all.LanguageIndex >= 0 && static_cast<std::size_t>(all.LanguageIndex) < languages.size() &&
                    languages[static_cast<std::size_t>(all.LanguageIndex)] == all.LanguageName),
               "the current language is the list entry at the index");
  LanguageDisplayNames(ini, all.LanguageName);

  IniFile written = ini;
  WriteSettings(all, written);
  const IniFile reread = IniFile::FromText(written.Text());
  TALL again;
  ReadSettings(again, reread);
  FUZZ_REQUIRE(Take(again) == Take(all), "settings written back read the same again");
  FUZZ_REQUIRE(OtherValues(reread) == OtherValues(ini), "writing the settings changes no other key");

  // A second round changes nothing more.
  IniFile twice = reread;
  WriteSettings(again, twice);
  FUZZ_REQUIRE(twice.Text() == reread.Text(), "writing the same settings again changes nothing");

  for (const auto& [name, device] : PortCandidates(ini))
    FUZZ_REQUIRE(DeviceForPort(name, ini) == device, "a port offered reaches its device");
  DeviceForPort(all.PortName, ini);
  return 0;
}
