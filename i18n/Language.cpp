/*
 * Holds the message table: a fixed list of keys with English defaults, and a TLanguage map that
 * starts from those defaults and can be refilled from a language file's [Language] section. The
 * key list alone decides which keys exist. The constructor seeds the map from it, Load refills
 * exactly those keys, and Text and Set only touch keys already present. LoadMessageTexts resolves
 * the current language name to a file and loads it. An empty name or an unusable file therefore
 * leaves every text at its English default.
 */
#include "i18n/Language.h"

#include <cassert>

#include "i18n/IniFile.h"

namespace kx7q {

// This returns a function-local static, built once on the first call in a thread-safe way and kept
// for the program's life. The returned reference never dangles, and since every key and text is a
// string literal, MessageDefault's const char* pointers stay valid too.
const std::vector<MessageDefault>& MessageDefaults() {
  // Texts with %1, %2 and so on are templates that callers fill in; Load takes a file's text as it
  // stands, so a translation must keep the same placeholders. A default's own blanks, such as the
  // leading blank of " Information", survive because Read returns the default unchanged. A file
  // value with blanks at either end loses them unless it is written in quotes.
  static const std::vector<MessageDefault> defaults = {
      {"Confirmation", "Confirmation"},
      {"ExitProgram", "Do you wish to exit program?"},
      {"SaveProgram", "Do you wish to save the changes?"},
      {"Channel", "Channel"},
      {"Info", " Information"},
      {"OutRange", "Frequecy is Out of range."},
      {"Caution", "Caution"},
      {"ErrRange", "The frequecy number come amiss!"},
      {"ComError", "Please check all connections and communication port settings."},
      {"ModError", "Model Type Wrong."},
      {"ClearData", "Do you wish to Clear Data?"},
      {"ReadOk", "Reading Completed."},
      {"WriteOk", "Writing Completed."},
      {"PortError", "Cannot Open Communication Port."},
      // Read with the others, shown by no window.
      {"FChBigT", "Start Channel must less than End Channel!"},
      {"Close", "Closed"},
      {"Open", "Opened"},
      {"PwdError", "Pass Word Wrong."},
      {"Modforce", "Do you wish to Force write data?"},
      {"All", "All"},
      {"ModelType", "Model Type"},
      {"Frequency", "Frequency"},
      // Channel lists (CSV): the change report of an import and why a file is refused.
      {"CsvLine", "Line"},
      {"CsvLines", "Lines"},
      {"CsvColumn", "Column"},
      {"CsvSummary", "%1 rows read: %2 imported as they are, %3 imported with changes, %4 left out."},
      {"CsvOutOfBand", "%1 MHz is outside this radio's band %2, row left out"},
      {"CsvBadMode", "%1 is not a mode this radio can use (FM, NFM), row left out"},
      {"CsvReverseTone", "%1 (reverse tone squelch) is not something this radio can do, row left out"},
      {"CsvNotNumber", "\"%1\" is not a number, row left out"},
      {"CsvUnknownValue", "\"%1\" is not a value this column can hold, row left out"},
      {"CsvNoFrequency", "no frequency, row left out"},
      {"CsvDuplicate", "channel already taken by an earlier row, row left out"},
      {"CsvTooMany", "rows %1 left out: the radio has %2 channels"},
      {"CsvReceiveOnly", "TX %1 MHz is outside this radio's band %2: imported receive-only, without TX frequency"},
      {"CsvSnapped", "moved onto the channel raster (%1 -> %2)"},
      {"CsvToneReplaced", "tone replaced (%1 -> %2)"},
      {"CsvNoTxTone", "no TX frequency, so the encode tone %1 is not taken"},
      {"CsvAutoMode", "%1 taken as %2"},
      {"CsvPowerMapped", "%1 taken as the nearer power level, %2"},
      {"CsvIgnored", "%1 not understood, the switch stays as it was"},
      {"CsvFileOrder", "The locations are not channels 1-16: the rows are imported in file order from channel 1."},
      {"CsvNonStandardTone", "%1 is not one of the 50 standard CTCSS tones; other programs may refuse it"},
      {"CsvExported", "The channel list was written. Other programs may refuse these channels:"},
      {"CsvMoreLines", "... and %1 more"},
      {"CsvEmpty", "The file is empty."},
      {"CsvOpenQuote", "A quoted field is not closed."},
      {"CsvNoFrequencyColumn", "The file has no Frequency column."},
      {"CsvNoRows", "The file holds no row this radio can use."},
      {"CsvTooLarge", "The file is too large for a channel list."},
      // File errors: a data file or the settings file that cannot be used.
      {"FileError", "The file cannot be read or written."},
      {"FileTooShort", "The file is too short to be a data file."},
      {"BandDigits", "The band limits in the file are not valid."},
      // Settings that can be written nowhere are read and never written.
      {"SettingsNotKept", "Your settings (port, language, recent files) cannot be kept: this folder for them cannot be made or written:"},
      // A FM scan bound that would not leave a band the radio keeps.
      {"FmBounds", "The FM scan band must lie within 70.000 - 114.000 MHz, its upper bound above its lower bound."},
      // The two FM scan bounds, named apart where a difference names a field.
      {"FmScanLower", "FM Scan bound[MHz] (lower)"},
      {"FmScanUpper", "FM Scan bound[MHz] (upper)"},
      // Printing: the printer or the print-to-file target refused the report.
      {"PrintError", "The report could not be printed."},
      // Safe writes: the backup before, the check after, and what a stop leaves.
      {"PhaseRead", "Reading"},
      {"PhaseBackup", "Backing up"},
      {"PhaseWrite", "Writing"},
      {"PhaseVerify", "Verifying"},
      {"WriteVerified", "Writing Completed and verified."},
      {"ReadCancelled", "Reading was cancelled: nothing was saved."},
      {"CancelledUnchanged", "Cancelled before anything was written: the radio is unchanged."},
      {"WriteCancelled", "Writing was cancelled: the radio may be partly written."},
      {"WriteStopped", "Writing stopped before the end: the radio may be partly written."},
      {"VerifyCancelled", "Cancelled during the check: the write was not verified."},
      {"NotVerified", "The radio was written, but reading it back failed: the write was not verified."},
      {"VerifyError", "The radio does not hold what was written. These differ:"},
      {"BackupFailed", "The radio's memory could not be kept as a backup, so nothing was written."},
      {"BackupFile", "The radio's previous memory is kept in the backup"},
      {"TraceFile", "Trace of the line:"},
      {"TraceNotWritten", "The trace of the line could not be written:"},
      {"NoBackups", "There are no backups yet."},
      // Programming several radios: the prompts, the results of the table, numbering.
      {"FleetWaiting", "Connect the next radio and switch it on."},
      {"FleetProgramming", "Programming radio %1"},
      {"FleetTakeOff", "Take the radio off the cable."},
      {"FleetStopping", "Stopping after this radio."},
      {"FleetEnded", "Done: %1 of %2 radios programmed and verified."},
      {"FleetVerified", "programmed and verified"},
      {"FleetRefused", "refused: other band"},
      {"FleetFailed", "failed: %1"},
      {"FleetCancelled", "cancelled: %1"},
      {"FleetRetry", "Nothing was written: connect it again as the next radio to retry."},
      {"FleetRestore", "It may be partly written: restore its backup, then connect it again as the next radio."},
      {"FleetSetAside", "Set it aside for a code plug of its band."},
      {"FleetLogKept", "The log is kept in"},
      {"SerialNeedsDigits", "The first serial number must end in digits; they are counted up from radio to radio."},
      {"SerialTooLong", "The serial number does not fit the radio's 16 characters."},
      // The band check before a write: the radio's band (from its backup) against the code plug's.
      {"BandOtherVariant", "The radio is %1; the code plug is for %2. Nothing was written."},
      {"BandChangeQuestion", "The radio is %1; the code plug is for %2. Write it and change the radio's band?"},
      {"BandChangeRefused", "The radio is %1; the code plug is for %2. The band was not changed: nothing was written."},
      // The virtual radio: the mark of its port, a band it does not know.
      {"PortLost", "The connection to the radio was lost: the cable was pulled out or the adapter is gone."},
      {"HintPorts", "Choose the port with --port PORT; \"kx7q-cli ports\" lists the ports present."},
      {"NoPorts", "There is no serial port."},
      {"PortConfigured", "(the configured port)"},
      {"AdapterSerial", "serial %1"},
      {"VirtualPort", "(virtual radio)"},
      {"BandUnknown", "The band is not known."},
      {"FaultValue", "The value of the fault is not valid."},
      // Reason lines, shown under a failure message; %1, %2, ... are filled in.
      {"WhyNoSuchFile", "%1: there is no such file or folder."},
      {"WhyNoPermission", "%1: you are not allowed to use this file or folder."},
      {"WhyDiskFull", "%1: the disk is full."},
      {"WhyReadOnly", "%1: the disk can only be read."},
      {"WhyIsFolder", "%1: this is a folder."},
      {"WhyNotRegular", "%1: this is no regular file (a pipe or a device)."},
      {"WhyReadOnlyFile", "%1: the file is marked read-only, so it is not replaced."},
      {"WhyFolderNotWritable", "%1: its folder cannot be written, so the file cannot be replaced safely. Save it in another folder."},
      {"WhyNoReader", "%1: no program reads from this pipe."},
      {"WhySystem", "%1: %2"},
      {"WhyUnreadable", "%1: the file cannot be read."},
      {"WhyFileSize", "%1: %2 bytes; a data file has at least %3."},
      {"WhyCsvSize", "%1: a channel list has at most %2 bytes."},
      {"WhyBandDigits", "%1: the band limits read %2."},
      {"WhyNoAnswer", "The radio on %1 does not answer."},
      {"WhyNoKeyEcho", "The radio did not answer the key."},
      {"WhyOtherModel", "The radio reports the model %1."},
      {"WhyChallenge", "The radio's reply to the challenge is wrong."},
      {"WhyLineError", "The serial line reported an error."},
      {"WhyNoFlush", "The port cannot be emptied."},
      {"WhyNoSend", "The port does not take what is sent."},
      {"WhyNoDevice", "No serial device belongs to the port name \"%1\"."},
      {"WhyNoSuchDevice", "%1: the device is not there (is the cable plugged in?)."},
      {"WhyPortRefused", "%1: %2"},
      {"WhyNotInDialout", "%1: you are not in the group \"dialout\" (sudo usermod -aG dialout $USER, then log in again)."},
      {"WhyPortInUse", "%1: the port is in use by another program."},
      {"WhyNoAccess", "%1: you are not allowed to use this device (it belongs to the group \"%2\")."},
      {"WhyNotInList", "%1: the list holds %2."},
      // Edit / Undo and Redo, named after the step they take back or again.
      {"UndoStep", "&Undo %1"},
      {"RedoStep", "&Redo %1"},
      {"StepField", "%1"},
      {"StepChannelField", "%1, channel %2"},
      {"StepPasteChannel", "Paste Channel %1"},
      {"StepPasteChannels", "Paste %1 Channels"},
      {"StepDeleteChannel", "Delete Channel %1"},
      {"StepDeleteChannels", "Delete %1 Channels"},
      {"StepImport", "Import %1"},
      {"StrictRefused", "The entry rules would change this value, so it is refused (--strict)."},
      // The filters of the file dialogs.
      {"DataFileFilter", "Data File(*.dat)"},
      {"CsvFileFilter", "CSV File(*.csv)"},
      {"PdfFileFilter", "PDF (*.pdf)"},
      // The help window without a manual; the places looked in follow, one a line.
      {"NoManual", "The user manual was not found. The program looked for it in:"},
  };
  // The same vector is returned on every call, so iterating it in several places always sees the
  // same keys in the same order.
  return defaults;
}

// After construction every key resolves, so Text can be used before any language file has been
// loaded.
TLanguage::TLanguage() {
  // The map's std::less<> comparator lets later lookups take a string_view without building a
  // std::string. Here each const char* key is converted once into the stored string.
  for (const auto& d : MessageDefaults()) texts_.emplace(d.key, d.english);
}

// This is a logarithmic lookup in the ordered map; no text is copied, since a reference into the
// map is returned.
const std::string& TLanguage::Text(std::string_view key) const {
  const auto it = texts_.find(key);
  // In a debug build, an unknown key stops the program here. With NDEBUG the assert disappears and
  // the empty-string fallback below applies instead.
  assert(it != texts_.end() && "unknown message key");
  // A static empty string gives a reference that outlives the call. Returning a local or temporary
  // string would leave the caller with a dangling reference.
  static const std::string none;
  // A key missing from the map therefore reads as an empty text in release builds instead of
  // failing.
  return it != texts_.end() ? it->second : none;
}

// Set can only replace an existing text and never adds a key, so the map always holds exactly the
// keys of MessageDefaults.
void TLanguage::Set(std::string_view key, std::string text) {
  const auto it = texts_.find(key);
  assert(it != texts_.end() && "unknown message key");
  // In a release build an unknown key is silently ignored. A known key's new text is moved in, not
  // copied.
  if (it != texts_.end()) it->second = std::move(text);
}

// Load assigns every key, not only those the file contains. A key the file lacks reverts to its
// English default, even if Set or an earlier Load had changed it.
void TLanguage::Load(const IniFile& file) {
  for (const auto& d : MessageDefaults()) {
    // The section and key names match without regard to ASCII case, and the value is the file's
    // raw bytes, trimmed and unquoted as IniFile reads it. operator[] finds the key seeded by the
    // constructor, so nothing new is inserted.
    texts_[d.key] = file.Read("Language", d.key, d.english);
  }
}

// Returns the load's status alongside filling the texts, so a caller can report a file problem
// while the program carries on with usable texts.
Status LoadMessageTexts(TLanguage& language, const TALL& all) {
  IniFile file;
  // This starts as a default-constructed Status, which is what is returned when no file is tried.
  Status status;
  // An empty LanguageName, for example from an out-of-range language index in ReadSettings, skips
  // the file entirely.
  if (!all.LanguageName.empty()) status = file.Load(LanguageFilePath(all, all.LanguageName));
  // This runs even when loading failed, because IniFile::Load leaves an empty INI then. The texts
  // are reset to the English defaults rather than keeping those of a language loaded earlier.
  language.Load(file);
  return status;
}

}  // namespace kx7q
