/*
 * Shows the two safe-write settings of db_.All as check boxes and writes them back only on Ok, so
 * any other way out leaves the settings as they were. The band-check warning is visible exactly
 * while the backup box is unchecked.
 */
#include "link/qt/TfSafeWrite.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/qt/DialogButtons.h"
#include "widgets/qt/Localise.h"

namespace kx7q {

TfSafeWrite::TfSafeWrite(Maindb& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName("fSafeWrite");
  setWindowTitle("Safe Write");
  cbBackup = new QCheckBox("Keep the radio's memory as a backup before writing", this);
  cbBackup->setObjectName("cbBackup");
  cbVerify = new QCheckBox("Read the radio back after writing and compare", this);
  cbVerify->setObjectName("cbVerify");
  lbNoBandCheck = new QLabel(
      "Without the backup there is no band check: a code plug of another band, or for the other variant, is "
      "written as it is.",
      this);
  lbNoBandCheck->setObjectName("lbNoBandCheck");
  lbNoBandCheck->setWordWrap(true);
  const DialogButtons buttons = MakeOkCancel(this);
  btnOk = buttons.ok;
  btnCancel = buttons.cancel;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cbBackup);
  layout->addWidget(lbNoBandCheck);
  layout->addWidget(cbVerify);
  layout->addLayout(buttons.row);

  if (db_.All.LanguageIndex > 0) LocaliseWindow(this, db_.All, false);
  cbBackup->setChecked(db_.All.SafeBackup);
  cbVerify->setChecked(db_.All.SafeVerify);
  // The label matches the box from the start, then follows each toggle.
  lbNoBandCheck->setVisible(!cbBackup->isChecked());
  connect(cbBackup, &QCheckBox::toggled, this, [this](bool on) { lbNoBandCheck->setVisible(!on); });

  connect(btnOk, &QPushButton::clicked, this, [this] {
    // The only place the settings change, just before the dialog is accepted.
    db_.All.SafeBackup = cbBackup->isChecked();
    db_.All.SafeVerify = cbVerify->isChecked();
    accept();
  });
}

}  // namespace kx7q
