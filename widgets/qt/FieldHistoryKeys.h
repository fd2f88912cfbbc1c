#pragma once
// Undo and Redo from inside a text field. A line edit (also the edit field
// of a drop-down, a spin box or a grid's cell editor) keeps an undo list of
// its own and takes Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z for it, so the keys
// would never reach Edit / Undo while the cursor is in a field. Watching the
// whole application, this hands the keys to the program's history as soon as
// the field holds what the code plug holds; while the field still holds
// uncommitted typing, the first Ctrl+Z takes that typing back in the field,
// as anyone expects. The field's context menu offers the same: the field's
// own Undo and Redo while typing is pending, the program's otherwise.

#include <QObject>

class QLineEdit;
class QMenu;
class QWidget;

namespace kx7q {

class MainOps;

// The line edit that edits for the focus widget: the widget itself, the edit
// field of an editable drop-down or of a spin box; nullptr for other widgets.
QLineEdit* EditFieldOf(QWidget* widget);

// The field's context menu, its Undo and Redo being the program's when the
// field has no pending typing. The caller owns the menu.
QMenu* FieldContextMenu(QLineEdit* field, const MainOps& main);

class FieldHistoryKeys : public QObject {
  Q_OBJECT
 public:
  // Watches every widget inside `frame` (the main window, with its child
  // windows); installed on the application.
  FieldHistoryKeys(QWidget* frame, const MainOps& main);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InFrame(const QWidget* widget) const;

  QWidget* frame_;
  const MainOps& main_;
};

}  // namespace kx7q
