/*
 * Runs the window's CSV commands. Export asks for a path, writes the channel list and shows any
 * export notes. Import asks for a path, reads and parses the file, then shows either a refusal or
 * a dialog with the summary and the notes, and applies the imported image only when that dialog is
 * accepted. Applying replaces the whole image in one undo step and refreshes every open edit
 * window. Message texts come from the current language, decoded to UTF-8 for the report code.
 */
#include "csv/qt/CsvCommands.h"

#include <QFileInfo>

#include "core/EditHistory.h"

#include "csv/ChannelCsv.h"
#include "csv/ChannelListFile.h"
#include "csv/CsvReport.h"
#include "csv/qt/TfImportCsv.h"
#include "core/Status.h"
#include "widgets/qt/Localise.h"
#include "widgets/qt/FileChoice.h"

namespace kx7q {

namespace {

constexpr const char* kCsvFilter = "CSV File(*.csv)";

MessageTextFn TextsOf(const Maindb& db) {
  // The lambda keeps a reference to db, so the returned function must not outlive it.
  return [&db](std::string_view key) { return DecodeText(db.Language.Text(key)).toUtf8().toStdString(); };
}

// A report of many lines in a message box: the first ones and how many more.
QString CappedLines(const std::vector<CsvNote>& notes, const MessageTextFn& text) {
  // With 20 notes, 12 lines are shown and one more line reports the remaining 8.
  constexpr std::size_t kShown = 12;
  QStringList lines;
  for (std::size_t i = 0; i < notes.size() && i < kShown; ++i)
    lines << QString::fromStdString(NoteText(notes[i], text));
  if (notes.size() > kShown)
    lines << QString::fromStdString(FillArgs(text("CsvMoreLines"), {std::to_string(notes.size() - kShown)}));
  return lines.join(QLatin1Char('\n'));
}

// A refused list: its reason under the title "Caution", and why no row was usable.
void ShowRefusal(CommandContext& context, const ChannelImport& result) {
  const MessageTextFn text = TextsOf(context.db);
  QString message = QString::fromStdString(RefusalText(result.refusal, text));
  if (!result.notes.empty()) message += QLatin1Char('\n') + CappedLines(result.notes, text);
  ShowMessage(context.db.Language.Text("Caution"), EncodeText(message), MessageKind::Information,
              context.parent);
}

}  // namespace

void ExportChannelsCsvCommand(CommandContext& context) {
  const QString path =
      ChooseFile(context.main, context.parent, {"sdExportCsv", QFileDialog::AcceptSave, kCsvFilter, "csv"});
  if (path.isEmpty()) return;
  const Status written = WriteChannelListFile(context.db.All, path.toStdString());
  if (!written) {
    InformFailure(context.db.Language, written, context.parent);
    return;
  }
  const std::vector<CsvNote> notes = ExportNotes(context.db.All);
  // A clean export shows nothing, and any notes are shown only after the file has been written.
  if (notes.empty()) return;
  const MessageTextFn text = TextsOf(context.db);
  const QString message = QString::fromStdString(text("CsvExported")) + QLatin1Char('\n') + CappedLines(notes, text);
  ShowMessage(context.db.Language.Text("Caution"), EncodeText(message), MessageKind::Information,
              context.parent);
}

void ImportChannelsCsvCommand(CommandContext& context) {
  const QString path =
      ChooseFile(context.main, context.parent, {"odImportCsv", QFileDialog::AcceptOpen, kCsvFilter, "csv"});
  if (path.isEmpty()) return;
  std::string fileText;
  if (const Status read = ReadChannelListFile(path.toStdString(), fileText); !read) {
    InformFailure(context.db.Language, read, context.parent);
    return;
  }
  const ChannelImport result = ImportChannelsCsv(context.db.All, fileText);
  if (!result.ok()) {
    ShowRefusal(context, result);
    return;
  }
  const MessageTextFn text = TextsOf(context.db);
  QStringList report;
  // Unlike the message boxes, the import dialog gets every note rather than a capped list.
  for (const CsvNote& note : result.notes) report << QString::fromStdString(NoteText(note, text));
  TfImportCsv dialog(context.db, path, QString::fromStdString(SummaryText(result, text)), report, context.parent);
  if (context.main.RunDialog(dialog) == QDialog::Accepted) ApplyImportedImage(context, result.image, path);
}

void ApplyImportedImage(CommandContext& context, const ImageBytes& image, const QString& path) {
  // The state is captured before the image is replaced so that the recorded step can restore it.
  const PlugState before = CaptureState(context.db.All);
  context.db.All.Image = image;
  // Marking the plug modified and refreshing the open windows keep them in step with the new image
  // before the step is recorded.
  context.db.All.Modified = true;
  for (EditWindow* window : context.windows.Open()) window->Refresh();
  // One step for the whole import, named after the file.
  context.main.RecordReplacement(before, StepLabel{"StepImport", {{EncodeText(QFileInfo(path).fileName()), {}, {}}}});
}

}  // namespace kx7q
