// Every command the main window's menu shows has its section in the English
// and in the Chinese manual: an element whose id is the entry's object name
// (its key in the language files) and whose text names the entry by the
// caption the menu shows in that language. A command added to the menu without a word
// in a manual, or a caption renamed in the language file but not in the
// manual, fails here.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <QMenu>
#include <QMenuBar>

#include "i18n/IniFile.h"
#include "support/ProgramTexts.h"
#include "support/qt/MainFrameFixture.h"

namespace kx7q::test {
namespace {

// The text of the element carrying id="name" (up to its closing tag), tags
// removed; nullopt when no element has that id.
std::optional<std::string> SectionText(const std::string& html, const std::string& name) {
  const std::regex element("<([a-z0-9]+)[^>]*\\bid=\"" + name + "\"[^>]*>([\\s\\S]*?)</\\1>");
  std::smatch match;
  if (!std::regex_search(html, match, element)) return std::nullopt;
  std::string text = std::regex_replace(match[2].str(), std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("&nbsp;|\\s+"), " ");
  text = std::regex_replace(text, std::regex("&gt;"), ">");
  return std::regex_replace(text, std::regex("&amp;"), "&");
}

// The caption without its accelerator and the "..." that announces a dialog.
std::string CaptionInManual(const IniFile& menuTexts, const QAction& entry) {
  const std::string key = entry.objectName().toStdString() + ".Caption";
  std::string caption = WithoutAccelerator(menuTexts.Read("fMainFrm", key, entry.text().toStdString()));
  if (caption.size() > 3 && caption.compare(caption.size() - 3, 3, "...") == 0) caption.resize(caption.size() - 3);
  return Trimmed(caption);
}

using ManualSections = MainFrameFixture;

// The entries of the menus the window shows, as a user finds them.
std::vector<const QAction*> ShownMenuEntries(TfMainFrm& frame) {
  std::vector<const QAction*> entries;
  for (const QAction* menu : frame.menuBar()->actions()) {
    if (!menu->isVisible() || menu->menu() == nullptr) continue;
    for (const QAction* entry : menu->menu()->actions())
      if (entry->isVisible() && !entry->isSeparator()) entries.push_back(entry);
  }
  return entries;
}

TEST_F(ManualSections, EveryMenuCommandHasASectionNamingItInEachLanguage) {
  StartProgram();
  const auto entries = ShownMenuEntries(*frame);
  ASSERT_FALSE(entries.empty());
  for (const char* language : {"English", "Chinese"}) {
    const std::string root = KX7Q_SOURCE_DIR "/app/files/";
    const std::string manual = std::string("Manual_") + language + ".html";
    const std::string html = ReadWholeFile(root + "manual/" + manual);
    ASSERT_FALSE(html.empty()) << manual;
    IniFile menuTexts;
    ASSERT_TRUE(menuTexts.Load(root + "lang/" + language + "/fMainFrm.ini").ok());
    for (const QAction* entry : entries) {
      const std::string name = entry->objectName().toStdString();
      const std::string caption = CaptionInManual(menuTexts, *entry);
      const auto text = SectionText(html, name);
      if (!text) {
        ADD_FAILURE() << manual << " has no section id=\"" << name << "\" for " << caption;
        continue;
      }
      EXPECT_NE(text->find(caption), std::string::npos)
          << manual << ": the section id=\"" << name << "\" does not name \"" << caption << "\": " << *text;
    }
  }
}

}  // namespace
}  // namespace kx7q::test
