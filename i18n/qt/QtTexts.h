#pragma once
// Qt's own texts (the Yes and No of message boxes, the file, print and
// preview dialogs, the context menus of text fields) in the program's
// language, not the desktop's, so that a window never mixes two languages.
//
// The language file names its locale in the section [Language], key Locale
// (Chinese.Ini: Locale=zh_CN); a file without it, or a locale Qt has no
// translation for, leaves Qt's texts in English.

#include "core/CodePlug.h"

namespace kx7q {

// Installs Qt's translation for the current language (LanguageName),
// replacing the one installed before. Call at start-up and after every
// language change.
void FollowProgramLanguage(const TALL& all);

}  // namespace kx7q
