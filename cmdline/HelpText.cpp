/*
 * Reads a help text as lines and sorts them into blocks (synopsis, heading, paragraph, term entry,
 * indented text), judging each line by its indent and what the previous block was. Two readers
 * work from those blocks. HelpOptions collects option names and their placeholders from the
 * synopsis and from entries whose term starts with '-'. ManPageRoff writes a man page: the
 * synopsis lines go to SYNOPSIS, the option entries and the headings just above them go to
 * OPTIONS, and the rest goes to DESCRIPTION, followed by the extra sections. Every piece of text
 * that goes into roff passes through Escaped.
 */
#include "cmdline/HelpText.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace kx7q {
namespace {

// Entry terms sit at this indent. A line indented deeper continues the open block instead of
// starting a new entry.
constexpr std::size_t kEntryIndent = 2;

enum class BlockKind { Synopsis, Heading, Paragraph, Entry, Indented };

struct Block {
  BlockKind kind;
  std::string term;                // Entry only
  std::vector<std::string> lines;  // Synopsis: one per line; others: the text's lines
};

// Trailing blanks and '\r' are cut from each line. A final '\n' yields no extra empty line, but
// blank lines inside the text stay and later close blocks.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Lines reach this only when non-empty, and they are right-trimmed, so there is always a non-space
// character to find.
std::size_t IndentOf(const std::string& line) { return line.find_first_not_of(' '); }

// A heading is a short line ending in ':' with at most two spaces, such as "Faults:" or "Output
// formats:". A "Usage:" line never counts as a heading.
bool IsHeading(const std::string& line) {
  if (line.empty() || line.back() != ':' || line.size() > 32 || line.rfind("Usage:", 0) == 0) return false;
  return std::count(line.begin(), line.end(), ' ') <= 2;
}

// The tests run in order: synopsis start, synopsis continuation, column-0 lines, deeper
// continuation, and then entry or indented text. A blank line closes the open block, so the next
// line starts a new one.
std::vector<Block> Parse(std::string_view text) {
  std::vector<Block> blocks;
  bool open = false;                    // the last block takes more lines
  std::size_t synopsisColumn = 0;       // where the first synopsis line's text starts
  for (const std::string& line : SplitLines(text)) {
    if (line.empty()) {
      open = false;
      continue;
    }
    const std::size_t indent = IndentOf(line);
    Block* last = blocks.empty() ? nullptr : &blocks.back();
    if (line.rfind("Usage:", 0) == 0) {
      // The synopsis column is where the text starts after the 6-character "Usage:". For "Usage:
      // kx7q-cli FILE" it is column 7, and continuation lines must start exactly there.
      synopsisColumn = line.find_first_not_of(' ', 6);
      blocks.push_back({BlockKind::Synopsis, "", {line.substr(synopsisColumn)}});
      open = true;
    } else if (open && last->kind == BlockKind::Synopsis && indent == synopsisColumn) {
      last->lines.push_back(line.substr(indent));
    } else if (indent == 0) {
      if (IsHeading(line)) {
        blocks.push_back({BlockKind::Heading, "", {line.substr(0, line.size() - 1)}});
        open = false;
      } else if (open && last->kind == BlockKind::Paragraph) {
        last->lines.push_back(line);
      } else {
        blocks.push_back({BlockKind::Paragraph, "", {line}});
        open = true;
      }
    } else if (indent > kEntryIndent && open && last->kind != BlockKind::Synopsis) {
      last->lines.push_back(line.substr(indent));
    } else {
      // The first double blank splits the line into term and text. For example, "-o, --output FILE
      // Write it" gives the term "-o, --output FILE" and the text "Write it".
      const std::string content = line.substr(indent);
      const std::size_t gap = content.find("  ");
      if (gap != std::string::npos) {
        const std::size_t text = content.find_first_not_of(' ', gap);
        blocks.push_back({BlockKind::Entry, content.substr(0, gap), {content.substr(text)}});
      } else if (open && last->kind == BlockKind::Indented) {
        last->lines.push_back(content);
      } else {
        blocks.push_back({BlockKind::Indented, "", {content}});
      }
      open = true;
    }
  }
  return blocks;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Accepts "-o" and "--band" and rejects "--", "-" and "--=x". The "--" test comes first, so
// word[2] is only read when the word has a third character.
bool IsOptionName(const std::string& word) {
  return word.size() >= 2 && word[0] == '-' && word != "--" &&
         std::isalnum(static_cast<unsigned char>(word[word[1] == '-' ? 2 : 1]));
}

bool IsPlaceholder(const std::string& word) {
  return !word.empty() && std::isupper(static_cast<unsigned char>(word[0]));
}

// Names are kept once, in the order first seen. A later mention fills the value only if the
// earlier one had none.
void AddOption(std::vector<HelpOption>& options, const std::string& name, const std::string& value) {
  for (HelpOption& o : options)
    if (o.name == name) {
      if (o.value.empty()) o.value = value;
      return;
    }
  options.push_back({name, value});
}

// "[--band TEXT]", "-o FILE.dat", "[--json]" in a synopsis line.
void OptionsOfSynopsis(const std::string& line, std::vector<HelpOption>& options) {
  std::vector<std::string> words = Words(line);
  // Brackets are removed first, so "[--band" and "TEXT]" read as "--band" and "TEXT".
  for (std::string& w : words) w.erase(std::remove_if(w.begin(), w.end(), [](char c) { return c == '[' || c == ']'; }), w.end());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!IsOptionName(words[i])) continue;
    const std::size_t eq = words[i].find('=');
    if (eq != std::string::npos) {
      AddOption(options, words[i].substr(0, eq), words[i].substr(eq + 1));
    } else {
      // "-o FILE.dat" gives "-o" with the value "FILE.dat". A following word in lower case leaves
      // the option as a switch.
      const bool valued = i + 1 < words.size() && IsPlaceholder(words[i + 1]);
      AddOption(options, words[i], valued ? words[i + 1] : "");
    }
  }
}

