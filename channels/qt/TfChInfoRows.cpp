// The channel grid's rows as a whole: delete, copy and paste.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTableWidget>

#include "channels/ChannelCopy.h"
#include "channels/qt/ChannelControls.h"
#include "channels/qt/TfChInfo.h"

namespace kx7q {

namespace {

// The clipboard carries the channels' raw records under this type and a tab-separated text next to
// it. Only this type is pasted back.
constexpr const char* kRecordsMime = "application/x-kx7q-channels";

// Shows "ErrRange" once for a whole paste, however many channels were clamped.
class OnceReporter : public BandClampReporter {
 public:
  // Clamping is only noted here. PasteRows shows the caution once after all records are written.
  void FrequencyClamped(double, double) override { clamped = true; }
  bool clamped = false;
};

}  // namespace


std::vector<int> TfChInfo::SelectedChannelRows() const {
  std::vector<int> rows;
  // A row counts as selected through its number cell. Rows are listed from top to bottom.
  for (int r = kFirstChannelRow; r < gvData->rowCount(); ++r)
    if (Cell(r, kNumberColumn)->isSelected()) rows.push_back(r);
  return rows;
}

void TfChInfo::DeleteSelectedRows() {
  bool any = false;
  for (int r : SelectedChannelRows()) {
    // Rows without back text in the number cell have no channel and are skipped. MarkModified runs
    // only when at least one row was deleted.
    if (BackText(r, kNumberColumn).isEmpty()) continue;
    DeleteChannelRow(r);
    any = true;
  }
  if (any) MarkModified();
}

void TfChInfo::CopyRows() {
  std::vector<int> rows = SelectedChannelRows();
  // With nothing selected, the current channel row is copied alone.
  if (rows.empty() && currentRow_ >= kFirstChannelRow) rows.push_back(currentRow_);
  if (rows.empty()) return;
  std::vector<int> channels;
  QStringList lines;
  for (int r : rows) {
    channels.push_back(r - 1);
    QStringList cells;
    // The text form has one line per row, cells from the number column to the last one joined by
    // tabs, and each line ends in '\n'.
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
  // Records are written from the topmost selected row, or else the current row. For example, a
  // paste starting at row 5 that writes three records refills rows 5 to 7.
  const int first = selected.empty() ? currentRow_ : selected.front();
  if (first < kFirstChannelRow) return;
  const QByteArray bytes = data->data(QString::fromLatin1(kRecordsMime));
  const std::vector<std::uint8_t> records(bytes.begin(), bytes.end());
  OnceReporter reporter;
  const int written = PasteChannelRecords(all(), first - 1, records, &reporter);
  if (written == 0) return;
  for (int r = first; r < first + written; ++r) FillRow(r);
  MarkModified();
  main().RefreshViews(2);
  if (reporter.clamped) ShowCaution(db(), "ErrRange", this);
}

}  // namespace kx7q
