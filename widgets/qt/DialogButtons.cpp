/*
 * Builds the Ok and Cancel buttons, both parented to the dialog, in a row that opens with a
 * stretch. Only Cancel is connected, to reject, so the caller wires up Ok and adds the row to its
 * layout.
 */
#include "widgets/qt/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kx7q {

DialogButtons MakeOkCancel(QDialog* dialog) {
  auto* ok = new QPushButton("&Ok", dialog);
  ok->setObjectName("btnOk");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", dialog);
  cancel->setObjectName("btnCancel");
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return {ok, cancel, row};
}

}  // namespace kx7q
