#pragma once
// Channel lists in and out of the CSV files that radio users pass between
// programmers (the column set of csv/ChirpColumns.h).
//
// Writing gives one row per programmed channel. Reading puts each row into
// the channel its Location names, or, when the locations are not channels
// 1-16, into channels 1, 2, ... in file order; channels that no row names
// stay as they are. Every value goes through the channel grid's entry rules
// (band clamp, raster snap, tone normalisation), and everything that made a
// value differ from the file is noted. A file that cannot be read as a
// channel list is refused as a whole, naming the line and the column.

#include <string>
#include <string_view>
#include <vector>

#include "core/CodePlug.h"

namespace kx7q {

// The file text for the programmed channels of a code plug ("\r\n" line ends).
std::string ExportChannelsCsv(const TALL& all);

enum class CsvNoteKind {
  Imported,      // the row goes to this channel (to: its RX frequency)
  Clamped,       // a frequency outside the band was moved onto its edge
  Snapped,       // a frequency off the channel raster was moved down onto it
  ToneReplaced,  // the tone rules replaced a tone (a DCS code that is no octal code)
  Unsupported,   // a value the radio cannot hold was left out (AM, TSQL-R, a CTCSS tone not in its list, ...)
  NoTxTone,      // an encode tone for a channel without TX frequency was left out
  NoFrequency,   // a row without frequency was left out
  TooMany,       // a row beyond the radio's channels was left out
  Duplicate,     // a row naming a channel an earlier row already took was left out
  FileOrder,     // the locations were not usable: rows taken in file order from channel 1
};

struct CsvNote {
  CsvNoteKind kind;
  int line = 0;        // line of the file; 0 for the whole file
  int channel = 0;     // 0 when the row goes to no channel
  std::string column;  // the file's column ("Frequency", "Offset", "Tone", ...), or ""
  std::string from, to;
};

// Why a file was refused: a message key and where.
struct CsvRefusal {
  std::string key;     // "" when the file was accepted
  int line = 0;
  std::string column;  // column name, or its position when the header does not name it
  std::string value;   // the offending value, when there is one
};

struct ChannelImport {
  CsvRefusal refusal;
  ImageBytes image{};         // the whole new image: the code plug's with the rows' channels replaced
  std::vector<int> channels;  // the channels replaced, in ascending order
  std::vector<CsvNote> notes;  // in file order; the file-order note first
  bool ok() const { return refusal.key.empty(); }
};

// Reads a file's text against a code plug (its band, its channels). The code
// plug itself is not touched. Refusal keys: "CsvOpenQuote" (a quoted field
// not closed), "CsvNoFrequencyColumn", "CsvNotNumber" (a frequency, offset or
// tone), "CsvUnknownValue" (Duplex, Tone, CrossMode, DtcsPolarity),
// "CsvNoRows" (nothing to import).
ChannelImport ImportChannelsCsv(const TALL& target, std::string_view text);

}  // namespace kx7q
