#include "widgets/qt/EditWindow.h"

#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QAbstractButton>
#include <QLabel>
#include <QComboBox>
#include <QKeyEvent>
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
  WatchTextFields();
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

// Once a field's text was entered (Enter, Tab, the focus leaving), the code
// plug holds it: Ctrl+Z then goes to the history, not to the field's own
// undo. Connected after the window's own handlers, which still see the
// typing. Tab stores the text before the focus moves on, so a control the
// text enables (TX after RX on an empty channel) is the next stop.
void EditWindow::WatchTextFields() {
  if (watching_) return;
  watching_ = true;
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    if (field->isReadOnly() || qobject_cast<QAbstractSpinBox*>(field->parentWidget())) continue;
    connect(field, &QLineEdit::editingFinished, field, [field] { field->setModified(false); });
    // An editable drop-down gets the keys before its field does.
    if (auto* box = qobject_cast<QComboBox*>(field->parentWidget()); box != nullptr && box->lineEdit() == field)
      box->installEventFilter(this);
    else
      field->installEventFilter(this);
  }
}

bool EditWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* widget = qobject_cast<QWidget*>(watched);
    QLineEdit* field = qobject_cast<QLineEdit*>(watched);
    if (auto* box = qobject_cast<QComboBox*>(watched)) field = box->lineEdit();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && field != nullptr && field->isModified()) {
      emit field->editingFinished();
      field->setModified(false);
      // The handler may have moved the focus; Tab moves on from the field.
      if (widget->isEnabled() && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
    }
  }
  return QWidget::eventFilter(watched, event);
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
  // A field that stores on every key holds nothing the code plug lacks.
  if (auto* field = qobject_cast<QLineEdit*>(const_cast<QObject*>(control)); field != nullptr && typing)
    field->setModified(false);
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
