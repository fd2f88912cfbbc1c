#pragma once
// Tab completion for kx7q-cli. The shell hands over the command line up to the
// cursor ("kx7q-cli --complete LINE"); the tool answers from the same tables it
// works with: the commands, the options their help texts name, the keys and
// values "set" accepts, the bands, and the serial ports present.

#include <string>
#include <vector>

namespace kx7q::cli {

struct CompletionReply {
  enum class Kind { Words, Files, Folders };
  Kind kind = Kind::Words;
  std::string current;             // the word being completed, unquoted
  std::vector<std::string> words;  // Words: the candidates, each beginning with `current`
};

// The words of a command line as the shell would split them (blanks separate,
// quotes and backslashes quote); a line ending in a blank gets an empty last word.
std::vector<std::string> ShellWords(const std::string& line);

// The completions of the last word of `line` (the tool's own name first).
// ports: the "COMn" names and device paths present.
CompletionReply Complete(const std::string& line, const std::vector<std::string>& ports);

// "--complete LINE": prints the kind ("words", "files" or "folders"), the
// current word, then one candidate a line.
int RunComplete(const std::string& line);

}  // namespace kx7q::cli
