// The channel grid's rows as a whole: delete, copy and paste, their keys and
// the rows' context menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>

#include "channels/ChannelCopy.h"
#include "channels/ChannelSteps.h"
#include "channels/qt/ChannelControls.h"
#include "channels/qt/TfChInfo.h"

namespace kx7q {

namespace {

constexpr const char* kRecordsMime = "application/x-kx7q-channels";

// Shows "ErrRange" once for a whole paste, however many channels were clamped.
class OnceReporter : public BandClampReporter {
 public:
  void FrequencyClamped(double, double) override { clamped = true; }
  bool clamped = false;
};

}  // namespace

// The keys collide with nothing in the command table (Ctrl+V there is Print
// Preview) and act only while the grid itself has the focus, so a frequency
// being typed keeps the usual text keys.
void TfChInfo::BuildRowCommands() {
  struct Command {
    const char* name;
    const char* caption;
    QList<QKeySequence> keys;
    void (TfChInfo::*run)();
  };
  const Command commands[] = {
      {"nCopyChannels", "Copy Channels", {QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_C)},
       &TfChInfo::CopyRows},
      {"nPasteChannels", "Paste Channels", {QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, &TfChInfo::PasteRows},
      {"nDeleteChannels", "Delete Channels", {QKeySequence(Qt::Key_Delete)}, &TfChInfo::DeleteSelectedRows},
  };
  for (const Command& c : commands) {
    auto* action = new QAction(QString::fromLatin1(c.caption), this);
    action->setObjectName(QString::fromLatin1(c.name));
    action->setShortcuts(c.keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    gvData->addAction(action);
    const auto run = c.run;
    connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
    rowCommands_ << action;
  }
  gvData->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(gvData, &QWidget::customContextMenuRequested, this, &TfChInfo::ShowRowMenu);
}

void TfChInfo::ShowRowMenu(const QPoint& at) {
  EndEditing();
  // A click outside the selected rows picks the row under the mouse.
  const int row = gvData->rowAt(at.y());
  if (row >= kFirstChannelRow && !Cell(row, kNumberColumn)->isSelected()) {
    gvData->selectionModel()->select(gvData->model()->index(row, kNumberColumn),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    currentRow_ = row;
  }
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addActions(rowCommands_);
  menu->addSeparator();
  for (int tag : {kTagUndo, kTagRedo})
    if (QAction* entry = main().MenuAction(tag)) menu->addAction(entry);
  menu->popup(gvData->viewport()->mapToGlobal(at));
}

std::vector<int> TfChInfo::SelectedChannelRows() const {
  std::vector<int> rows;
  for (int r = kFirstChannelRow; r < gvData->rowCount(); ++r)
    if (Cell(r, kNumberColumn)->isSelected()) rows.push_back(r);
  return rows;
}

void TfChInfo::DeleteSelectedRows() {
  std::vector<int> channels;
  for (int r : SelectedChannelRows())
    if (!BackText(r, kNumberColumn).isEmpty()) channels.push_back(r - 1);
  if (channels.empty()) return;
  // One step for the whole set, so no question is needed before it.
  auto step = RecordStep(DeleteChannelsStep(channels), channels.front());
  for (int n : channels) DeleteChannelRow(n + 1);
  MarkModified();
}

void TfChInfo::CopyRows() {
  std::vector<int> rows = SelectedChannelRows();
  if (rows.empty() && currentRow_ >= kFirstChannelRow) rows.push_back(currentRow_);
  if (rows.empty()) return;
  std::vector<int> channels;
  QStringList lines;
  for (int r : rows) {
    channels.push_back(r - 1);
    QStringList cells;
    for (int c = kNumberColumn; c <= kLastColumn; ++c) cells << ForeText(r, c);
    lines << cells.join(u'\t');
  }
  const std::vector<std::uint8_t> records = CopyChannelRecords(all(), channels);
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kRecordsMime),
                QByteArray(reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size())));
  data->setText(lines.join(u'\n') + u'\n');
  QApplication::clipboard()->setMimeData(data);
}

void TfChInfo::PasteRows() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasFormat(QString::fromLatin1(kRecordsMime))) return;
  const std::vector<int> selected = SelectedChannelRows();
  const int first = selected.empty() ? currentRow_ : selected.front();
  if (first < kFirstChannelRow) return;
  const QByteArray bytes = data->data(QString::fromLatin1(kRecordsMime));
  const std::vector<std::uint8_t> records(bytes.begin(), bytes.end());
  OnceReporter reporter;
  {
    auto step = RecordStep(PasteChannelsStep(first - 1, 0), first - 1);
    const int written = PasteChannelRecords(all(), first - 1, records, &reporter);
    if (written == 0) return;
    step.Name(PasteChannelsStep(first - 1, written), first - 1);
    for (int r = first; r < first + written; ++r) FillRow(r);
    MarkModified();
    main().RefreshViews(2);
  }
  if (reporter.clamped) ShowCaution(db(), "ErrRange", this);
}

}  // namespace kx7q
