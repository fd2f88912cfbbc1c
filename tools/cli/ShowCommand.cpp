// kx7q-cli show: a data file as the windows show it, as text or as JSON.

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "program/Startup.h"
#include "channels/ChannelColumns.h"
#include "channels/ToneTables.h"
#include "core/DataFile.h"
#include "settings/SettingsByKey.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/Json.h"

namespace kx7q::cli {

const char* const kShowHelp =
    "Usage: kx7q-cli show [--json] [-o FILE] FILE.dat\n"
    "\n"
    "Prints the model, the band, the file header, every programmed channel and\n"
    "every setting with the texts the program's windows show.\n"
    "  --json   one JSON object for scripts: {\"format\": 2, \"model\", \"band\",\n"
    "           \"channels\": [...], \"settings\": {...}}; values are the shown\n"
    "           texts without padding blanks, except \"number\" (an integer),\n"
    "           \"dtmf_side_tone\" (a boolean) and null for no tone and no TX\n"
    "           frequency. Every value can be given back to kx7q-cli set (null\n"
    "           as an empty value).\n"
    "  -o, --output FILE   write to FILE (replaced safely) instead of standard\n"
    "           output; \"-\": standard output.\n";

namespace {

// Channel columns that are not the channel number.
bool IsField(const ChannelColumn& c) { return c.hasField; }

void PrintJson(std::ostream& out) {
  const TALL& all = Db().All;
  out << "{\"format\": " << kJsonFormat << ", \"model\": " << JsonText(all.ModelName)
      << ", \"band\": " << JsonText(all.BandText) << ",\n \"channels\": [";
  bool first = true;
  TChannel ch;
  for (int n = 1; n <= all.ChannelCount; ++n) {
    // Empty channels are skipped, so "number" is the channel's place in the radio and not its
    // index in the array.
    if (!DecodeChannel(all, n, ch)) continue;
    // The first flag puts a separator only between entries, so the output stays valid JSON.
    out << (first ? "\n" : ",\n") << "  {\"number\": " << n;
    for (const ChannelColumn& c : ChannelColumns())
      if (IsField(c)) out << ", " << JsonString(c.key) << ": " << JsonChannelField(all, n, c);
    out << "}";
    first = false;
  }
  // With no programmed channel the list closes at once as "[]".
  out << (first ? "]" : "\n ]") << ",\n \"settings\": {";
  first = true;
  for (const SettingKey& s : SettingKeys()) {
    out << (first ? "\n" : ",\n") << "  " << JsonString(s.key) << ": ";
    // Flag settings are printed bare, as true or false, and every other setting as a quoted JSON
    // string.
    out << (s.kind == SettingKind::Flag ? s.text(all) : JsonText(s.text(all)));
    first = false;
  }
  out << "\n }}\n";
}

// Shorter text is filled with blanks up to the width; longer text is kept whole, so it pushes the
// later columns to the right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

void PrintText(std::ostream& out, const std::string& path) {
  const TALL& all = Db().All;
  out << "File:  " << path << "\n";
  out << "Model: " << all.ModelName << "\n";
  out << "Band:  " << all.BandText << "\n";
  // The header is read again from the file itself; a file shorter than the header leaves out the
  // "Saved:" line instead of failing.
  FileHeader header{};
  std::ifstream in(path, std::ios::binary);
  if (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
    const DecodedHeader h = DecodeFileHeader(header);
    out << "Saved: " << h.saveTime << " (header model \"" << h.modelText << "\", band digits " << h.bandDigits
        << ")\n";
  }

  out << "\nChannel Information\n";
  std::vector<std::size_t> widths;
  // Each column is as wide as its title but at least 6 characters.
  for (const ChannelColumn& c : ChannelColumns()) widths.push_back(std::max<std::size_t>(std::string(c.title).size(), 6));
  // Rows are gathered first, so the title line is printed only when at least one channel is
  // programmed.
  std::ostringstream rows;
  int programmed = 0;
  TChannel ch;
  for (int n = 1; n <= all.ChannelCount; ++n) {
    if (!DecodeChannel(all, n, ch)) continue;
    ++programmed;
    for (std::size_t i = 0; i < ChannelColumns().size(); ++i) {
      const ChannelColumn& c = ChannelColumns()[i];
      // The number column has no field and shows the channel number n.
      std::string text = IsField(c) ? ChannelCellText(ch, c) : std::to_string(n);
      // An empty tone cell is shown as entry 0 of the tone list, the text the grid uses.
      if ((c.field == ChannelField::RxTone || c.field == ChannelField::TxTone) && IsField(c) && text.empty())
        text = ToneBoxList().TextOf(0);  // "None", as the grid shows it
      // Two blanks separate the columns, and none follow the last one.
      rows << Padded(text, widths[i]) << (i + 1 < widths.size() ? "  " : "");
    }
    rows << "\n";
  }
  if (programmed == 0) {
    out << "  (no programmed channels)\n";
  } else {
    for (std::size_t i = 0; i < ChannelColumns().size(); ++i)
      out << Padded(ChannelColumns()[i].title, widths[i]) << (i + 1 < widths.size() ? "  " : "");
    out << "\n" << rows.str();
  }

  std::string window;
  for (const SettingKey& s : SettingKeys()) {
    // A heading is printed each time the window caption changes, so settings of one window are
    // grouped only as long as SettingKeys lists them one after another.
    if (s.windowCaption != window) {
      window = s.windowCaption;
      out << "\n" << window << "\n";
    }
    // Caption and key are padded to 28 and 24 characters; the value is quoted so that blanks at
    // its ends stay visible.
    out << "  " << Padded(s.caption, 28) << Padded(s.key, 24) << "\"" << s.text(all) << "\"\n";
  }
}

}  // namespace

int RunShow(const Args& args) {
  bool json = false;
  std::vector<std::string> files;
  // Without -o the text goes to standard output.
  std::string output = "-";
  Args rest;
  // "--json" is taken out wherever it stands, and the remaining arguments are split into the data
  // file and -o.
  for (const std::string& a : args) {
    if (a == "--json")
      json = true;
    else
      rest.push_back(a);
  }
  if (std::string error = SplitFilesAndOutput(rest, files, output); !error.empty()) return UsageError("show", error);
  if (files.empty()) return UsageError("show", "no data file given");
  if (files.size() > 1) return UsageError("show", "more than one file");
  const std::string& path = files.front();
  Status loaded = LoadDataFile(path);
  if (!loaded) return Fail(loaded);
  // A data file keeps no password: opening one puts the file header's first
  // bytes (the model code) where the password lives, which is no password.
  std::fill(Db().All.Image.begin(), Db().All.Image.begin() + kRadioBase, std::uint8_t{0});
  // The whole text is built in memory and handed to WriteOutput in one piece at the end.
  std::ostringstream text;
  if (json)
    PrintJson(text);
  else
    PrintText(text, path);
  if (Status written = WriteOutput(output, text.str()); !written) return Fail(written);
  return kExitOk;
}

}  // namespace kx7q::cli
