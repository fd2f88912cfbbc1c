#pragma once
// "Import Channels (CSV)" (fImportCsv): the change report of a channel list
// before it is applied, with Import and Cancel: the count of rows at the
// top, then one line for each row left out or changed.

#include <QDialog>

#include "program/Startup.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kx7q {

class TfImportCsv : public QDialog {
  Q_OBJECT
 public:
  // file: the list's path; summary: the count of rows imported and left
  // out; report: one line per change.
  TfImportCsv(Maindb& db, const QString& file, const QString& summary, const QStringList& report,
              QWidget* parent = nullptr);

  QLabel* lCount;
  QLabel* lReport;
  QLabel* lFile;
  QPlainTextEdit* mReport;
  QPushButton* btnImport;
  QPushButton* btnCancel;
};

}  // namespace kx7q
