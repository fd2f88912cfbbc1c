/*
 * Turns import and export results into report lines. Each note gets a prefix made of whichever of
 * line, channel and column are set, followed by its message with the from and to values filled in.
 * The summary fills four counts, and a refusal gets its reason with the line or line range and the
 * column in brackets. All message texts come through the caller's lookup function, keyed by fixed
 * names.
 */
#include "csv/CsvReport.h"

#include "core/Status.h"

namespace kx7q {

namespace {

// Each note's message has %1 for its "from" value and %2 for its "to" value.
const char* KeyOf(CsvNoteKind kind) {
  switch (kind) {
    case CsvNoteKind::OutOfBand: return "CsvOutOfBand";
    case CsvNoteKind::BadMode: return "CsvBadMode";
    case CsvNoteKind::ReverseTone: return "CsvReverseTone";
    case CsvNoteKind::NotNumber: return "CsvNotNumber";
    case CsvNoteKind::UnknownValue: return "CsvUnknownValue";
    case CsvNoteKind::NoFrequency: return "CsvNoFrequency";
    case CsvNoteKind::Duplicate: return "CsvDuplicate";
    case CsvNoteKind::TooMany: return "CsvTooMany";
    case CsvNoteKind::ReceiveOnly: return "CsvReceiveOnly";
    case CsvNoteKind::Snapped: return "CsvSnapped";
    case CsvNoteKind::ToneReplaced: return "CsvToneReplaced";
    case CsvNoteKind::NoTxTone: return "CsvNoTxTone";
    case CsvNoteKind::AutoMode: return "CsvAutoMode";
    case CsvNoteKind::PowerMapped: return "CsvPowerMapped";
    case CsvNoteKind::Ignored: return "CsvIgnored";
    case CsvNoteKind::FileOrder: return "CsvFileOrder";
    case CsvNoteKind::NonStandardTone: return "CsvNonStandardTone";
  }
  // Reached only for a value outside the enumerators, and falls back to an existing key.
  return "CsvFileOrder";
}

}  // namespace

std::string NoteText(const CsvNote& note, const MessageTextFn& text) {
  std::string out;
  auto part = [&out](const std::string& p) { out += (out.empty() ? "" : ", ") + p; };
  if (note.line > 0) part(text("CsvLine") + " " + std::to_string(note.line));
  if (note.channel > 0) part(text("Channel") + " " + std::to_string(note.channel));
  if (!note.column.empty()) part(note.column);
  const std::string body = FillArgs(text(KeyOf(note.kind)), {note.from, note.to});
  // With no line, channel or column the message stands alone, without a leading colon.
  return out.empty() ? body : out + ": " + body;
}

std::string SummaryText(const ChannelImport& result, const MessageTextFn& text) {
  const int imported = static_cast<int>(result.channels.size());
  // Changed channels are counted apart from the unchanged ones: 16 imported with 2 changed gives
  // 14 and 2.
  return FillArgs(text("CsvSummary"), {std::to_string(result.rows), std::to_string(imported - result.changed),
                                       std::to_string(result.changed), std::to_string(result.leftOut())});
}

std::string RefusalText(const CsvRefusal& refusal, const MessageTextFn& text) {
  std::string out = text(refusal.key) + " (";
  // A range is shown only when the last line lies past the first; otherwise a single line is
  // shown.
  if (refusal.lastLine > refusal.line)
    out += text("CsvLines") + " " + std::to_string(refusal.line) + "-" + std::to_string(refusal.lastLine);
  else
    out += text("CsvLine") + " " + std::to_string(refusal.line);
  if (!refusal.column.empty()) out += ", " + text("CsvColumn") + " " + refusal.column;
  return out + ")";
}

}  // namespace kx7q
