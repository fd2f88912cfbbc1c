#include "widgets/qt/FieldHistoryKeys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>
#include <tuple>

#include "widgets/qt/MainOps.h"

namespace kx7q {
namespace {

enum class HistoryKey { None, Undo, Redo };

HistoryKey KeyOf(const QKeyEvent* key) {
  if (key->matches(QKeySequence::Undo)) return HistoryKey::Undo;
  if (key->matches(QKeySequence::Redo)) return HistoryKey::Redo;
  // Ctrl+Y and Ctrl+Shift+Z are Redo here on every desktop.
  const auto combination = key->keyCombination();
  if (combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
      combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
    return HistoryKey::Redo;
  return HistoryKey::None;
}

// Whether the field itself should take the key: it has typing of its own to
// take back (or to bring again).
bool FieldTakes(const QLineEdit* field, HistoryKey key) {
  if (!field->isModified() || field->isReadOnly()) return false;
  return key == HistoryKey::Undo ? field->isUndoAvailable() : field->isRedoAvailable();
}

// The field's own entry of Undo or Redo in its standard menu: named so by
// newer Qt; older Qt puts them first and second in an editable field's menu.
QAction* OwnEntry(const QMenu* menu, const char* name, int position) {
  const QList<QAction*> actions = menu->actions();
  for (QAction* action : actions)
    if (action->objectName() == QLatin1String(name)) return action;
  return position < actions.size() && !actions[position]->isSeparator() ? actions[position] : nullptr;
}

}  // namespace

QLineEdit* EditFieldOf(QWidget* widget) {
  if (auto* field = qobject_cast<QLineEdit*>(widget)) return field;
  if (auto* box = qobject_cast<QComboBox*>(widget)) return box->isEditable() ? box->lineEdit() : nullptr;
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
    return spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  return nullptr;
}

QMenu* FieldContextMenu(QLineEdit* field, const MainOps& main) {
  QMenu* menu = field->createStandardContextMenu();
  if (field->isReadOnly()) return menu;  // no Undo, no Redo
  const std::tuple<const char*, int, int> entries[] = {{"edit-undo", 0, kTagUndo}, {"edit-redo", 1, kTagRedo}};
  for (const auto& [name, position, tag] : entries) {
    QAction* own = OwnEntry(menu, name, position);
    QAction* program = main.MenuAction(tag);
    if (own == nullptr || program == nullptr) continue;
    if (FieldTakes(field, tag == kTagUndo ? HistoryKey::Undo : HistoryKey::Redo)) continue;
    menu->insertAction(own, program);
    menu->removeAction(own);
  }
  return menu;
}

FieldHistoryKeys::FieldHistoryKeys(QWidget* frame, const MainOps& main) : QObject(frame), frame_(frame), main_(main) {}

bool FieldHistoryKeys::InFrame(const QWidget* widget) const {
  return widget != nullptr && widget->window() == frame_;
}

bool FieldHistoryKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::ContextMenu) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!InFrame(widget)) return false;
  if (type == QEvent::ContextMenu) {
    // A spin box builds its own menu from its field's; both get this one.
    QLineEdit* field = EditFieldOf(widget);
    if (field == nullptr || field->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
    std::unique_ptr<QMenu> menu(FieldContextMenu(field, main_));
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  const HistoryKey key = KeyOf(static_cast<QKeyEvent*>(event));
  QLineEdit* field = EditFieldOf(widget);
  if (key == HistoryKey::None || field == nullptr || FieldTakes(field, key)) return false;
  // Override: leave the event ignored, so the key goes on to the command's
  // shortcut. A key press: the command had nothing to take; the field must
  // not take back what the code plug already holds either.
  return true;
}

}  // namespace kx7q
