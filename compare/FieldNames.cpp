/*
 * Turns a FieldDifference into names for the user in the language file's wording, falling back to
 * the English design text. Every lookup goes through Read, which asks the shared language file for
 * a section and key and converts a found value with toUtf8_. Window, Caption, Label and Value only
 * choose the section and key. LanguageFieldNames loads the file named by LanguageName.
 */
#include "compare/FieldNames.h"

#include "i18n/FileLookup.h"

namespace kx7q {

FieldNames::FieldNames() : file_(std::make_shared<IniFile>()), toUtf8_([](std::string_view s) { return std::string(s); }) {}

FieldNames::FieldNames(IniFile languageFile, ToUtf8 toUtf8)
    : file_(std::make_shared<IniFile>(std::move(languageFile))), toUtf8_(std::move(toUtf8)) {}

std::string FieldNames::Read(const std::string& section, const std::string& key, const std::string& design) const {
  // An empty section or key skips the lookup and keeps the design text.
  if (section.empty() || key.empty()) return design;
  const std::optional<std::string> value = file_->Value(section, key);
  return value ? toUtf8_(*value) : design;
}

std::string FieldNames::Window(const FieldDifference& d) const {
  return Read(d.windowName, d.windowName + ".Caption", d.window);
}

std::string FieldNames::Caption(const FieldDifference& d) const {
  return Read(d.captionSection, d.captionKey, d.caption);
}

std::string FieldNames::Label(const FieldDifference& d) const {
  const std::string where =
      d.channel > 0 ? Read("Language", "Channel", "Channel") + " " + std::to_string(d.channel) : Window(d);
  return where + ": " + Caption(d);
}

std::string FieldNames::Value(const FieldDifference& d, const std::string& text) const {
  if (d.list == nullptr) return text;
  const int index = d.list->IndexOf(text);
  // Only texts found in the list are translated, and a FirstOnly list translates just index 0, so
  // index 2 stays as given.
  if (index < 0 || d.list->translation == ItemTranslation::None ||
      (d.list->translation == ItemTranslation::FirstOnly && index > 0))
    return text;
  // The key is the list's control name, a dot and the index in its window's section.
  return Read(d.list->window, d.list->control + "." + std::to_string(index), text);
}

FieldNames LanguageFieldNames(const TALL& all, FieldNames::ToUtf8 toUtf8) {
  IniFile file;
  // A file that cannot be read was reported when the message texts were loaded.
  if (!all.LanguageName.empty()) file.Load(LanguageFilePath(all, all.LanguageName));
  return FieldNames(std::move(file), std::move(toUtf8));
}

}  // namespace kx7q
