#pragma once
// "Import Channels (CSV)" (fImportCsv): the change report of a channel list
// before it is applied, with Import and Cancel.

#include <QDialog>

#include "program/Startup.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kx7q {

class TfImportCsv : public QDialog {
  Q_OBJECT
 public:
  // file: the list's path; report: one line per change.
  TfImportCsv(Maindb& db, const QString& file, const QStringList& report, QWidget* parent = nullptr);

  QLabel* lReport;
  QLabel* lFile;
  QPlainTextEdit* mReport;
  QPushButton* btnImport;
  QPushButton* btnCancel;
};

}  // namespace kx7q
