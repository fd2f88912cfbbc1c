#pragma once
// The Ok and Cancel buttons of a dialog, right-aligned in a row of their own
// (btnOk "&Ok", the default button; btnCancel "&Cancel", which rejects).

class QHBoxLayout;
class QDialog;
class QPushButton;

namespace kx7q {

struct DialogButtons {
  QPushButton* ok;
  QPushButton* cancel;
  QHBoxLayout* row;  // to be added to the dialog's layout
};

DialogButtons MakeOkCancel(QDialog* dialog);

}  // namespace kx7q
