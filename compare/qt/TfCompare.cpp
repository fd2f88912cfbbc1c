/*
 * Shows, in a four-column table, every field where the program's code plug differs from a chosen
 * data file. CompareWithFileCommand asks for a file, reads it into a copy of the current plug and
 * hands it over through SetFile, which stores path and plug and calls Decode. Decode recomputes
 * the differences, fills the rows with names in the current language and records the program's
 * plug in shown_. RefreshIfChanged, run on code plug changes and reloads, redoes this only when
 * image, model or band differ from shown_. Until a file is set the table stays empty.
 */
#include "compare/qt/TfCompare.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QVBoxLayout>

#include "compare/CodePlugDiff.h"
#include "compare/FieldNames.h"
#include "core/DataFile.h"
#include "widgets/qt/Localise.h"
#include "widgets/qt/FileChoice.h"

namespace kx7q {

namespace {

constexpr int kKeyColumn = 0, kFieldColumn = 1, kProgramColumn = 2, kFileColumn = 3;
constexpr QSize kWindowSize(620, 440);

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TfCompare::TfCompare(Maindb& db, MainOps& main, QWidget* parent) : EditWindow(db, main, parent) {
  setObjectName(QStringLiteral("fCompare"));
  setWindowTitle(QStringLiteral("Compare With File"));
  lFile = new QLabel(this);
  lFile->setObjectName(QStringLiteral("lFile"));
  lFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lSame = new QLabel(QStringLiteral("The code plug in the program and the file are the same."), this);
  lSame->setObjectName(QStringLiteral("lSame"));
  gvCompare = new QTableWidget(0, 4, this);
  gvCompare->setObjectName(QStringLiteral("gvCompare"));
  gvCompare->setHorizontalHeaderLabels(
      {QStringLiteral("Key"), QStringLiteral("Field"), QStringLiteral("In the program"), QStringLiteral("In the file")});
  gvCompare->setColumnHidden(kKeyColumn, true);
  gvCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gvCompare->setSelectionBehavior(QAbstractItemView::SelectRows);
  gvCompare->verticalHeader()->hide();
  gvCompare->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  gvCompare->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  gvCompare->horizontalHeader()->setStretchLastSection(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lFile);
  layout->addWidget(lSame);
  layout->addWidget(gvCompare, 1);
}

void TfCompare::SetFile(const QString& path, const TALL& plug) {
  path_ = path;
  file_ = plug;
  Decode();
}

void TfCompare::RefreshIfChanged() {
  const TALL& now = all();
  // Without a file there is nothing to compare, so nothing is redrawn.
  if (path_.isEmpty()) return;
  // Only these three fields are compared with shown_; a change to any other field of the plug does
  // not redraw.
  if (now.Image != shown_.Image || now.ModelName != shown_.ModelName || now.BandText != shown_.BandText) Decode();
}

void TfCompare::Decode() {
  // The MDI frame is resized only on the first Decode, so a size the user sets later is kept.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub != nullptr && !sized_) {
    sub->resize(kWindowSize);  // room for a field's name and both values
    sized_ = true;
  }
  shown_ = all();
  lFile->setText(path_);
  // With no file, diffs is empty and lSame is hidden, leaving an empty table.
  const std::vector<FieldDifference> diffs = path_.isEmpty() ? std::vector<FieldDifference>{}
                                                             : DiffCodePlugs(all(), file_);
  lSame->setVisible(!path_.isEmpty() && diffs.empty());
  // The language file is loaded anew on each Decode.
  const FieldNames names = LanguageFieldNames(all(), Utf8Text);
  // setRowCount drops rows past the new count, and setItem replaces the items of the rows that
  // stay.
  gvCompare->setRowCount(static_cast<int>(diffs.size()));
  for (int row = 0; row < static_cast<int>(diffs.size()); ++row) {
    const FieldDifference& d = diffs[static_cast<std::size_t>(row)];
    const QString cells[] = {QString::fromStdString(d.key), Utf8(names.Label(d)), Utf8(names.Value(d, d.first)),
                             Utf8(names.Value(d, d.second))};
    for (int column = 0; column < 4; ++column) gvCompare->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

void CompareWithFileCommand(CommandContext& context) {
  const QString path = ChooseFile(context.main, context.parent,
                                  {"odCompare", QFileDialog::AcceptOpen, "DataFileFilter", "dat"});
  if (path.isEmpty()) return;
  // The file is read into a copy of the program's plug, so fields and image bytes the file does
  // not supply keep the program's values, and a failed read leaves the program untouched.
  TALL plug = context.db.All;
  const Status read = ReadDataFile(plug, context.db.MacList, context.db.FrqList, path.toStdString());
  if (!read) {
    InformFailure(context.db.Language, read, context.parent);
    return;
  }
  // A window of another type under kTagCompare casts to nullptr, and the file is then not shown.
  if (auto* window = qobject_cast<TfCompare*>(context.windows.Show(kTagCompare, MakeWindow<TfCompare>)))
    window->SetFile(path, plug);
}

}  // namespace kx7q
