// The command lines the README and the manuals show are the tools' own:
// every "kx7q-cli COMMAND" is a command whose help names each option the line
// gives it, and every option of a "kx7q-sim" line is in kx7q-sim's help.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramTexts.h"
#include "support/Shell.h"

namespace kx7q::test {
namespace {

struct CommandLine {
  std::string program;  // "kx7q-cli" or "kx7q-sim"
  std::vector<std::string> words;  // after the program's name, up to a comment
};

// The command lines of a Markdown text: each line of a fenced block and each
// `code` span that runs one of the tools.
std::vector<CommandLine> ToolLines(const std::string& markdown) {
  std::vector<std::string> code;
  bool fenced = false;
  std::istringstream lines(markdown);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("```", 0) == 0) {
      fenced = !fenced;
    } else if (fenced) {
      code.push_back(line);
    } else {
      const std::regex span("`([^`]+)`");
      for (auto it = std::sregex_iterator(line.begin(), line.end(), span); it != std::sregex_iterator(); ++it)
        code.push_back((*it)[1]);
    }
  }
  std::vector<CommandLine> found;
  const std::regex tool(R"((?:^|[\s/])(kx7q-cli|kx7q-sim)(?=\s|$)(.*))");
  for (const std::string& text : code) {
    std::smatch match;
    if (!std::regex_search(text, match, tool)) continue;
    CommandLine line{match[1], {}};
    std::istringstream words(match[2].str());
    for (std::string word; words >> word && word[0] != '#';) line.words.push_back(word);
    found.push_back(line);
  }
  return found;
}

std::string Help(const std::string& program, const std::string& command) {
  const std::string path = std::string(KX7Q_BIN_DIR) + "/" + program;
  return RunShell("'" + path + "' " + command + " --help 2>&1").out;
}

TEST(DocumentedCommands, ToolLinesAreFoundInBlocksAndSpans) {
  const auto lines = ToolLines(
      "Run `kx7q-cli read --port virtual -o radio.dat` or:\n\n```\n"
      "build/bin/kx7q-sim --pace &   # a comment --not-an-option\nls kx7q-cli-other\n```\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].program, "kx7q-cli");
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"read", "--port", "virtual", "-o", "radio.dat"}));
  EXPECT_EQ(lines[1].program, "kx7q-sim");
  EXPECT_EQ(lines[1].words, (std::vector<std::string>{"--pace", "&"}));
}

// A manual's <pre> blocks as the fenced blocks of a Markdown text.
std::string ManualCode(const std::string& html) {
  std::string code;
  const std::regex pre(R"(<pre>([\s\S]*?)</pre>)");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), pre); it != std::sregex_iterator(); ++it)
    code += "```\n" + std::regex_replace((*it)[1].str(), std::regex("&gt;"), ">") + "\n```\n";
  return code;
}

TEST(DocumentedCommands, EveryCommandAndOptionShownIsTheTools) {
  const std::string files = KX7Q_SOURCE_DIR "/app/files/manual/";
  std::vector<CommandLine> lines = ToolLines(ReadWholeFile(KX7Q_SOURCE_DIR "/README.md"));
  ASSERT_FALSE(lines.empty());
  for (const char* manual : {"Manual_English.html", "Manual_Chinese.html"}) {
    const auto shown = ToolLines(ManualCode(ReadWholeFile(files + manual)));
    ASSERT_FALSE(shown.empty()) << manual;
    lines.insert(lines.end(), shown.begin(), shown.end());
  }
  for (const CommandLine& line : lines) {
    std::string help;
    std::size_t first = 0;
    if (line.program == "kx7q-cli") {
      if (line.words.empty() || line.words[0][0] == '-') continue;  // kx7q-cli --help and the like
      help = Help(line.program, line.words[0]);
      EXPECT_EQ(help.rfind("Usage: kx7q-cli " + line.words[0], 0), 0u)
          << "The docs run kx7q-cli " << line.words[0] << ", which is no command: " << help;
      first = 1;
    } else {
      help = Help(line.program, "");
    }
    for (std::size_t i = first; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      if (word.size() < 2 || word[0] != '-' || word == "--help" || word == "--version") continue;
      const std::string option = word.substr(0, word.find('='));
      const std::regex named("(^|[\\s\\[|,])" + option + "($|[\\s\\]=|,])");
      EXPECT_TRUE(std::regex_search(help, named))
          << "The docs give " << line.program << " " << (first ? line.words[0] + " " : "") << option
          << ", which its help does not know";
    }
  }
}

}  // namespace
}  // namespace kx7q::test
