// kx7q-cli: the code plug from the command line, over the same logic as the
// program's windows (registry, settings, message texts beside the executable).

#include <algorithm>
#include <iostream>
#include <string>

#include "cmdline/HelpText.h"
#include "i18n/FileLookup.h"
#include "program/Startup.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/Completion.h"
#include "ui/qt/SettingsLocation.h"

namespace {

using kx7q::cli::Commands;

std::string OverallHelp() {
  std::size_t width = 0;
  for (const auto& c : Commands()) width = std::max(width, std::string(c.name).size());
  std::string text =
      "Usage: kx7q-cli COMMAND [ARGUMENTS]\n"
      "       kx7q-cli COMMAND --help\n"
      "       kx7q-cli --version\n\n"
      "Programs code plugs of the ROZ-KX-7Q radios from data files (*.dat).\n\n"
      "Commands:\n";
  for (const auto& c : Commands()) {
    std::string name = c.name;
    name.resize(width + 2, ' ');
    text += "  " + name + c.summary + "\n";
  }
  text += "\nExit status: 0 success, 1 failure (message on standard error), 2 wrong usage.\n";
  return text;
}

// The manual page: the overall help, then each command's help.
int PrintManPage() {
  kx7q::ManPage page;
  page.name = "kx7q-cli";
  page.summary = "program ROZ-KX-7Q code plugs from the command line";
  page.version = std::string("kx7q ") + KX7Q_VERSION;
  page.help = OverallHelp();
  std::string commands;
  for (const auto& c : Commands()) commands += std::string(c.name) + ":\n" + c.help + "\n";
  page.sections = {{"Commands", commands},
                   {"Files", kx7q::FilesHelp()},
                   {"See also", "kx7q(1), kx7q-sim(1)\n"}};
  std::cout << kx7q::ManPageRoff(page);
  return kx7q::cli::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  const kx7q::cli::Args all(argv + 1, argv + argc);
  if (all.empty()) {
    std::cout << OverallHelp();
    return kx7q::cli::kExitUsage;
  }
  const std::string& first = all.front();
  if (kx7q::cli::IsHelp(first) || first == "help") {
    if (first == "help" && all.size() > 1) {
      for (const auto& c : Commands())
        if (all[1] == c.name) {
          std::cout << c.help;
          return kx7q::cli::kExitOk;
        }
    }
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
  for (const auto& c : Commands()) {
    if (first != c.name) continue;
    const kx7q::cli::Args args(all.begin() + 1, all.end());
    for (const std::string& a : args)
      if (kx7q::cli::IsHelp(a)) {
        std::cout << c.help;
        return kx7q::cli::kExitOk;
      }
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
  std::cerr << "kx7q-cli: unknown command '" << first << "'. Try 'kx7q-cli --help'.\n";
  return kx7q::cli::kExitUsage;
}
