#pragma once
// A shipped language file as the build makes it: the source files of
// app/files/lang/<language>/ (one per section) read as one INI.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "i18n/IniFile.h"

namespace kx7q::test {

inline IniFile SourceLanguageFile(const std::string& language) {
  const std::filesystem::path folder = std::filesystem::path(KX7Q_SOURCE_DIR) / "app/files/lang" / language;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::string text;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    text += "\n";
  }
  return IniFile::FromText(text);
}

}  // namespace kx7q::test