// "-o, --output FILE": both names take FILE.
void OptionsOfTerm(const std::string& term, std::vector<HelpOption>& options) {
  std::vector<std::string> names;
  std::string value;
  // Every name in the term shares the first placeholder, so "-o, --output FILE" gives both names
  // the value FILE.
  for (std::string w : Words(term)) {
    if (!w.empty() && w.back() == ',') w.pop_back();
    if (IsOptionName(w))
      names.push_back(w);
    else if (IsPlaceholder(w) && value.empty())
      value = w;
  }
  for (const std::string& n : names) AddOption(options, n, value);
}

// ---- roff ----------------------------------------------------------------------------

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// Option names bold, placeholders italic.
std::string TermRoff(const std::string& term) {
  std::string out;
  for (const std::string& word : Words(term)) {
    std::string w = word;
    std::string tail;
    // The trailing comma is split off before the word is classified, then added back after the
    // font change.
    if (!w.empty() && w.back() == ',') {
      w.pop_back();
      tail = ",";
    }
    if (!out.empty()) out += ' ';
    if (IsOptionName(w))
      out += "\\fB" + Escaped(w) + "\\fR";
    else if (IsPlaceholder(w))
      out += "\\fI" + Escaped(w) + "\\fR";
    else
      out += Escaped(w);
    out += tail;
  }
  return out;
}

// Only the first word, the program name, is set in bold. The rest of the line, starting from its
// space, is written plain.
std::string SynopsisLineRoff(const std::string& line) {
  const std::size_t space = line.find(' ');
  const std::string program = line.substr(0, space);
  return "\\fB" + Escaped(program) + "\\fR" + (space == std::string::npos ? "" : Escaped(line.substr(space)));
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) out << Escaped(l) << "\n";
}

bool IsOptionEntry(const Block& b) { return b.kind == BlockKind::Entry && !b.term.empty() && b.term[0] == '-'; }

// The blocks that describe options: the option entries and the headings that
// group them ("Faults:" before "--silent ...").
std::vector<bool> OptionBlocks(const std::vector<Block>& blocks) {
  std::vector<bool> option(blocks.size(), false);
  for (std::size_t i = 0; i < blocks.size(); ++i)
    option[i] = IsOptionEntry(blocks[i]) ||
                (blocks[i].kind == BlockKind::Heading && i + 1 < blocks.size() && IsOptionEntry(blocks[i + 1]));
  return option;
}

void WriteBlocks(std::ostream& out, const std::vector<Block>& blocks, bool skipSynopsis) {
  for (const Block& b : blocks) {
    switch (b.kind) {
      case BlockKind::Synopsis:
        // The page's own help has its synopsis written once under SYNOPSIS, so it is skipped here.
        // Extra sections print theirs.
        if (skipSynopsis) break;
        out << ".PP\n.nf\n";
        for (const std::string& l : b.lines) out << SynopsisLineRoff(l) << "\n";
        out << ".fi\n";
        break;
      case BlockKind::Heading:
        out << ".SS " << Escaped(b.lines.front()) << "\n";
        break;
      case BlockKind::Paragraph:
        out << ".PP\n";
        WriteLines(out, b.lines);
        break;
      case BlockKind::Entry:
        out << ".TP\n" << TermRoff(b.term) << "\n";
        WriteLines(out, b.lines);
        break;
      case BlockKind::Indented:
        out << ".IP\n";
        WriteLines(out, b.lines);
        break;
    }
  }
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<HelpOption> HelpOptions(std::string_view help) {
  std::vector<HelpOption> options;
  for (const Block& b : Parse(help)) {
    if (b.kind == BlockKind::Synopsis)
      for (const std::string& l : b.lines) OptionsOfSynopsis(l, options);
    else if (b.kind == BlockKind::Entry && !b.term.empty() && b.term[0] == '-')
      OptionsOfTerm(b.term, options);
  }
  return options;
}

std::string ManPageRoff(const ManPage& page) {
  std::ostringstream out;
  // The .TH date field is written empty. The version goes into the footer field.
  out << ".TH " << Escaped(Upper(page.name)) << " 1 \"\" \"" << Escaped(page.version) << "\" \"User Commands\"\n";
  out << ".SH NAME\n" << Escaped(page.name) << " \\- " << Escaped(page.summary) << "\n";
  const std::vector<Block> blocks = Parse(page.help);
  out << ".SH SYNOPSIS\n.nf\n";
  for (const Block& b : blocks)
    if (b.kind == BlockKind::Synopsis)
      for (const std::string& l : b.lines) out << SynopsisLineRoff(l) << "\n";
  out << ".fi\n";
  // The help's text is the DESCRIPTION, its options the OPTIONS.
  const std::vector<bool> option = OptionBlocks(blocks);
  std::vector<Block> description, options;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // A heading that reads "Options" in any case is dropped, because .SH OPTIONS already stands
    // for it.
    const bool named = blocks[i].kind == BlockKind::Heading && Upper(blocks[i].lines.front()) == "OPTIONS";
    if (!named) (option[i] ? options : description).push_back(blocks[i]);  // "Options:" is the section itself
  }
  out << ".SH DESCRIPTION\n";
  WriteBlocks(out, description, true);
  if (!options.empty()) {
    out << ".SH OPTIONS\n";
    WriteBlocks(out, options, true);
  }
  for (const ManSection& section : page.sections) {
    out << ".SH " << Escaped(Upper(section.title)) << "\n";
    WriteBlocks(out, Parse(section.text), false);
  }
  return out.str();
}

}  // namespace kx7q
