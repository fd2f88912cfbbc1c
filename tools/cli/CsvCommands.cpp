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
    "Tone, ...), one row per channel; power in watts (High 5.0W, Low 1.0W). The\n"
    "switches CSV has no column for travel in Comment\n"
    "(\"compander=No scrambler=No busy_lock=No ptt_id=Off epilogue=ON\"). A channel\n"
    "whose CTCSS tone is not one of the 50 standard tones is named on standard\n"
    "error: other programs may refuse it.\n"
    "  -o, --output FILE   the file to write (replaced safely); without it, or\n"
    "                      with \"-\", the list goes to standard output.\n";

const char* const kImportCsvHelp =
    "Usage: kx7q-cli import-csv FILE.csv FILE.dat [-o OUT.dat] [--strict]\n"
    "\n"
    "Puts the rows of a channel list (comma, semicolon or tab separated) into the\n"
    "channels their Location names (1-16; other locations: in file order from\n"
    "channel 1). Channels no row names stay as they are. A row becomes the channel\n"
    "it describes or is left out: a receive frequency outside the radio's band, a\n"
    "mode other than FM, NFM or Auto, or a value that is no number or not known\n"
    "costs that row only. A TX frequency outside the band makes the channel\n"
    "receive-only; frequencies are moved onto the channel raster, tones go\n"
    "through the rules of the channel grid, watts become the nearer power level.\n"
    "Each row left out or changed is one line on standard error, then the count.\n"
    "A file that is empty, too large, has no Frequency column, an unclosed quote\n"
    "or no usable row changes nothing: the message names the line or the size\n"
    "limit, and the status is 1.\n"
    "  -o, --output FILE   write the result here instead of over FILE.dat\n"
    "                      (\"-\": to standard output).\n"
    "  --strict            change nothing and exit with 1 when any row would be\n"
    "                      left out or changed.\n";

namespace {

// Passed as the text callback that NoteText, RefusalText and SummaryText take.
std::string Utf8Text(std::string_view key) { return MessageText(key); }

void PrintNotes(const std::vector<CsvNote>& notes, const char* prefix) {
  for (const CsvNote& note : notes) std::cerr << "kx7q-cli: " << prefix << NoteText(note, Utf8Text) << "\n";
}

}  // namespace

int RunExportCsv(const Args& args) {
  std::vector<std::string> files;
  std::string output;
  if (std::string error = SplitFilesAndOutput(args, files, output); !error.empty())
    return UsageError("export-csv", error);
  // Exactly one data file; the output goes only through -o.
  if (files.size() != 1) return UsageError("export-csv", "give one data file");
  std::error_code ignored;
  // equivalent fails, and so reports false, when the output does not exist yet, so a new file
  // passes. Otherwise this keeps the export from replacing the data file it reads.
  if (!output.empty() && std::filesystem::equivalent(files[0], output, ignored))
    return UsageError("export-csv", "the output file is the data file itself");

  if (Status loaded = LoadDataFile(files[0]); !loaded) return Fail(loaded);
  // No -o, or "-", sends the CSV text to standard output. A path goes to WriteChannelListFile.
  const Status written = output.empty() || IsStandardOutput(output) ? WriteOutput("-", ExportChannelsCsv(Db().All))
                                                                    : WriteChannelListFile(Db().All, output);
  if (!written) return Fail(written);
  // Warnings about the channels come only after a successful write and do not change the exit
  // status.
  PrintNotes(ExportNotes(Db().All), "warning: ");
  return kExitOk;
}

int RunImportCsv(const Args& given) {
  // A copy, because TakeSwitch removes --strict from wherever it stands. This happens before the
  // split so it is not an unknown option.
  Args args = given;
  const bool strict = TakeSwitch(args, "--strict");
  std::vector<std::string> files;
  std::string output;
  if (std::string error = SplitFilesAndOutput(args, files, output); !error.empty())
    return UsageError("import-csv", error);
  if (files.size() != 2) return UsageError("import-csv", "give the CSV file and the data file");
  const std::string& csvPath = files[0];
  const std::string& datPath = files[1];
  // Without -o the result replaces the data file read.
  if (output.empty()) output = datPath;

  // The data file is loaded before the CSV is read, so either failing stops the command before any
  // import.
  if (Status loaded = LoadDataFile(datPath); !loaded) return Fail(loaded);
  std::string text;
  if (Status read = ReadChannelListFile(csvPath, text); !read) return Fail(read);

  const ChannelImport result = ImportChannelsCsv(Db().All, text);
  PrintNotes(result.notes, "");
  // A refused file saves nothing; the notes for single rows were already printed above.
  if (!result.ok()) {
    std::cerr << "kx7q-cli: " << csvPath << ": " << RefusalText(result.refusal, Utf8Text) << "\n";
    std::cerr << "kx7q-cli: nothing changed in " << output << "\n";
    return kExitFailure;
  }
  // The summary line appears whenever a row was left out or changed, in strict mode as well.
  if (!result.exact()) std::cerr << "kx7q-cli: " << csvPath << ": " << SummaryText(result, Utf8Text) << "\n";
  if (strict && !result.exact()) {
    std::cerr << "kx7q-cli: --strict: nothing changed in " << output << "\n";
    return kExitFailure;
  }
  // The imported image replaces the code plug only after every check passed, then the whole file
  // is saved.
  Db().All.Image = result.image;
  if (Status saved = SaveDataFile(output); !saved) return Fail(saved);
  return kExitOk;
}

}  // namespace kx7q::cli
