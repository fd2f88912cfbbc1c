#include "widgets/qt/EditWindow.h"

#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QLineEdit>

#include "widgets/qt/Localise.h"

namespace kx7q {

EditWindow::EditWindow(Maindb& db, MainOps& main, QWidget* parent)
    : QWidget(parent), db_(db), main_(main) {}

void EditWindow::Refresh() {
  auto hold = HoldLoading();
  if (db_.All.LanguageIndex > 0) LocaliseWindow(this, db_.All, LocalisesItems());
  Decode();
}

void EditWindow::EndEditing() {
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    // A channel number typed into a spin box picks a channel; it is no data.
    if (!field->isModified() || field->isReadOnly() || qobject_cast<QAbstractSpinBox*>(field->parentWidget())) continue;
    emit field->editingFinished();
    field->setModified(false);
  }
}

// An MDI frame closing asks its window to close first.
void EditWindow::closeEvent(QCloseEvent* event) {
  EndEditing();
  QWidget::closeEvent(event);
}

void EditWindow::StoreChange() {
  if (loading_) return;
  Store();
}

}  // namespace kx7q
