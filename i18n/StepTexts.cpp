/*
 * Builds history-step texts by filling the %1 to %9 of a message pattern in the current language.
 * StepText fills a step's own message with its arguments, and StepMenuText nests that text as the
 * single argument of the undo or redo pattern.
 */
#include "i18n/StepTexts.h"

#include "i18n/IniFile.h"
#include "i18n/Language.h"

namespace kx7q {

std::string FillArguments(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Only %1 to %9 are placeholders: with args {"RX", "3"}, "%1, channel %2" gives "RX, channel
    // 3"; "%0" and a trailing "%" are copied as they stand.
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[++i] - '1');
      // A placeholder beyond the arguments, such as %3 with two arguments, becomes nothing.
      if (n < args.size()) out += args[n];
      continue;
    }
    out += c;
  }
  return out;
}

std::string StepText(const StepLabel& label, const TLanguage& texts, const IniFile& languageFile) {
  std::vector<std::string> args;
  for (const StepArg& arg : label.args) {
    // An argument without a section is used as recorded; otherwise the recorded text is the
    // fallback when the language file lacks the key.
    std::string text = arg.section.empty() ? arg.text : languageFile.Read(arg.section, arg.key, arg.text);
    // A caption's accelerator mark means nothing inside a menu entry's text.
    std::erase(text, '&');
    args.push_back(std::move(text));
  }
  return FillArguments(texts.Text(label.message), args);
}

std::string StepMenuText(std::string_view message, const StepLabel& label, const TLanguage& texts,
                         const IniFile& languageFile) {
  return FillArguments(texts.Text(message), {StepText(label, texts, languageFile)});
}

}  // namespace kx7q
