// What the README and the manuals quote as the program's words is what the
// program says: every quoted message or caption is a text of the language
// files. The README quotes in "double quotes" outside code and in "> " lines;
// the manuals mark a message or caption the program shows with <samp>.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/ProgramTexts.h"

namespace kx7q::test {
namespace {

std::string CollapseBlanks(const std::string& text) {
  return Trimmed(std::regex_replace(text, std::regex(R"(\s+)"), " "));
}

// The quotes of a Markdown text: each "> " paragraph whole, then every
// "..." of the prose; fenced blocks and `code` are commands, not quotes.
std::vector<std::string> MarkdownQuotes(const std::string& markdown) {
  std::vector<std::string> quotes;
  std::string prose;
  std::string block;
  bool fenced = false;
  std::istringstream lines(markdown);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("```", 0) == 0) {
      fenced = !fenced;
      continue;
    }
    if (fenced) continue;
    if (line.rfind(">", 0) == 0) {
      block += " " + line.substr(1);
      continue;
    }
    if (!Trimmed(block).empty()) quotes.push_back(CollapseBlanks(block));
    block.clear();
    prose += line + "\n";
  }
  if (!Trimmed(block).empty()) quotes.push_back(CollapseBlanks(block));
  prose = std::regex_replace(prose, std::regex("`[^`]*`"), " ");
  const std::regex quoted("\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(prose.begin(), prose.end(), quoted); it != std::sregex_iterator(); ++it)
    quotes.push_back(CollapseBlanks((*it)[1]));
  return quotes;
}

std::string DecodeEntities(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&mdash;", "\u2014"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    text = std::regex_replace(text, std::regex(entity), plain);
  return text;
}

// The contents of every <samp> element, tags inside removed.
std::vector<std::string> SampTexts(const std::string& html) {
  std::vector<std::string> texts;
  const std::regex samp(R"(<samp>([\s\S]*?)</samp>)");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), samp); it != std::sregex_iterator(); ++it)
    texts.push_back(CollapseBlanks(DecodeEntities(std::regex_replace((*it)[1].str(), std::regex("<[^>]*>"), ""))));
  return texts;
}

TEST(DocsQuotes, MarkdownQuotesAreFoundWhereverTheyStand) {
  const std::string markdown =
      "A \"Reading Completed.\" here, and one\nwrapped: \"Cannot Open\n"
      "Communication Port.\" `\"in code\"` stays out.\n\n"
      "> /dev/ttyUSB0: you are not in the group \"dialout\"\n> (then log in again).\n\n"
      "```\nkx7q-cli set a.dat name=\"X\"\n```\n";
  EXPECT_EQ(MarkdownQuotes(markdown),
            (std::vector<std::string>{"/dev/ttyUSB0: you are not in the group \"dialout\" (then log in again).",
                                      "Reading Completed.", "Cannot Open Communication Port."}));
}

TEST(DocsQuotes, PlaceholdersStandForWordsOnly) {
  const std::vector<std::string> texts = {"%1: the disk is full.", "Writing Completed and verified.", "&Open", "%1: %2",
                                         "%1"};
  struct Case {
    const char* quote;
    bool program;
  } cases[] = {
      {"/tmp/a.dat: the disk is full.", true},
      {": the disk is full.", false},
      {"Writing Completed and verified.", true},
      {"Writing Completed.", false},  // what an older program said
      {"Writing Completed and verified", false},
      {"&Open", false},  // the file's texts are compared without their accelerator
      {"The radio is VHF: nothing was written.", false},  // "%1: %2" and "%1" hold no words of their own
  };
  std::vector<std::string> plain;
  for (const auto& text : texts) plain.push_back(WithoutAccelerator(text));
  for (const Case& c : cases) EXPECT_EQ(IsProgramText(c.quote, plain), c.program) << c.quote;
  EXPECT_TRUE(IsProgramText("Open", plain));
}

TEST(DocsQuotes, ReadmeQuotesTheProgramsEnglishTexts) {
  const auto texts = LanguageFileTexts(KX7Q_SOURCE_DIR "/app/files/lang/English");
  const auto quotes = MarkdownQuotes(ReadWholeFile(KX7Q_SOURCE_DIR "/README.md"));
  ASSERT_FALSE(quotes.empty());
  for (const std::string& quote : quotes)
    EXPECT_TRUE(IsProgramText(quote, texts)) << "README.md quotes \"" << quote << "\", which the program does not say";
}

TEST(DocsQuotes, ManualsQuoteTheirLanguagesTexts) {
  for (const char* language : {"English", "Chinese"}) {
    const std::string root = KX7Q_SOURCE_DIR "/app/files/";
    const auto texts = LanguageFileTexts(root + "lang/" + language);
    const std::string manual = std::string("Manual_") + language + ".html";
    const auto quotes = SampTexts(ReadWholeFile(root + "manual/" + manual));
    ASSERT_FALSE(quotes.empty()) << manual;
    for (const std::string& quote : quotes)
      EXPECT_TRUE(IsProgramText(quote, texts)) << manual << " shows <samp>" << quote << "</samp>, which the "
                                               << language << " program does not say";
  }
}

}  // namespace
}  // namespace kx7q::test
