#pragma once
// What every command shares: exit statuses, messages on standard error in the
// program's own texts, and loading a data file into the code plug.

#include <string>
#include <string_view>
#include <vector>

#include "core/Status.h"

namespace kx7q::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The message text of a key (TLanguage) in UTF-8, whatever the language
// file's code page.
std::string MessageText(std::string_view key);

// The user-facing text of a failure: the message text of its key (the
// language file's, or the by-key editors' own), then the detail.
std::string MessageOf(const Status& status);

// Prints the failure on standard error; returns kExitFailure.
int Fail(const Status& status);
// Prints a wrong-usage message and the command's usage line; returns kExitUsage.
int UsageError(const std::string& command, const std::string& message);

// The tool's own executable (for the files it finds beside itself).
std::string ToolPath();

struct Command;

// The first argument that looks like an option (a leading '-', not "-" alone,
// before any "--") and is none of the command's help text, or a known option
// that lacks its value: the usage error, with the nearest option named
// ("unknown option '--jsn'; did you mean --json?"). "" when all are known.
std::string UnknownOption(const Command& command, const std::vector<std::string>& args);

// Writes bytes to the output file path, replacing it safely, or to standard
// output for "-" (as "-o -" asks).
Status WriteOutput(const std::string& path, std::string_view bytes);
bool IsStandardOutput(const std::string& path);
// True once WriteOutput has returned a failure of standard output (the
// command has told it; the check at the end need not again).
bool OutputFailureReported();

// True for "-h" and "--help".
bool IsHelp(const std::string& arg);

// Splits a command's arguments into its files and the value of -o FILE
// (also --output FILE, --output=FILE). Returns the usage error for an option
// it does not know or an -o without value, else "".
std::string SplitFilesAndOutput(const std::vector<std::string>& args, std::vector<std::string>& files,
                                std::string& output);

// Removes every occurrence of the switch (e.g. "--strict") from args; true
// when there was one.
bool TakeSwitch(std::vector<std::string>& args, const std::string& name);

// Saves the program's code plug as the data file path, or to standard output
// for "-".
Status SaveDataFile(const std::string& path);

// Reads a data file into the program's code plug (Db().All).
Status LoadDataFile(const std::string& path);

}  // namespace kx7q::cli
