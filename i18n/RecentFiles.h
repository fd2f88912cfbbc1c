#pragma once
// The data files opened or saved last and the folder of the last file
// dialog, kept in SysInfo.Ini, section [Files]:
//
//   [Files]
//   LastFolder=/home/ann/radios
//   File1=/home/ann/radios/site-a.dat     (newest first, up to File9)
//
// Paths are kept as UTF-8. The File menu lists the files; the file dialogs
// start in the folder of the current file, else in LastFolder, else in the
// user's home folder.

#include <string>
#include <vector>

namespace kx7q {

class IniFile;

constexpr int kRecentFileCount = 9;

struct RecentFiles {
  std::vector<std::string> files;  // newest first, no repeats, at most kRecentFileCount
  std::string lastFolder;          // empty: none yet
};

RecentFiles ReadRecentFiles(const IniFile& file);
// Replaces the section [Files]; other sections stay as they were.
void WriteRecentFiles(const RecentFiles& recent, IniFile& file);

// A file was opened or saved: it goes to the top of the list and its folder
// becomes the last folder.
void RememberFile(RecentFiles& recent, const std::string& path);
// A listed file that could not be opened leaves the list.
void ForgetFile(RecentFiles& recent, const std::string& path);

// Where a file dialog starts: the folder of the current file, else the last
// folder used, else home.
std::string DialogStartFolder(const std::string& currentFile, const RecentFiles& recent, const std::string& home);

// The folder part of a path ("/a/b.dat" -> "/a"; "b.dat" -> "").
std::string FolderOf(const std::string& path);

}  // namespace kx7q
