/*
 * Shared helpers for the commands. They turn a Status into one UTF-8 message on standard error
 * with the matching exit status, and check arguments against the options a command's help text
 * names. They also write data files and other output either to a path or to standard output. A
 * failed write to standard output sets a file-scope flag, and OutputFailureReported exposes it so
 * the failure is told only once.
 */
#include "tools/cli/CliSupport.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <iostream>

#include "cmdline/HelpText.h"
#include "cmdline/Suggest.h"
#include "core/AtomicFile.h"
#include "program/Startup.h"
#include "channels/EditErrors.h"
#include "core/DataFile.h"
#include "i18n/Language.h"
#include "widgets/qt/Localise.h"
#include "tools/cli/Commands.h"

namespace kx7q::cli {

std::string ToolPath() {
  char buffer[PATH_MAX];
  // readlink does not add a terminator, so only the n bytes it returns are used. On failure the
  // plain tool name is returned.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string("kx7q-cli");
}

std::string MessageText(std::string_view key) {
  // The language file's 8-bit text (GBK for Chinese), as the terminal's UTF-8.
  return DecodeText(Db().Language.Text(key)).toUtf8().toStdString();
}

std::string MessageOf(const Status& status) {
  std::string text;
  // The by-key editors' own text wins. Otherwise a key listed in MessageDefaults is looked up in
  // the language file, and any other key is shown as it is.
  if (const char* own = EditErrorText(status.key)) {
    text = own;
  } else {
    bool known = false;
    for (const MessageDefault& m : MessageDefaults())
      if (status.key == m.key) known = true;
    text = known ? MessageText(status.key) : status.key;
  }
  // Without a reason line, the args fill the message's own placeholders.
  if (status.reason.empty() && !status.args.empty()) text = FillArgs(text, status.args);
  const std::string reason = ReasonLine(Db().Language, status).toUtf8().toStdString();
  if (reason.find('\n') != std::string::npos) {
    // Several lines (the fields a check found different, a backup's path): one each.
    std::string lines = reason;
    // Each newline becomes a newline and two spaces. Stepping 3 skips the inserted text so the
    // same newline is not found again: "a\nb" becomes "a\n  b", and the whole is then put after
    // "\n  ".
    for (std::size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 3) lines.replace(at, 1, "\n  ");
    text += "\n  " + lines;
  } else if (!reason.empty()) {
    text += " (" + reason + ")";
  }
  return text;
}

int Fail(const Status& status) {
  std::cerr << "kx7q-cli: " << MessageOf(status) << "\n";
  return kExitFailure;
}

int UsageError(const std::string& command, const std::string& message) {
  std::cerr << "kx7q-cli " << command << ": " << message << "\n";
  // Prints the first line of the matching command's help, its usage line; an unknown command name
  // prints none.
  for (const Command& c : Commands())
    if (command == c.name) {
      const std::string help = c.help;
      std::cerr << help.substr(0, help.find('\n')) << "\n";
    }
  std::cerr << "Try 'kx7q-cli " << command << " --help'.\n";
  return kExitUsage;
}

std::string UnknownOption(const Command& command, const std::vector<std::string>& args) {
  std::vector<HelpOption> options = HelpOptions(command.help);
  options.push_back({"--help", ""});
  options.push_back({"-h", ""});
  auto find = [&](const std::string& name) -> const HelpOption* {
    for (const HelpOption& o : options)
      if (o.name == name) return &o;
    return nullptr;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") break;
    if (a.size() < 2 || a[0] != '-') continue;
    const std::size_t eq = a.find('=');
    // Only "--" options are cut at '=', so "--output=x.csv" is looked up as "--output", while a
    // single-dash word is looked up whole.
    const std::string name = a.substr(0, a.rfind("--", 0) == 0 ? eq : std::string::npos);
    if (const HelpOption* o = find(name)) {
      // A switch, or an option whose value came after '=', needs nothing more. Otherwise the next
      // argument is consumed as its value.
      if (o->value.empty() || eq != std::string::npos) continue;
      if (i + 1 >= args.size()) return a + " needs a value (" + o->value + ")";
      ++i;  // its value, whatever it looks like ("-o -")
      continue;
    }
    std::vector<std::string> names;
    for (const HelpOption& o : options) names.push_back(o.name);
    std::string text = "unknown option '" + a + "'";
    if (const std::string near = NearestWord(name, names); !near.empty()) text += "; did you mean " + near + "?";
    return text;
  }
  return {};
}

bool IsStandardOutput(const std::string& path) { return path == "-"; }

namespace {
bool outputFailed = false;
}  // namespace

Status WriteOutput(const std::string& path, std::string_view bytes) {
  if (!IsStandardOutput(path)) return WriteFileAtomically(path, bytes);
  // Flushed at once: the system's reason is known only right after the write.
  errno = 0;
  if (std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) return Status::Ok();
  outputFailed = true;
  return FileFailure("FileError", "standard output", errno != 0 ? errno : EIO);
}

bool OutputFailureReported() { return outputFailed; }

bool IsHelp(const std::string& arg) { return arg == "-h" || arg == "--help"; }

std::string SplitFilesAndOutput(const std::vector<std::string>& args, std::vector<std::string>& files,
                                std::string& output) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--output") {
      if (i + 1 >= args.size()) return a + " needs a value";
      output = args[++i];
    } else if (a.rfind("--output=", 0) == 0) {
      // 9 is the length of "--output=", so "--output=a.csv" gives "a.csv". A later -o replaces an
      // earlier one.
      output = a.substr(9);
    } else if (a.size() > 1 && a[0] == '-') {
      return "unknown option '" + a + "'";
    } else {
      files.push_back(a);
    }
  }
  return {};
}

bool TakeSwitch(std::vector<std::string>& args, const std::string& name) {
  // std::erase returns how many were removed, so repeats count once and all are gone.
  return std::erase(args, name) > 0;
}

Status SaveDataFile(const std::string& path) {
  TALL& all = Db().All;
  if (!IsStandardOutput(path)) return WriteDataFile(all, path);
  // For "-" the file's bytes are built in memory and sent through WriteOutput, so a failed
  // standard output is flagged as for any other output.
  const auto bytes = DataFileBytes(all);
  return WriteOutput(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Status LoadDataFile(const std::string& path) {
  Maindb& db = Db();
  return ReadDataFile(db.All, db.MacList, db.FrqList, path);
}

}  // namespace kx7q::cli
