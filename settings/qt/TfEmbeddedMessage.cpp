/*
 * Builds a dialog with two message lines and Ok and Cancel buttons. Nothing is read from or
 * written to the image: Ok only accepts the dialog and Cancel only rejects it.
 */
#include "settings/qt/TfEmbeddedMessage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/qt/Localise.h"
#include "settings/qt/FieldRules.h"

namespace kx7q {

namespace {

// The same limit sets the field length and the field's minimum width.
constexpr int kMessageLineLength = 32;

// Blanks, digits and the letters A-Z and a-z; no punctuation.
bool IsMessageKey(QChar c) {
  const char16_t u = c.unicode();
  // The tests run on the UTF-16 unit, so accented letters and every other non-ASCII character are
  // refused.
  return u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

QLineEdit* MakeLine(QWidget* parent, const char* name) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(QString::fromLatin1(name));
  ApplyFieldRule(line, {kMessageLineLength, IsMessageKey});
  // Leaves four average character widths beyond the limit, 36 in all, for a full line of 32.
  line->setMinimumWidth(line->fontMetrics().averageCharWidth() * (kMessageLineLength + 4));
  return line;
}

}  // namespace

TfEmbeddedMessage::TfEmbeddedMessage(Maindb& db, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fEmbeddedMessage"));
  setWindowTitle(QStringLiteral("Embedded Message"));

  edEMA = MakeLine(this, "edEMA");
  edEMB = MakeLine(this, "edEMB");
  btnOk = new QPushButton(QStringLiteral("&Ok"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  auto* layout = new QVBoxLayout(this);
  // The dialog takes the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(edEMA);
  layout->addWidget(edEMB);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // With language index 0 no localising is done, and the captions set above stay as they are.
  if (db.All.LanguageIndex > 0) LocaliseWindow(this, db.All, true);
}

}  // namespace kx7q
