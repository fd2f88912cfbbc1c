#pragma once
// The help texts the programs print for --help, read back as data: the
// options they name (for Tab completion) and their manual-page form. The help
// text is the one description of a program's options; the manual pages and the
// completion follow from it.
//
// The form of a help text:
//   Usage: NAME ...        the synopsis; following lines indented to line up
//                          with the first continue it
//   Heading:               a line of its own ending in ':' starts a subsection
//   text at column 0       a paragraph (lines are joined; a blank line ends it)
//     -x, --long VALUE  text    an entry: a term at two blanks' indent, two or
//                               more blanks, its text; lines indented deeper
//                               continue the text
//     text at two blanks without a gap   an indented paragraph

#include <string>
#include <string_view>
#include <vector>

namespace kx7q {

struct HelpOption {
  std::string name;   // "--band", "-o"
  std::string value;  // the value's placeholder ("TEXT", "FILE"), empty for a switch
};

// The options of a help text, in order, each once: those of the synopsis
// ("[--band TEXT]") and of the entries whose term begins with '-'.
std::vector<HelpOption> HelpOptions(std::string_view help);

struct ManSection {
  std::string title;  // "COMMANDS", "FILES"
  std::string text;   // in the form of a help text; "Subtitle:" lines become subsections
};

struct ManPage {
  std::string name;     // "kx7q-cli"
  std::string summary;  // the NAME line after the dash
  std::string version;  // shown in the page's footer
  std::string help;     // the --help text: its Usage lines make the SYNOPSIS, its option entries
                        // (with the headings that group them) the OPTIONS, the rest the DESCRIPTION
  std::vector<ManSection> sections;
};

// The page in roff (man macros), section 1: NAME, SYNOPSIS, DESCRIPTION,
// OPTIONS (when the help has any), then the sections in their order.
std::string ManPageRoff(const ManPage& page);

}  // namespace kx7q
