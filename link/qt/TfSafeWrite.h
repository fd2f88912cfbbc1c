#pragma once
// Setup / "Safe Write...": whether a write first keeps the radio's memory as
// a backup, and whether it reads the radio back and compares afterwards. Both
// are on by default and kept in SysInfo.Ini (Backup, Verify).

#include <QDialog>

#include "program/Startup.h"

class QCheckBox;
class QPushButton;

namespace kx7q {

class TfSafeWrite : public QDialog {
  Q_OBJECT
 public:
  explicit TfSafeWrite(Maindb& db, QWidget* parent = nullptr);

  QCheckBox* cbBackup;
  QCheckBox* cbVerify;
  QPushButton* btnOk;
  QPushButton* btnCancel;

 private:
  Maindb& db_;
};

}  // namespace kx7q
