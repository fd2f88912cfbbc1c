#include "i18n/qt/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

#include "i18n/IniFile.h"
#include "i18n/Language.h"

namespace kx7q {

// Replaces Qt's installed translators with those for the locale named in the current language
// file, removing the earlier set first.
void FollowProgramLanguage(const TALL& all) {
  // The static vector owns the translators across calls; each must outlive its installation, so it
  // is removed before clear() destroys it.
  static std::vector<std::unique_ptr<QTranslator>> installed;
  for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
  installed.clear();

  IniFile file;
  // Without a language name the empty IniFile yields no locale, so Qt is left without any of these
  // translators.
  if (!all.LanguageName.empty()) file.Load(LanguageFilePath(all, all.LanguageName));
  const std::string locale = file.Read("Language", "Locale", "");
  if (locale.empty()) return;
  // Qt's widgets and dialogs, and the serial port's own reasons.
  for (const char* module : {"qtbase_", "qtserialport_"}) {
    auto translator = std::make_unique<QTranslator>();
    // A module with no translation for the locale is skipped; the other one may still load.
    if (!translator->load(QString::fromLatin1(module) + QString::fromLatin1(locale),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      continue;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
  }
}

}  // namespace kx7q
