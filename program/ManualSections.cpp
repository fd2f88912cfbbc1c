/*
 * Builds the shared manual-page help texts as plain strings with embedded newlines and two-space
 * indents. SerialPortsHelp places the current port table, one indented line per entry, between
 * fixed explanations. EnvironmentHelp is a fixed text. AllFilesHelp appends a kept-files section
 * to FilesHelp and takes the backup and trace limits from kBackupsKept and kTracesKept, so the
 * text always matches those constants.
 */
#include "program/ManualSections.h"

#include "i18n/FileLookup.h"
#include "link/KeptFiles.h"
#include "link/PortNames.h"

namespace kx7q {

std::string SerialPortsHelp() {
  std::string text =
      "A port is named COM followed by a number, as in the port dialog and in\n"
      "SysInfo.Ini, or by its device path (--port /dev/ttyUSB0).\n"
      "The numbers of the ports stand for these devices:\n";
  // Each line from PortTableLines gets a two-space indent and its own newline; an empty table
  // leaves only the heading before the closing text.
  for (const std::string& line : PortTableLines()) text += "  " + line + "\n";
  text +=
      "\n"
      "Most programming cables are USB serial cables: /dev/ttyUSB0 is COM5. An\n"
      "entry of the section [Ports] in SysInfo.Ini, such as COM7=/dev/pts/3, maps a\n"
      "number to any device and wins over the table.\n"
      "\n"
      "Serial devices belong to the group dialout. A user outside it cannot open\n"
      "them; the program then says so. Join the group once and log in again:\n"
      "  sudo usermod -aG dialout $USER\n";
  return text;
}

std::string EnvironmentHelp() {
  // Adjacent literals are joined into one string at compile time, so nothing here depends on the
  // running system.
  return "  HOME   the user's folders below are found from it.\n"
         "  XDG_CONFIG_HOME   the folder of the settings and the user's language\n"
         "                 files: $XDG_CONFIG_HOME/kx7q (default ~/.config/kx7q).\n"
         "  XDG_DATA_HOME   the backups: $XDG_DATA_HOME/kx7q/backups (default\n"
         "                 ~/.local/share/kx7q/backups).\n"
         "  XDG_STATE_HOME   the traces of the line: $XDG_STATE_HOME/kx7q (default\n"
         "                 ~/.local/state/kx7q).\n"
         "  QT_QPA_PLATFORM   the display platform of the windows (offscreen runs\n"
         "                 them without a display; kx7q-cli report uses it unless\n"
         "                 this is set).\n"
         "The language of the texts is the one chosen in the program's settings,\n"
         "not LANG.\n";
}

std::string AllFilesHelp() {
  // std::to_string writes the counts in decimal, so a kBackupsKept of 10 would read "the newest 10
  // are kept".
  return FilesHelp() +
         "\n"
         "Kept files:\n"
         "  ~/.local/share/kx7q/backups/   the backups ($XDG_DATA_HOME/kx7q/backups): a\n"
         "                 radio's memory read before each\n"
         "                 write, as a data file named by date, time, model and serial\n"
         "                 number; the newest " + std::to_string(kBackupsKept) + " are kept.\n"
         "  ~/.local/state/kx7q/   the traces of the line, trace-DATE-TIME.txt\n"
         "                 ($XDG_STATE_HOME/kx7q), when Setup / Trace of the Line is on; the newest " + std::to_string(kTracesKept) + " are kept.\n"
         "Removing the package leaves all of the user's files.\n";
}

}  // namespace kx7q
