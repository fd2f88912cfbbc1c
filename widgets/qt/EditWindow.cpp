#include "widgets/qt/EditWindow.h"

#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "widgets/qt/Localise.h"

namespace kx7q {

// Texts put into the fields by a decode are the image's, not typing: a field
// cleared or filled here must not be stored again before the next command.
LoadingScope::~LoadingScope() {
  flag_ = old_;
  if (old_ || settled_ == nullptr) return;
  for (QLineEdit* field : settled_->findChildren<QLineEdit*>()) field->setModified(false);
}

StepScope::StepScope(Maindb& db, StepLabel label, int channel, bool typing)
    : db_(db), label_(std::move(label)), channel_(channel), typing_(typing) {
  db_.History.Begin(db_.All);
}

StepScope::~StepScope() { db_.History.End(db_.All, label_, channel_, typing_); }

void StepScope::Name(StepLabel label, int channel) {
  label_ = std::move(label);
  channel_ = channel;
}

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

void EditWindow::Reload() {
  auto hold = HoldLoading();
  Decode();
}

void EditWindow::StoreChange() {
  if (loading_) return;
  // A text field stores on every key; a list or a switch once per choice.
  auto step = RecordStep(sender(), qobject_cast<const QLineEdit*>(sender()) != nullptr);
  Store();
}

StepScope EditWindow::RecordStep(const QObject* control, bool typing) {
  return StepScope(db_, StepLabelOf(control), StepChannelOf(control), typing);
}

StepLabel EditWindow::StepLabelOf(const QObject* control) const {
  const QString section = objectName();
  auto caption = [&section](const QWidget* named, const QString& text) {
    return StepLabel{"StepField", {{EncodeText(text), EncodeText(section), EncodeText(named->objectName()) + ".Caption"}}};
  };
  // The label of the control's row, or the label naming the control.
  if (control != nullptr)
    if (const auto* row = qobject_cast<const QLabel*>(control->property(kRowLabelProperty).value<QObject*>()))
      return caption(row, row->text());
  for (const QLabel* label : findChildren<QLabel*>())
    if (label->buddy() != nullptr && label->buddy() == control) return caption(label, label->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && !button->text().isEmpty())
    return caption(button, button->text());
  return {"StepField", {{control != nullptr ? EncodeText(control->objectName()) : std::string(), {}, {}}}};
}

}  // namespace kx7q
