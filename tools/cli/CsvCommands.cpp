// kx7q-cli export-csv and import-csv: channel lists in the CSV column set that
// other programmers read and write.

#include <filesystem>
#include <iostream>

#include "program/Startup.h"
#include "core/DataFile.h"
#include "csv/ChannelCsv.h"
#include "csv/ChannelListFile.h"
#include "csv/CsvReport.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"

namespace kx7q::cli {

const char* const kExportCsvHelp =
    "Usage: kx7q-cli export-csv FILE.dat [-o FILE.csv]\n"
    "\n"
    "Writes the programmed channels of the data file as a channel list in the CSV\n"
    "columns other programmers read (Location, Name, Frequency, Duplex, Offset,\n"
    "Tone, ...), one row per channel. The switches CSV has no column for travel\n"
    "in Comment (\"compander=No scrambler=No busy_lock=No ptt_id=Off epilogue=ON\").\n"
    "  -o, --output FILE   the file to write (replaced safely); without it, or\n"
    "                      with \"-\", the list goes to standard output.\n";

const char* const kImportCsvHelp =
    "Usage: kx7q-cli import-csv FILE.csv FILE.dat [-o OUT.dat]\n"
    "\n"
    "Puts the rows of a channel list into the channels their Location names\n"
    "(1-16; other locations: in file order from channel 1). Channels no row names\n"
    "stay as they are. Every value goes through the rules of the channel grid:\n"
    "frequencies are clamped to the band and moved onto the channel raster,\n"
    "tones are normalised; what the radio cannot hold is left out. Each such\n"
    "change is reported on standard error.\n"
    "A file that cannot be read as a channel list (no Frequency column, a value\n"
    "that is no number or not known, an unclosed quote) changes nothing: the\n"
    "message names the line and the column, and the status is 1.\n"
    "  -o, --output FILE   write the result here instead of over FILE.dat\n"
    "                      (\"-\": to standard output).\n";

namespace {

std::string Utf8Text(std::string_view key) { return MessageText(key); }

}  // namespace

int RunExportCsv(const Args& args) {
  std::vector<std::string> files;
  std::string output;
  if (std::string error = SplitFilesAndOutput(args, files, output); !error.empty())
    return UsageError("export-csv", error);
  if (files.size() != 1) return UsageError("export-csv", "give one data file");
  std::error_code ignored;
  if (!output.empty() && std::filesystem::equivalent(files[0], output, ignored))
    return UsageError("export-csv", "the output file is the data file itself");

  if (Status loaded = LoadDataFile(files[0]); !loaded) return Fail(loaded);
  const Status written = output.empty() || IsStandardOutput(output) ? WriteOutput("-", ExportChannelsCsv(Db().All))
                                                                    : WriteChannelListFile(Db().All, output);
  if (!written) return Fail(written);
  return kExitOk;
}

int RunImportCsv(const Args& args) {
  std::vector<std::string> files;
  std::string output;
  if (std::string error = SplitFilesAndOutput(args, files, output); !error.empty())
    return UsageError("import-csv", error);
  if (files.size() != 2) return UsageError("import-csv", "give the CSV file and the data file");
  const std::string& csvPath = files[0];
  const std::string& datPath = files[1];
  if (output.empty()) output = datPath;

  if (Status loaded = LoadDataFile(datPath); !loaded) return Fail(loaded);
  std::string text;
  if (Status read = ReadChannelListFile(csvPath, text); !read) return Fail(read);

  const ChannelImport result = ImportChannelsCsv(Db().All, text);
  if (!result.ok()) {
    std::cerr << "kx7q-cli: " << csvPath << ": " << RefusalText(result.refusal, Utf8Text) << "\n";
    std::cerr << "kx7q-cli: nothing changed in " << output << "\n";
    return kExitFailure;
  }
  for (const CsvNote& note : result.notes) std::cerr << "kx7q-cli: " << NoteText(note, Utf8Text) << "\n";
  Db().All.Image = result.image;
  if (Status saved = SaveDataFile(output); !saved) return Fail(saved);
  return kExitOk;
}

}  // namespace kx7q::cli
