#include "compare/qt/TfCompare.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QVBoxLayout>

#include "channels/ChannelColumns.h"
#include "compare/CodePlugDiff.h"
#include "core/DataFile.h"
#include "i18n/IniFile.h"
#include "i18n/Language.h"
#include "widgets/qt/Localise.h"
#include "widgets/qt/FileChoice.h"

namespace kx7q {

namespace {

constexpr int kKeyColumn = 0, kFieldColumn = 1, kProgramColumn = 2, kFileColumn = 3;
constexpr QSize kWindowSize(620, 440);

// The texts of a difference in the current language: list entries and the
// grid's column titles as the language file names them.
class ShownTexts {
 public:
  ShownTexts(const Maindb& db) : db_(db), localised_(db.All.LanguageIndex > 0) {
    if (localised_) file_.Load(LanguageFilePath(db.All, db.All.LanguageName));
  }

  QString Field(const FieldDifference& d) const {
    if (d.channel == 0) return Decode(d.window) + QStringLiteral(": ") + Decode(d.caption);
    std::string title = d.caption;
    if (const ChannelColumn* c = FindChannelColumn(d.key.substr(d.key.find('.') + 1)))
      title = Read("fChInfo", "BColText." + std::to_string(c->column - 1), title);
    return Decode(db_.Language.Text("Channel")) + QStringLiteral(" %1: ").arg(d.channel) + Decode(title);
  }

  QString Value(const FieldDifference& d, const std::string& text) const {
    if (d.list == nullptr) return QString::fromStdString(text);
    const int index = d.list->IndexOf(text);
    if (index < 0 || d.list->translation == ItemTranslation::None ||
        (d.list->translation == ItemTranslation::FirstOnly && index > 0))
      return QString::fromStdString(text);
    return Decode(Read(d.list->window, d.list->control + "." + std::to_string(index), text));
  }

 private:
  std::string Read(const std::string& section, const std::string& key, const std::string& def) const {
    return localised_ ? file_.Read(section, key, def) : def;
  }
  static QString Decode(const std::string& text) { return DecodeText(text); }

  const Maindb& db_;
  bool localised_;
  IniFile file_;
};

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
  if (path_.isEmpty()) return;
  if (now.Image != shown_.Image || now.ModelName != shown_.ModelName || now.BandText != shown_.BandText) Decode();
}

void TfCompare::Decode() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub != nullptr && !sized_) {
    sub->resize(kWindowSize);  // room for a field's name and both values
    sized_ = true;
  }
  shown_ = all();
  lFile->setText(path_);
  const std::vector<FieldDifference> diffs = path_.isEmpty() ? std::vector<FieldDifference>{}
                                                             : DiffCodePlugs(all(), file_);
  lSame->setVisible(!path_.isEmpty() && diffs.empty());
  const ShownTexts texts(db());
  gvCompare->setRowCount(static_cast<int>(diffs.size()));
  for (int row = 0; row < static_cast<int>(diffs.size()); ++row) {
    const FieldDifference& d = diffs[static_cast<std::size_t>(row)];
    const QString cells[] = {QString::fromStdString(d.key), texts.Field(d), texts.Value(d, d.first),
                             texts.Value(d, d.second)};
    for (int column = 0; column < 4; ++column) gvCompare->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

void CompareWithFileCommand(CommandContext& context) {
  const QString path = ChooseFile(context.main, context.parent,
                                  {"odCompare", QFileDialog::AcceptOpen, "DataFileFilter", "dat"});
  if (path.isEmpty()) return;
  TALL plug = context.db.All;
  const Status read = ReadDataFile(plug, context.db.MacList, context.db.FrqList, path.toStdString());
  if (!read) {
    InformFailure(context.db.Language, read, context.parent);
    return;
  }
  if (auto* window = qobject_cast<TfCompare*>(context.windows.Show(kTagCompare, MakeWindow<TfCompare>)))
    window->SetFile(path, plug);
}

}  // namespace kx7q
