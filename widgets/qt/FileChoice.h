#pragma once
// A file chosen in a modal file dialog that runs through MainOps::RunDialog,
// so that tests answer it like any other dialog of a command.

#include <QFileDialog>
#include <QString>

namespace kx7q {

class MainOps;

struct FileChoice {
  const char* objectName;     // "odImportCsv": also how tests recognise the dialog
  QFileDialog::AcceptMode mode;
  const char* filter;         // "CSV File(*.csv)"
  const char* suffix;         // added to a name typed without one
};

// The chosen path, or "" when the user cancelled. The dialog starts in the
// main window's DialogFolder (the current file's folder, else the last one).
QString ChooseFile(MainOps& main, QWidget* parent, const FileChoice& choice);

}  // namespace kx7q
