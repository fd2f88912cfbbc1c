// kx7q-cli: the code plug from the command line, over the same logic as the
// program's windows (registry, settings, message texts beside the executable).

#include <algorithm>
#include <iostream>
#include <string>

#include "cmdline/HelpText.h"
#include "cmdline/StandardOutput.h"
#include "cmdline/Suggest.h"
#include "i18n/FileLookup.h"
#include "program/ManualSections.h"
#include "program/Startup.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/Completion.h"
#include "ui/qt/SettingsLocation.h"

namespace {

using kx7q::cli::Commands;

const char* const kExitStatus =
    "  0   success (diff: the files are equal)\n"
    "  1   failure, with the program's message on standard error, also when the\n"
    "      output cannot be written (diff: the files differ)\n"
    "  2   wrong usage: an unknown command, option or key, with the nearest one\n"
    "      named (diff: also any failure)\n";

std::string OverallHelp(bool withExitStatus = true) {
  std::size_t width = 0;
  for (const auto& c : Commands()) width = std::max(width, std::string(c.name).size());
  std::string text =
      "Usage: kx7q-cli COMMAND [ARGUMENTS]\n"
      "       kx7q-cli COMMAND --help\n"
      "       kx7q-cli --version\n\n"
      "Programs code plugs of the ROZ-KX-7Q radios from data files (*.dat), with\n"
      "the same logic and message texts as the program's windows. A FILE \"-\" after\n"
      "-o is standard output.\n\n"
      "Commands:\n";
  for (const auto& c : Commands()) {
    std::string name = c.name;
    name.resize(width + 2, ' ');
    text += "  " + name + c.summary + "\n";
  }
  text +=
      "\nOptions:\n"
      "  -h, --help   print this help, or with a command (or as help COMMAND) its own\n"
      "  --version    print the version\n";
  if (withExitStatus) text += std::string("\nExit status:\n") + kExitStatus;
  return text;
}

const char* const kExamples =
    "Read the radio on the USB cable /dev/ttyUSB0 (COM5) into radio.dat:\n"
    "  kx7q-cli read --port COM5 -o radio.dat\n"
    "Change channel 3 and the squelch level in the file:\n"
    "  kx7q-cli set radio.dat ch3.rx=462.5625 squelch_level=7\n"
    "Keep the radio's memory as a backup, write the file and read it back to check:\n"
    "  kx7q-cli write --port COM5 radio.dat\n"
    "The receive frequencies, for a script:\n"
    "  kx7q-cli show --json radio.dat | jq '.channels[].rx'\n"
    "Try it all without a radio, on a virtual one the tool serves itself:\n"
    "  kx7q-cli read --port virtual -o try.dat\n";

// The manual page: the overall help, then each command's help.
int PrintManPage() {
  kx7q::ManPage page;
  page.name = "kx7q-cli";
  page.summary = "program ROZ-KX-7Q code plugs from the command line";
  page.version = std::string("kx7q ") + KX7Q_VERSION;
  page.help = OverallHelp(false);
  std::string commands;
  for (const auto& c : Commands()) commands += std::string(c.name) + ":\n" + c.help + "\n";
  page.sections = {{"Commands", commands},
                   {"Serial ports", kx7q::SerialPortsHelp()},
                   {"Exit status", kExitStatus},
                   {"Environment", kx7q::EnvironmentHelp()},
                   {"Files", kx7q::AllFilesHelp()},
                   {"Examples", kExamples},
                   {"See also", "kx7q(1), kx7q-sim(1)\n"}};
  std::cout << kx7q::ManPageRoff(page);
  return kx7q::cli::kExitOk;
}

int RunCommand(const kx7q::cli::Command& c, const kx7q::cli::Args& args) {
  for (const std::string& a : args)
    if (kx7q::cli::IsHelp(a)) {
      std::cout << c.help;
      return kx7q::cli::kExitOk;
    }
  if (const std::string unknown = kx7q::cli::UnknownOption(c, args); !unknown.empty())
    return kx7q::cli::UsageError(c.name, unknown);
  // The program's own SysInfo.Ini: beside the executables, or in the user's
  // configuration folder when that is where the program keeps it, so that
  // port, port table and language are the ones the windows use.
  // A settings or language file that cannot be read leaves the defaults in
  // force; the command runs with them.
  for (const kx7q::Status& unreadable :
       kx7q::DataModuleCreate(kx7q::Db(), kx7q::ProgramStartupOptions(kx7q::cli::ToolPath())))
    std::cerr << "kx7q-cli: warning: " << kx7q::cli::MessageOf(unreadable) << "\n";
  return c.run(args);
}

// "kx7q-cli help NAME" and "kx7q-cli NAME" for a NAME that is no command.
int NoSuchCommand(const std::string& name) {
  std::vector<std::string> names;
  for (const auto& c : Commands()) names.push_back(c.name);
  const bool option = !name.empty() && name[0] == '-';
  if (option) names = {"--help", "--version"};
  std::cerr << "kx7q-cli: " << (option ? "unknown option '" : "unknown command '") << name << "'";
  if (const std::string near = kx7q::NearestWord(name, names); !near.empty())
    std::cerr << "; did you mean " << near << "?";
  std::cerr << "\nTry 'kx7q-cli --help'.\n";
  return kx7q::cli::kExitUsage;
}

int Run(const kx7q::cli::Args& all, int& outputFailure) {
  if (all.empty()) {
    std::cout << OverallHelp();
    return kx7q::cli::kExitUsage;
  }
  const std::string& first = all.front();
  if (first == "help" && all.size() > 1) {
    for (const auto& c : Commands())
      if (all[1] == c.name) {
        std::cout << c.help;
        return kx7q::cli::kExitOk;
      }
    return NoSuchCommand(all[1]);
  }
  if (kx7q::cli::IsHelp(first) || first == "help") {
    std::cout << OverallHelp();
    return kx7q::cli::kExitOk;
  }
  // For the build and the shell: the manual page, and Tab completion.
  if (first == "--man") return PrintManPage();
  if (first == "--complete") return kx7q::cli::RunComplete(all.size() > 1 ? all[1] : "");
  if (first == "--version") {
    std::cout << "kx7q-cli " << KX7Q_VERSION << "\n";
    return kx7q::cli::kExitOk;
  }
  for (const auto& c : Commands())
    if (first == c.name) {
      outputFailure = c.outputFailure;
      return RunCommand(c, kx7q::cli::Args(all.begin() + 1, all.end()));
    }
  return NoSuchCommand(first);
}

}  // namespace

int main(int argc, char** argv) {
  int outputFailure = kx7q::cli::kExitFailure;
  const int status = Run(kx7q::cli::Args(argv + 1, argv + argc), outputFailure);
  // What went to standard output must have arrived (a full disk, a closed pipe).
  if (const int error = kx7q::FlushStandardOutput(); error != 0) {
    if (!kx7q::cli::OutputFailureReported()) kx7q::cli::Fail(kx7q::FileFailure("FileError", "standard output", error));
    return std::max(status, outputFailure);
  }
  return status;
}
