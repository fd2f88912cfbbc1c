#include "csv/CsvReport.h"

namespace kx7q {

namespace {

const char* KeyOf(CsvNoteKind kind) {
  switch (kind) {
    case CsvNoteKind::Imported: return "";
    case CsvNoteKind::Clamped: return "CsvClamped";
    case CsvNoteKind::Snapped: return "CsvSnapped";
    case CsvNoteKind::ToneReplaced: return "CsvToneReplaced";
    case CsvNoteKind::Unsupported: return "CsvUnsupported";
    case CsvNoteKind::NoTxTone: return "CsvNoTxTone";
    case CsvNoteKind::NoFrequency: return "CsvNoFrequency";
    case CsvNoteKind::TooMany: return "CsvTooMany";
    case CsvNoteKind::Duplicate: return "CsvDuplicate";
    case CsvNoteKind::FileOrder: return "CsvFileOrder";
  }
  return "";
}

}  // namespace

std::string NoteText(const CsvNote& note, const MessageTextFn& text) {
  std::string out;
  auto part = [&out](const std::string& p) { out += (out.empty() ? "" : ", ") + p; };
  if (note.line > 0) part(text("CsvLine") + " " + std::to_string(note.line));
  if (note.channel > 0) part(text("Channel") + " " + std::to_string(note.channel));
  if (!note.column.empty()) part(note.column);
  if (note.kind == CsvNoteKind::Imported) return out + ": " + note.to;
  out += (out.empty() ? "" : ": ") + text(KeyOf(note.kind));
  if (!note.from.empty()) out += " (" + note.from + (note.to.empty() ? "" : " -> " + note.to) + ")";
  return out;
}

std::string RefusalText(const CsvRefusal& refusal, const MessageTextFn& text) {
  std::string out = text(refusal.key) + " (" + text("CsvLine") + " " + std::to_string(refusal.line);
  if (!refusal.column.empty()) out += ", " + text("CsvColumn") + " " + refusal.column;
  if (!refusal.value.empty()) out += ": \"" + refusal.value + "\"";
  return out + ")";
}

}  // namespace kx7q
