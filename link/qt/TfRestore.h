#pragma once
// Program / "Restore From Backup...": the radios' memories kept before each
// write, newest first, as a person reads them: model and band ("ROZ-KX-7Q(UHF)
// 400 - 520MHz"), serial number, date and time. Ok opens the
// chosen one as the code plug, ready to be written back.

#include <QDialog>
#include <string>
#include <vector>

#include "link/KeptFiles.h"
#include "program/Startup.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kx7q {

class TfRestore : public QDialog {
  Q_OBJECT
 public:
  TfRestore(Maindb& db, const std::string& folder, QWidget* parent = nullptr);

  // The backup chosen with Ok; empty otherwise.
  const std::string& Chosen() const { return chosen_; }

  QTableWidget* gvBackups;  // No., model and band, serial number, date
  QLabel* lbNone;           // shown instead when there is no backup
  QPushButton* btnOk;
  QPushButton* btnCancel;

 private:
  std::vector<BackupEntry> backups_;
  std::string chosen_;
};

}  // namespace kx7q
