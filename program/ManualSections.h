#pragma once
// The parts of the manual pages that the programs share, in the form of a
// help text (cmdline/HelpText.h): the serial ports with the port table and
// the dialout group, the environment, and the files the program keeps for the
// user. Each is made from the tables and folders the programs use.

#include <string>

namespace kx7q {

std::string SerialPortsHelp();
std::string EnvironmentHelp();
// The shipped files, the settings and language files, the backups and traces.
std::string AllFilesHelp();

}  // namespace kx7q
