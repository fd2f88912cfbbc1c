#pragma once
// Program / "Program Several Radios...": the code plug of the program into
// radio after radio on the port in use. The dealer chooses how each radio's
// serial number is set and, optionally, how many radios; Start waits for the
// first one. Each radio becomes a row of the table (green when programmed and
// verified, red otherwise, with what to do), the desktop bell rings for each;
// Stop ends after the radio being written. Save Log... saves the rows as CSV;
// the same log is kept beside the backups as the radios are done.

#include <QDialog>
#include <memory>

#include "link/KeptFiles.h"
#include "link/qt/FleetSession.h"
#include "program/Startup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace kx7q {

class TfFleet : public QDialog, public FleetView {
  Q_OBJECT
 public:
  TfFleet(Maindb& db, QWidget* parent = nullptr);
  ~TfFleet() override;

  const FleetSequence* Fleet() const { return session_ ? &session_->Fleet() : nullptr; }
  void done(int result) override;

  QRadioButton* rbKeepSerial;
  QRadioButton* rbNumberSerial;
  QLineEdit* eFirstSerial;
  QRadioButton* rbPlugSerial;
  QCheckBox* cbCount;
  QSpinBox* eCount;
  QLabel* lbPrompt;
  QProgressBar* pBar;
  QTableWidget* gvRadios;  // No., serial before, after, model and band, result, seconds, backup, what to do
  QPushButton* btnStart;
  QPushButton* btnStop;
  QPushButton* btnSaveLog;
  QPushButton* btnClose;

 private:
  void Start();
  void SaveLog();
  void State(FleetState state, int radio) override;
  void Phase(LinkPhase phase, int index, int count) override;
  void Progress(int position, int maximum) override;
  void RadioDone(const FleetRow& row) override;
  void Ended(const Status& why) override;
  void SetRunning(bool running);
  QString Text(const char* key) const;

  Maindb& db_;
  BackupFolder backups_;
  std::unique_ptr<FleetSession> session_;
};

}  // namespace kx7q
