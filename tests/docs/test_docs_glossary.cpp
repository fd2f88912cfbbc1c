// The glossary's "Never ..." words appear nowhere the user reads Chinese: not
// in the Chinese language files, not in the Chinese manual. (A radio is
// 对讲机 everywhere; 电台 would name a broadcast station.)
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/ProgramTexts.h"

namespace kx7q::test {
namespace {

// The words a glossary row forbids: "Never 电台 (...)", "Never 频道."
std::vector<std::string> ForbiddenWords(const std::string& glossary) {
  std::vector<std::string> words;
  const std::regex never(R"(Never ([^\s.,;(|]+))");
  for (auto it = std::sregex_iterator(glossary.begin(), glossary.end(), never); it != std::sregex_iterator(); ++it)
    words.push_back((*it)[1]);
  return words;
}

TEST(Glossary, ForbiddenWordsAreReadFromItsRows) {
  EXPECT_EQ(ForbiddenWords("| radio | 对讲机 | Never 电台 (a station). |\n| channel | 信道 | Never 频道. |\n"),
            (std::vector<std::string>{"电台", "频道"}));
}

TEST(Glossary, ChineseTextsUseNoWordTheGlossaryForbids) {
  const std::string root = KX7Q_SOURCE_DIR;
  const auto forbidden = ForbiddenWords(ReadWholeFile(root + "/docs/glossary.md"));
  ASSERT_FALSE(forbidden.empty());
  std::vector<std::string> files = {root + "/app/files/manual/Manual_Chinese.html"};
  for (const auto& entry : std::filesystem::directory_iterator(root + "/app/files/lang/Chinese"))
    files.push_back(entry.path().string());
  for (const std::string& file : files) {
    std::istringstream lines(ReadWholeFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      for (const std::string& word : forbidden)
        EXPECT_EQ(line.find(word), std::string::npos) << file << ":" << number << " says " << word << ": " << line;
    }
  }
}

}  // namespace
}  // namespace kx7q::test
