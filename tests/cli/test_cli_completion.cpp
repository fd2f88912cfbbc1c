// Tab completion of kx7q-cli: what the tool answers for a command line, what
// bash makes of it through the completion script, and that every option the
// help texts name (and so completion offers) is one the command accepts.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace kx7q {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class CliCompletion : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string tool;

  void SetUp() override {
    std::filesystem::create_directories(dir.File("bin"));
    tool = dir.File("bin/kx7q-cli");
    std::filesystem::copy_file(std::string(KX7Q_BIN_DIR) + "/kx7q-cli", tool);
    // One port with a device present, one without (the default port: no
    // command below reaches a real serial port).
    dir.PutText("tty-present", "");
    dir.PutText("bin/SysInfo.Ini", "[SysInfo]\nCom=COM8\n[Ports]\nCOM7=" + dir.File("tty-present") +
                                       "\nCOM8=" + dir.File("tty-gone") + "\n");
  }

  // The tool's answer: kind, current word, candidates.
  std::vector<std::string> Complete(const std::string& line) {
    return Lines(test::RunShell(Quoted(tool) + " --complete " + Quoted(line) + " 2>/dev/null").out);
  }
};

TEST_F(CliCompletion, TheToolOffersWhatFitsAtTheCursor) {
  struct Case {
    const char* line;
    const char* kind;
    std::vector<std::string> offered;     // all of these, in this order, among the candidates
    std::vector<std::string> notOffered;  // none of these
  };
  const std::string present = dir.File("tty-present");
  const Case cases[] = {
      {"kx7q-cli ", "words", {"new", "show", "set", "report", "read", "write", "--version"}, {}},
      {"kx7q-cli s", "words", {"show", "set"}, {"new"}},
      {"kx7q-cli help w", "words", {"write"}, {"show"}},
      {"kx7q-cli new --", "words", {"--band", "--output", "--help"}, {"--json", "--port"}},
      {"kx7q-cli show -", "words", {"--json"}, {"--band"}},
      {"kx7q-cli new --band 1", "words", {"134 - 174MHz"}, {"400 - 520MHz"}},
      {"kx7q-cli read --port ", "words", {"COM7", present, "virtual"}, {"COM8", dir.File("tty-gone")}},
      {"kx7q-cli write --port virtual:1", "words", {"virtual:134-174MHz"}, {"virtual:400-520MHz"}},
      {"kx7q-cli new -o ", "files", {}, {}},
      {"kx7q-cli set ", "files", {}, {}},  // the data file first
      {"kx7q-cli set f.dat squelch_le", "words", {"squelch_level="}, {}},
      {"kx7q-cli set f.dat write_t", "words", {}, {"write_time="}},  // cannot be set
      {"kx7q-cli set f.dat squelch_level=", "words", {"squelch_level=0", "squelch_level=9"}, {}},
      {"kx7q-cli set f.dat dtmf_side_tone=", "words", {"dtmf_side_tone=true", "dtmf_side_tone=false"}, {}},
      {"kx7q-cli set f.dat ch", "words", {"ch1.", "ch16."}, {"ch17.", "ch0."}},
      {"kx7q-cli set f.dat ch3.p", "words", {"ch3.power=", "ch3.ptt_id="}, {"ch3.rx="}},
      {"kx7q-cli set f.dat ch3.power=", "words", {"ch3.power=Low", "ch3.power=High"}, {}},
      {"kx7q-cli set f.dat 'ch3.wide_narrow=N", "words", {"ch3.wide_narrow=Narrow"}, {"ch3.wide_narrow=Wide"}},
      {"kx7q-cli nonsense ", "words", {}, {"new"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> reply = Complete(c.line);
    ASSERT_GE(reply.size(), 2u) << c.line;
    EXPECT_EQ(reply[0], c.kind) << c.line;
    const std::vector<std::string> candidates(reply.begin() + 2, reply.end());
    auto at = candidates.begin();
    for (const std::string& want : c.offered) {
      at = std::find(at, candidates.end(), want);
      EXPECT_NE(at, candidates.end()) << c.line << ": " << want;
    }
    for (const std::string& unwanted : c.notOffered)
      EXPECT_EQ(std::count(candidates.begin(), candidates.end(), unwanted), 0) << c.line << ": " << unwanted;
  }
}

TEST_F(CliCompletion, BashGetsTheCandidatesForItsOwnWordSplitting) {
  // bash splits "key=value" at '=' and takes the part after it as the word.
  struct Case {
    const char* line;
    std::vector<const char*> words;  // COMP_WORDS as bash splits the line
    const char* first;               // the first of COMPREPLY
  };
  const Case cases[] = {
      {"kx7q-cli se", {"kx7q-cli", "se"}, "set"},
      {"kx7q-cli set f.dat squelch_le", {"kx7q-cli", "set", "f.dat", "squelch_le"}, "squelch_level="},
      // Readline's word after '=' is empty, whatever COMP_WORDS says.
      {"kx7q-cli set f.dat squelch_level=", {"kx7q-cli", "set", "f.dat", "squelch_level", "="}, "0"},
      {"kx7q-cli set f.dat squelch_level=7", {"kx7q-cli", "set", "f.dat", "squelch_level", "=", "7"}, "7"},
      {"kx7q-cli new --band 4", {"kx7q-cli", "new", "--band", "4"}, "400\\ -\\ 520MHz"},
      {"kx7q-cli new --band \"4", {"kx7q-cli", "new", "--band", "\"4"}, "\"400 - 520MHz"},
  };
  for (const Case& c : cases) {
    std::string words;
    for (const char* w : c.words) words += " " + Quoted(w);
    const std::string script = "PATH=" + Quoted(dir.File("bin")) + ":$PATH; source " +
                               Quoted(std::string(KX7Q_SOURCE_DIR) + "/packaging/kx7q-cli.bash-completion") +
                               "; COMP_LINE=" + Quoted(c.line) + "; COMP_POINT=${#COMP_LINE}; COMP_WORDS=(" + words +
                               "); COMP_CWORD=" + std::to_string(c.words.size() - 1) +
                               "; _kx7q_cli; printf '%s\\n' \"${COMPREPLY[@]}\"";
    const std::vector<std::string> reply = Lines(test::RunShell("bash -c " + Quoted(script) + " 2>&1").out);
    ASSERT_FALSE(reply.empty()) << c.line;
    EXPECT_EQ(reply.front(), c.first) << c.line;
  }
}

// Types line and a Tab into an interactive bash on a terminal, as a person
// does, and returns the words of the line as readline completed it.
std::vector<std::string> CompletedByReadline(const std::string& folder, const std::string& line) {
  int terminal = -1;
  const pid_t bash = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (bash == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::setenv("PATH", (folder + "/bin:" + std::getenv("PATH")).c_str(), 1);
    ::setenv("PS1", "$ ", 1);
    ::setenv("TERM", "dumb", 1);
    ::setenv("INPUTRC", "/dev/null", 1);
    ::execlp("bash", "bash", "--norc", "--noprofile", "-i", nullptr);
    ::_exit(127);
  }
  // Readline takes the typed-ahead keys in order: the Tab completes before
  // Ctrl-A puts a printf in front that shows the words.
  const std::string keys = "source '" + std::string(KX7Q_SOURCE_DIR) + "/packaging/kx7q-cli.bash-completion'\n" +
                           line + "\t\x01printf '<%s>' MARK \rexit\r";
  EXPECT_EQ(::write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  std::string out;
  char buffer[4096];
  pollfd p{terminal, POLLIN, 0};
  while (::poll(&p, 1, 30000) > 0) {  // bash ends after "exit"; the limit only stops a hang
    const ssize_t n = ::read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(terminal);
  ::waitpid(bash, nullptr, 0);
  std::vector<std::string> words;
  const std::size_t mark = out.find("<MARK>");
  if (mark == std::string::npos) return {out};
  for (std::size_t at = mark + 6; at < out.size() && out[at] == '<';) {
    const std::size_t end = out.find('>', at);
    words.push_back(out.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return words;
}

TEST_F(CliCompletion, ReadlineCompletesTheWordAtTheCursor) {
  struct Case {
    const char* line;
    const char* completed;  // the last word after the Tab
  } cases[] = {
      {"kx7q-cli set f.dat voice=", "voice="},  // three values: nothing to add (not "voice==")
      {"kx7q-cli set f.dat voice=Ch", "voice=China"},
      {"kx7q-cli set f.dat ch3.power=H", "ch3.power=High"},
      {"kx7q-cli set f.dat squelch_le", "squelch_level="},
      {"kx7q-cli set f.dat key_1=Tr", "key_1=Transient Monmome"},
      {"kx7q-cli set f.dat 'key_1=Tr", "key_1=Transient Monmome"},
      {"kx7q-cli new --band 134", "134 - 174MHz"},
      {"kx7q-cli read --port virt", "virtual"},
      {"kx7q-cli read --port virtual:13", "virtual:134-174MHz"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> words = CompletedByReadline(dir.path(), c.line);
    ASSERT_FALSE(words.empty()) << c.line;
    EXPECT_EQ(words.back(), c.completed) << c.line;
  }
}

TEST_F(CliCompletion, EveryOptionTheHelpNamesIsAcceptedByItsCommand) {
  const std::vector<std::string> reply = Complete("kx7q-cli ");
  ASSERT_GT(reply.size(), 2u);
  const std::vector<std::string> commands(reply.begin() + 2, reply.end());
  for (const std::string& command : commands) {
    if (command.rfind("-", 0) == 0 || command == "help") continue;
    const std::vector<std::string> options = Complete("kx7q-cli " + command + " -");
    for (std::size_t i = 2; i < options.size(); ++i) {
      const std::string& option = options[i];
      // A value for options that take one; a refusal names an option it does not know.
      const std::string run = Quoted(tool) + " " + command + " " + option + " value 2>&1 </dev/null";
      const std::string said = test::RunShell("cd " + Quoted(dir.path()) + " && timeout 10 " + run).out;
      EXPECT_EQ(said.find("'" + option + "'"), std::string::npos) << command << " " << option << ": " << said;
      EXPECT_EQ(said.find("option " + option), std::string::npos) << command << " " << option << ": " << said;
    }
  }
}

}  // namespace
}  // namespace kx7q
