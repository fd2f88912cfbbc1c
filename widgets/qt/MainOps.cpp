#include "widgets/qt/MainOps.h"

#include <QDialog>
#include <QDir>

namespace kx7q {

int MainOps::RunDialog(QDialog& dialog) { return dialog.exec(); }

QString MainOps::DialogFolder() const { return QDir::homePath(); }

}  // namespace kx7q
