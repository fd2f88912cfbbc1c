#pragma once
// What the read and write dialogs share: a progress bar, Ok and Cancel, and
// one transfer (port, timers, link sequence). The port opens when the
// dialog is first shown; Ok starts the transfer; Cancel or the close box
// abandons it at once and closes the port. A write keeps the radio's memory
// first and checks what it holds afterwards as Setup / Safe Write says; the
// progress bar then names the session ("Backing up", "Writing", "Verifying").
// With Setup / Trace on, every transfer writes a trace of the line.

#include <QDialog>
#include <fstream>
#include <memory>

#include "link/KeptFiles.h"
#include "program/Startup.h"
#include "link/qt/LinkSession.h"

class QProgressBar;
class QPushButton;

namespace kx7q {

class LinkDialog : public QDialog, public SequenceView {
  Q_OBJECT
 public:
  // exec() returns QDialog::Accepted when a transfer completed.
  LinkDialog(LinkDirection direction, Maindb& db, QWidget* parent);
  ~LinkDialog() override;

  bool Succeeded() const { return session_.Sequence().Succeeded(); }
  LinkSession& Session() { return session_; }

  QProgressBar* pBar;
  QPushButton* btnOk;
  QPushButton* btnCancel;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Progress(int position, int maximum) override;
  void Message(const Status& message) override;
  void EnableOk(bool enabled) override;
  void Finish() override;
  void Phase(LinkPhase phase, int index, int count) override;
  bool AllowBandChange(const Status& question) override;
  SequenceSetup Setup(LinkDirection direction);

  Maindb& db_;
  std::ofstream traceFile_;
  std::unique_ptr<LinkTrace> trace_;
  std::unique_ptr<BackupFolder> backups_;
  LinkSession session_;
  bool shown_ = false;
  bool completed_ = false;  // a write completed in this dialog
};

}  // namespace kx7q
