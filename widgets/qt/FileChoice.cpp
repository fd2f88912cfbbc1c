#include "widgets/qt/FileChoice.h"

#include "widgets/qt/MainOps.h"

namespace kx7q {

QString ChooseFile(MainOps& main, QWidget* parent, const FileChoice& choice) {
  // Like the data file dialogs: where the user works, not where the program started.
  QFileDialog dialog(parent, QString(), main.DialogFolder(), QString::fromLatin1(choice.filter));
  dialog.setObjectName(QString::fromLatin1(choice.objectName));
  dialog.setAcceptMode(choice.mode);
  dialog.setFileMode(choice.mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromLatin1(choice.suffix));
  if (main.RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace kx7q
