/*
 * Lists the backups of a folder, one table row per entry in the order List returns them, and
 * records the path of the one chosen. With no backups the table is hidden, a message shown in its
 * place and Ok disabled; otherwise the first row is selected, so Ok alone picks it.
 */
#include "link/qt/TfRestore.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "link/BandCheck.h"
#include "widgets/qt/DialogButtons.h"
#include "widgets/qt/Localise.h"

namespace kx7q {

TfRestore::TfRestore(Maindb& db, const std::string& folder, QWidget* parent)
    : QDialog(parent), backups_(BackupFolder(folder).List()) {
  setObjectName("fRestore");
  setWindowTitle("Restore From Backup");
  // The row count comes from backups_, so row r always shows and chooses backups_[r].
  gvBackups = new QTableWidget(static_cast<int>(backups_.size()), 4, this);
  gvBackups->setObjectName("gvBackups");
  gvBackups->setHorizontalHeaderLabels({"No.", "Model and Band", "Serial Number", "Date"});
  gvBackups->verticalHeader()->hide();
  gvBackups->setSelectionBehavior(QAbstractItemView::SelectRows);
  gvBackups->setSelectionMode(QAbstractItemView::SingleSelection);
  gvBackups->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gvBackups->horizontalHeader()->setStretchLastSection(true);
  // A message text of the program's, not a caption of the window's own.
  lbNone = new QLabel(DecodeText(db.Language.Text("NoBackups")), this);
  const DialogButtons buttons = MakeOkCancel(this);
  btnOk = buttons.ok;
  btnCancel = buttons.cancel;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gvBackups);
  layout->addWidget(lbNone);
  layout->addLayout(buttons.row);
  resize(520, 360);

  if (db.All.LanguageIndex > 0) LocaliseWindow(this, db.All, false);
  for (int row = 0; row < gvBackups->rowCount(); ++row) {
    const BackupEntry& b = backups_[static_cast<std::size_t>(row)];
    // The No. column counts from 1: row 0 shows "1".
    const QStringList cells = {QString::number(row + 1),
                               QString::fromStdString(ModelAndBand(db.MacList, db.FrqList, b.model, b.bandCode)),
                               QString::fromStdString(b.serial), QString::fromStdString(b.when)};
    for (int c = 0; c < cells.size(); ++c) gvBackups->setItem(row, c, new QTableWidgetItem(cells[c]));
  }
  gvBackups->resizeColumnsToContents();
  gvBackups->setVisible(!backups_.empty());
  lbNone->setVisible(backups_.empty());
  btnOk->setEnabled(!backups_.empty());
  if (!backups_.empty()) gvBackups->selectRow(0);

  // Ok and a double-click both come here. currentRow is -1 when no row is current; that or any row
  // outside backups_ is ignored, leaving chosen_ empty and the dialog open.
  auto choose = [this] {
    const int row = gvBackups->currentRow();
    if (row < 0 || row >= static_cast<int>(backups_.size())) return;
    chosen_ = backups_[static_cast<std::size_t>(row)].path;
    accept();
  };
  connect(btnOk, &QPushButton::clicked, this, choose);
  connect(gvBackups, &QTableWidget::cellDoubleClicked, this, choose);
}

}  // namespace kx7q
