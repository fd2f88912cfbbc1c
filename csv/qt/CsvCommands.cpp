#include "csv/qt/CsvCommands.h"

#include <QFileInfo>

#include "core/EditHistory.h"

#include "csv/ChannelCsv.h"
#include "csv/ChannelListFile.h"
#include "csv/CsvReport.h"
#include "csv/qt/TfImportCsv.h"
#include "widgets/qt/Localise.h"
#include "widgets/qt/FileChoice.h"

namespace kx7q {

namespace {

constexpr const char* kCsvFilter = "CsvFileFilter";

MessageTextFn TextsOf(const Maindb& db) {
  return [&db](std::string_view key) { return DecodeText(db.Language.Text(key)).toUtf8().toStdString(); };
}

// A refused list: its reason under the title "Caution".
void ShowRefusal(CommandContext& context, const CsvRefusal& refusal) {
  const std::string text = RefusalText(refusal, TextsOf(context.db));
  ShowMessage(context.db.Language.Text("Caution"), text, MessageKind::Information, context.parent);
}

}  // namespace

void ExportChannelsCsvCommand(CommandContext& context) {
  const QString path =
      ChooseFile(context.main, context.parent, {"sdExportCsv", QFileDialog::AcceptSave, kCsvFilter, "csv"});
  if (path.isEmpty()) return;
  const Status written = WriteChannelListFile(context.db.All, path.toStdString());
  if (!written) InformFailure(context.db.Language, written, context.parent);
}

void ImportChannelsCsvCommand(CommandContext& context) {
  const QString path =
      ChooseFile(context.main, context.parent, {"odImportCsv", QFileDialog::AcceptOpen, kCsvFilter, "csv"});
  if (path.isEmpty()) return;
  std::string text;
  if (const Status read = ReadChannelListFile(path.toStdString(), text); !read) {
    InformFailure(context.db.Language, read, context.parent);
    return;
  }
  const ChannelImport result = ImportChannelsCsv(context.db.All, text);
  if (!result.ok()) {
    ShowRefusal(context, result.refusal);
    return;
  }
  QStringList report;
  for (const CsvNote& note : result.notes)
    report << QString::fromStdString(NoteText(note, TextsOf(context.db)));
  TfImportCsv dialog(context.db, path, report, context.parent);
  if (context.main.RunDialog(dialog) == QDialog::Accepted) ApplyImportedImage(context, result.image, path);
}

void ApplyImportedImage(CommandContext& context, const ImageBytes& image, const QString& path) {
  const PlugState before = CaptureState(context.db.All);
  context.db.All.Image = image;
  context.db.All.Modified = true;
  // One step for the whole import, named after the file; recording it shows
  // the new image in every open window, once each.
  context.main.RecordReplacement(before, StepLabel{"StepImport", {{EncodeText(QFileInfo(path).fileName()), {}, {}}}});
}

}  // namespace kx7q
