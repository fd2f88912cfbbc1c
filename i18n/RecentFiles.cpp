/*
 * Keeps the recent-file list and the folder of the last file dialog in the section [Files], as the
 * keys LastFolder and File1 to File9. ReadRecentFiles rebuilds the list newest first.
 * WriteRecentFiles writes every slot back. RememberFile and ForgetFile edit the list in memory
 * between those two calls, and DialogStartFolder picks a start folder from the current file, then
 * the last folder, then home.
 */
#include "i18n/RecentFiles.h"

#include <algorithm>

#include "i18n/IniFile.h"

namespace kx7q {
namespace {

constexpr const char* kSection = "Files";

std::string FileKey(int number) { return "File" + std::to_string(number); }

}  // namespace

std::string FolderOf(const std::string& path) {
  // Only '/' counts as a separator: "/a/b.dat" gives "/a", "/b.dat" gives "/" rather than an empty
  // root, and "b.dat" gives "".
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

RecentFiles ReadRecentFiles(const IniFile& file) {
  RecentFiles recent;
  recent.lastFolder = file.Read(kSection, "LastFolder", "");
  for (int n = 1; n <= kRecentFileCount; ++n) {
    const std::string path = file.Read(kSection, FileKey(n), "");
    // Empty keys and repeats of an earlier key are dropped, so a hand-edited file with File2 equal
    // to File1 still gives a list without repeats.
    if (!path.empty() && std::find(recent.files.begin(), recent.files.end(), path) == recent.files.end())
      recent.files.push_back(path);
  }
  return recent;
}

void WriteRecentFiles(const RecentFiles& recent, IniFile& file) {
  file.Write(kSection, "LastFolder", recent.lastFolder);
  for (int n = 1; n <= kRecentFileCount; ++n) {
    const auto index = static_cast<std::size_t>(n - 1);
    // Slots past the end of the list are written empty, so a list that shrank from 5 entries to 3
    // clears File4 and File5.
    file.Write(kSection, FileKey(n), index < recent.files.size() ? recent.files[index] : "");
  }
}

void RememberFile(RecentFiles& recent, const std::string& path) {
  // Removing the path first moves a reopened file to the top instead of listing it twice; the trim
  // after the insert drops the oldest entry.
  ForgetFile(recent, path);
  recent.files.insert(recent.files.begin(), path);
  if (recent.files.size() > static_cast<std::size_t>(kRecentFileCount)) recent.files.resize(kRecentFileCount);
  const std::string folder = FolderOf(path);
  // A bare file name has no folder and leaves lastFolder as it was.
  if (!folder.empty()) recent.lastFolder = folder;
}

void ForgetFile(RecentFiles& recent, const std::string& path) {
  std::erase(recent.files, path);
}

std::string DialogStartFolder(const std::string& currentFile, const RecentFiles& recent, const std::string& home) {
  if (const std::string folder = FolderOf(currentFile); !folder.empty()) return folder;
  if (!recent.lastFolder.empty()) return recent.lastFolder;
  return home;
}

}  // namespace kx7q
