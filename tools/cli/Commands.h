#pragma once
// The commands of kx7q-cli. A command is one source file with one function
// taking the arguments after its name and returning the exit status; add it
// here with one declaration and one table line.

#include <string>
#include <vector>

namespace kx7q::cli {

using Args = std::vector<std::string>;
using CommandFn = int (*)(const Args& args);

struct Command {
  const char* name;
  const char* summary;  // one line for the overall help
  const char* help;     // usage and description for "kx7q-cli NAME --help"
  CommandFn run;
  // The status when the command's output cannot be written (diff: 1 means
  // "the files differ", so trouble is 2).
  int outputFailure = 1;
};

int RunNew(const Args& args);
int RunShow(const Args& args);
int RunDiff(const Args& args);
int RunSet(const Args& args);
int RunExportCsv(const Args& args);
int RunImportCsv(const Args& args);
int RunReport(const Args& args);
int RunRead(const Args& args);
int RunWrite(const Args& args);
int RunBackups(const Args& args);
int RunPorts(const Args& args);
int RunFleet(const Args& args);

extern const char* const kNewHelp;
extern const char* const kShowHelp;
extern const char* const kDiffHelp;
extern const char* const kSetHelp;
extern const char* const kExportCsvHelp;
extern const char* const kImportCsvHelp;
extern const char* const kReportHelp;
extern const char* const kReadHelp;
extern const char* const kWriteHelp;
extern const char* const kBackupsHelp;
extern const char* const kPortsHelp;
extern const char* const kFleetHelp;

inline const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"new", "make a new code plug and save it as a data file", kNewHelp, RunNew},
      {"show", "print the model, band, channels and settings of a data file", kShowHelp, RunShow},
      {"diff", "list the fields in which two data files differ", kDiffHelp, RunDiff, 2},
      {"set", "change channels and settings of a data file", kSetHelp, RunSet},
      {"export-csv", "write the channels of a data file as a CSV channel list", kExportCsvHelp, RunExportCsv},
      {"import-csv", "put the channels of a CSV channel list into a data file", kImportCsvHelp, RunImportCsv},
      {"report", "write the printed report of a data file as a PDF file", kReportHelp, RunReport},
      {"read", "read a radio over the serial port into a data file", kReadHelp, RunRead},
      {"write", "write a data file to a radio over the serial port", kWriteHelp, RunWrite},
      {"backups", "list the radios' memories kept before each write", kBackupsHelp, RunBackups},
      {"ports", "list the serial ports there now, with their devices and adapters", kPortsHelp, RunPorts},
      {"fleet", "write a data file into radio after radio on one cable, with a log", kFleetHelp, RunFleet},
  };
  return commands;
}

}  // namespace kx7q::cli
