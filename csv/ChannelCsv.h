#pragma once
// Channel lists in and out of the CSV files that radio users pass between
// programmers (the column set of csv/ChirpColumns.h).
//
// Writing gives one row per programmed channel. Reading puts each row into
// the channel its Location names, or, when the locations are not channels
// 1-16, into channels 1, 2, ... in file order; channels that no row names
// stay as they are. A row becomes the channel it describes or stays out:
// a receive frequency outside the band, a mode the radio cannot use or a
// value that cannot be read costs that row and nothing else. What the entry
// rules change on the way in (raster, tone rules, watts to a power level,
// a TX frequency outside the band) is noted; a row taken exactly is not.

#include <string>
#include <string_view>
#include <vector>

#include "core/CodePlug.h"

namespace kx7q {

// The file text for the programmed channels of a code plug ("\r\n" line ends).
std::string ExportChannelsCsv(const TALL& all);

enum class CsvNoteKind {
  // The row is left out: nothing of it is imported.
  OutOfBand,     // RX outside the band (from: RX, to: the band)
  BadMode,       // a mode the radio cannot use (from: the mode)
  ReverseTone,   // TSQL-R or DTCS-R (from: the Tone value)
  NotNumber,     // a frequency, offset or tone that is no number (from: the value)
  UnknownValue,  // a Duplex, Tone, CrossMode, DtcsPolarity, Power or Skip value (from: the value)
  NoFrequency,   // an empty Frequency cell
  Duplicate,     // a row naming a channel an earlier row already took
  TooMany,       // rows beyond the radio's channels (from: "18-9731", to: the channel count), one note
  // The row is imported with a change.
  ReceiveOnly,   // TX outside the band: no TX frequency (from: TX, to: the band)
  Snapped,       // a frequency off the channel raster moved down onto it (from, to)
  ToneReplaced,  // the tone rules replaced a tone (from, to)
  NoTxTone,      // an encode tone for a channel without TX frequency (from: the tone)
  AutoMode,      // Auto taken as FM
  PowerMapped,   // watts taken as the nearer power level (from: "0.5W", to: "Low")
  Ignored,       // a switch in Comment the radio's lists do not have (from: the word)
  // About the whole file.
  FileOrder,     // the locations were not usable: rows taken in file order from channel 1
  // Export only.
  NonStandardTone,  // a CTCSS tone other programs may refuse (from: the tone)
};

struct CsvNote {
  CsvNoteKind kind;
  int line = 0;        // line of the file; 0 for the whole file or an export note
  int channel = 0;     // 0 when the row goes to no channel
  std::string column;  // the file's column ("Frequency", "Offset", "Tone", ...), or ""
  std::string from, to;
};

// Why a file was refused as a whole: a message key and where.
struct CsvRefusal {
  std::string key;     // "" when the file was accepted
  int line = 0;
  int lastLine = 0;    // the last line of a range (no usable row), else 0
  std::string column;  // column name, or its position when the header does not name it
};

struct ChannelImport {
  CsvRefusal refusal;
  ImageBytes image{};          // the whole new image: the code plug's with the rows' channels replaced
  std::vector<int> channels;   // the channels replaced, in ascending order
  std::vector<CsvNote> notes;  // in file order; the file-order note first
  int rows = 0;                // data rows read (blank lines not counted)
  int changed = 0;             // channels imported with a change
  bool ok() const { return refusal.key.empty(); }
  int leftOut() const { return rows - static_cast<int>(channels.size()); }
  // Every row imported exactly as the file gives it.
  bool exact() const { return leftOut() == 0 && changed == 0; }
};

// Reads a file's text against a code plug (its band, its channels). The code
// plug itself is not touched. Refusal keys: "CsvEmpty", "CsvOpenQuote" (a
// quoted field not closed), "CsvNoFrequencyColumn", "CsvNoRows" (no row the
// radio can use; the notes say why).
ChannelImport ImportChannelsCsv(const TALL& target, std::string_view text);

// The channels of an export that other programs may refuse: a CTCSS tone
// that is not one of the 50 standard tones.
std::vector<CsvNote> ExportNotes(const TALL& all);

}  // namespace kx7q
