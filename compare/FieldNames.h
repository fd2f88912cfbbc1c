#pragma once
// One way to name a field to the user, wherever a difference is shown (the
// check after a write, kx7q-cli diff, the compare window):
//   "Channel 3: RX Frequency", "Optional Function: Squelch level"
// in the language of the message texts, from the captions the windows show
// (the language file's window sections, and its "Channel" text). A caption
// the file does not have keeps its English design text; list values are
// translated as their lists are in the windows.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "compare/CodePlugDiff.h"
#include "core/CodePlug.h"
#include "i18n/IniFile.h"

namespace kx7q {

class FieldNames {
 public:
  // The language file's 8-bit text as UTF-8.
  using ToUtf8 = std::function<std::string(std::string_view)>;

  FieldNames();  // the English design captions
  FieldNames(IniFile languageFile, ToUtf8 toUtf8);

  std::string Window(const FieldDifference& d) const;   // "Optional Function"
  std::string Caption(const FieldDifference& d) const;  // "Squelch level"
  // "Channel 3: RX Frequency"; a setting: "<window>: <caption>".
  std::string Label(const FieldDifference& d) const;
  // A shown text of the field, translated when its list is ("High" -> "高").
  std::string Value(const FieldDifference& d, const std::string& text) const;

 private:
  std::string Read(const std::string& section, const std::string& key, const std::string& design) const;

  std::shared_ptr<const IniFile> file_;
  ToUtf8 toUtf8_;
};

// The names in the current language (the file of LanguageName, as the
// message texts are loaded; none: English).
FieldNames LanguageFieldNames(const TALL& all, FieldNames::ToUtf8 toUtf8);

}  // namespace kx7q
