#include "i18n/qt/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "i18n/IniFile.h"
#include "i18n/Language.h"

namespace kx7q {

void FollowProgramLanguage(const TALL& all) {
  static std::unique_ptr<QTranslator> installed;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();

  IniFile file;
  if (!all.LanguageName.empty()) file.Load(LanguageFilePath(all.AppDir, all.LanguageName));
  const std::string locale = file.Read("Language", "Locale", "");
  if (locale.empty()) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + QString::fromLatin1(locale),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
}

}  // namespace kx7q
