// kx7q-cli diff: the fields in which two data files differ, as the windows show them.

#include <iostream>

#include "program/Startup.h"
#include "channels/ChannelColumns.h"
#include "compare/CodePlugDiff.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/Json.h"

namespace kx7q::cli {

// Help text shown by diff --help; its exit statuses are the values RunDiff returns: kExitOk,
// kExitDiffer and kExitTrouble, with usage errors going through UsageError.
const char* const kDiffHelp =
    "Usage: kx7q-cli diff [--json] A.dat B.dat\n"
    "\n"
    "Lists every field in which the two code plugs differ: model and band, each\n"
    "field of each channel, each radio setting, with both values as the program's\n"
    "windows show them (the texts of 'kx7q-cli show'). A programmed channel shows\n"
    "\"None\" for no tone and \"\" for no TX frequency; an empty channel shows \"\"\n"
    "in every field. The password, which data files do not keep, is not compared.\n"
    "  --json   one JSON object for scripts: {\"format\": 2, \"files\": [A, B],\n"
    "           \"equal\": BOOL, \"differences\": [{\"key\", \"window\", \"field\",\n"
    "           \"channel\", \"first\", \"second\"}, ...]}; \"channel\" is null for a\n"
    "           setting; the values follow show --json: null for no tone, no TX\n"
    "           frequency and every field of an empty channel, texts without\n"
    "           padding blanks (a field that is null in both, no tone against an\n"
    "           empty channel, is left out).\n"
    "\n"
    "Exit status, as diff(1): 0 the files are equal, 1 they differ, 2 trouble\n"
    "(wrong usage, a file that cannot be read).\n";

namespace {

// Exit codes follow diff(1): 1 when the plugs differ, 2 when a data file cannot be loaded.
constexpr int kExitDiffer = 1;
constexpr int kExitTrouble = 2;

// "Channel 3: QT/DQT Dec", "Optional Function: Squelch level".
std::string Label(const FieldDifference& d) {
  // A positive channel marks a channel field and labels it by channel number; a setting has
  // channel 0 and is labelled by its window name instead.
  return (d.channel > 0 ? "Channel " + std::to_string(d.channel) : d.window) + ": " + d.caption;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Pads with blanks up to width but never truncates, so a longer text keeps its full length and
// pushes the later columns to the right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

void PrintText(std::ostream& out, const std::vector<FieldDifference>& diffs, const std::string& a,
               const std::string& b) {
  // Equal plugs print nothing, not even the header line; the exit status alone tells the result.
  if (diffs.empty()) return;
  // Widths start at the header texts ("Field" is 5 characters, "Key" is 3), and the first value
  // column is at least as wide as file name a, which heads it; values are measured quoted, so 12.5
  // takes 6.
  std::size_t label = 5, key = 3, first = a.size();
  for (const FieldDifference& d : diffs) {
    label = std::max(label, Label(d).size());
    key = std::max(key, d.key.size());
    first = std::max(first, Quoted(d.first).size());
  }
  // The last column is not padded, so no line ends in blanks.
  out << Padded("Field", label) << "  " << Padded("Key", key) << "  " << Padded(a, first) << "  " << b << "\n";
  for (const FieldDifference& d : diffs)
    out << Padded(Label(d), label) << "  " << Padded(d.key, key) << "  " << Padded(Quoted(d.first), first) << "  "
        << Quoted(d.second) << "\n";
}

// A field's value in one code plug, as show --json gives it.
std::string JsonValue(const TALL& plug, const FieldDifference& d, const std::string& text) {
  // For a channel field the column is named by the key after its first '.', so ch3.rx looks up rx;
  // a key without '.' is looked up whole, since npos + 1 wraps to 0. Re-reading the field from the
  // plug turns no tone, no TX frequency and empty channels into null; an unknown column or a
  // setting gets its shown text trimmed.
  if (d.channel > 0)
    if (const ChannelColumn* column = FindChannelColumn(d.key.substr(d.key.find('.') + 1)))
      return JsonChannelField(plug, d.channel, *column);
  return JsonText(text);
}

void PrintJson(std::ostream& out, const std::vector<FieldDifference>& diffs, const TALL (&plugs)[2],
               const std::string& a, const std::string& b) {
  // "equal" is taken from the full difference list, before the loop below leaves out pairs that
  // are both null.
  out << "{\"format\": " << kJsonFormat << ", \"files\": [" << JsonString(a) << ", " << JsonString(b)
      << "], \"equal\": "
      << (diffs.empty() ? "true" : "false") << ",\n \"differences\": [";
  bool firstEntry = true;
  for (const FieldDifference& d : diffs) {
    const std::string first = JsonValue(plugs[0], d, d.first), second = JsonValue(plugs[1], d, d.second);
    // No tone against an empty channel: null both; the channel's rx tells.
    if (first == second) continue;
    out << (firstEntry ? "\n" : ",\n") << "  {\"key\": " << JsonString(d.key) << ", \"window\": "
        << JsonString(d.window) << ", \"field\": " << JsonString(d.caption)
        << ", \"channel\": " << (d.channel > 0 ? std::to_string(d.channel) : "null")
        << ", \"first\": " << first << ", \"second\": " << second << "}";
    // The first entry opens with a newline and every later one with a comma and newline, so no
    // comma trails the last entry.
    firstEntry = false;
  }
  // With no entries printed the array closes on the same line as "[]"; otherwise the closing
  // bracket gets its own line.
  out << (firstEntry ? "]}\n" : "\n ]}\n");
}

}  // namespace

int RunDiff(const Args& args) {
  bool json = false;
  std::vector<std::string> files;
  for (const std::string& a : args) {
    // Options and files may come in any order; a lone "-" begins with '-' and is refused as an
    // unknown option.
    if (a == "--json")
      json = true;
    else if (!a.empty() && a[0] == '-')
      return UsageError("diff", "unknown option '" + a + "'");
    else
      files.push_back(a);
  }
  if (files.size() != 2) return UsageError("diff", "give two data files");

  // LoadDataFile fills the program's single database, so each plug is copied out of Db().All right
  // after loading, before the second load replaces it.
  TALL plugs[2];
  for (int i = 0; i < 2; ++i) {
    Status loaded = LoadDataFile(files[static_cast<std::size_t>(i)]);
    if (!loaded) {
      // The first file that fails to load ends the command; the second file is not tried.
      Fail(loaded);
      return kExitTrouble;
    }
    plugs[i] = Db().All;
  }
  const std::vector<FieldDifference> diffs = DiffCodePlugs(plugs[0], plugs[1]);
  if (json)
    PrintJson(std::cout, diffs, plugs, files[0], files[1]);
  else
    PrintText(std::cout, diffs, files[0], files[1]);
  return diffs.empty() ? kExitOk : kExitDiffer;
}

}  // namespace kx7q::cli
