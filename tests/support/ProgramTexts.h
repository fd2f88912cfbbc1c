#pragma once
// The texts a language's files give the program (captions, hints, messages),
// for checking that the README and the manuals quote the program's own words.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kx7q::test {

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A caption as the user reads it: "&Open" -> "Open", "打开(&O)" -> "打开".
inline std::string WithoutAccelerator(std::string caption) {
  caption = std::regex_replace(caption, std::regex(R"(\(&.\))"), "");
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i)
    if (caption[i] != '&' || (i + 1 < caption.size() && caption[i + 1] == '&' && ++i)) plain += caption[i];
  return plain;
}

// Every value of every *.ini file in a language folder, accelerators removed.
inline std::vector<std::string> LanguageFileTexts(const std::string& folder) {
  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".ini") continue;
    std::istringstream lines(ReadWholeFile(entry.path().string()));
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] == ';' || line[0] == '[') continue;
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      std::string value = Trimmed(line.substr(eq + 1));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      if (!Trimmed(value).empty()) texts.push_back(WithoutAccelerator(Trimmed(value)));
    }
  }
  return texts;
}

// True when the quote is one of the texts, a placeholder (%1, %2, ...) of the
// text standing for any words. A text that is little more than placeholders
// ("%1: %2") vouches for no quote.
inline bool IsProgramText(const std::string& quote, const std::vector<std::string>& texts) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  static const std::regex placeholder(R"(%[0-9])");
  auto words = [](const std::string& text) {
    std::size_t letters = 0;
    for (const char c : std::regex_replace(text, placeholder, ""))
      if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) ++letters;
    return letters;
  };
  for (const std::string& text : texts) {
    if (text == quote) return true;
    if (text.find('%') == std::string::npos || words(text) < 4) continue;
    const std::string escaped = std::regex_replace(text, special, R"(\$&)");
    if (std::regex_match(quote, std::regex(std::regex_replace(escaped, placeholder, ".+")))) return true;
  }
  return false;
}

}  // namespace kx7q::test
