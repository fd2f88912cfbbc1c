#pragma once
// Setup / "Safe Write...": whether a write first keeps the radio's memory as
// a backup, and whether it reads the radio back and compares afterwards. Both
// are on by default and kept in SysInfo.Ini (Backup, Verify). The band check
// compares the radio's band in the backup, so without one there is none.

#include <QDialog>

#include "program/Startup.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kx7q {

class TfSafeWrite : public QDialog {
  Q_OBJECT
 public:
  explicit TfSafeWrite(Maindb& db, QWidget* parent = nullptr);

  QCheckBox* cbBackup;
  QCheckBox* cbVerify;
  QLabel* lbNoBandCheck;  // shown while the backup is off
  QPushButton* btnOk;
  QPushButton* btnCancel;

 private:
  Maindb& db_;
};

}  // namespace kx7q
