/*
 * Builds the confirmation dialog shown before a CSV channel import is applied: the caller passes
 * the summary line, the file path and the change report already formatted, and the dialog only
 * lays them out. Import accepts and Cancel rejects, so the dialog's result decides whether the
 * import goes ahead.
 */
#include "csv/qt/TfImportCsv.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/qt/Localise.h"

namespace kx7q {

TfImportCsv::TfImportCsv(Maindb& db, const QString& file, const QString& summary, const QStringList& report,
                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("fImportCsv"));
  setWindowTitle(QStringLiteral("Import Channels (CSV)"));

  lCount = new QLabel(summary, this);
  lCount->setObjectName(QStringLiteral("lCount"));
  // The count and the path can be selected with the mouse so that they can be copied, but not
  // edited.
  lCount->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lReport = new QLabel(QStringLiteral("Importing the channel list makes these changes:"), this);
  lReport->setObjectName(QStringLiteral("lReport"));
  lFile = new QLabel(file, this);
  lFile->setObjectName(QStringLiteral("lFile"));
  lFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  mReport = new QPlainTextEdit(report.join(QLatin1Char('\n')), this);
  mReport->setObjectName(QStringLiteral("mReport"));
  mReport->setReadOnly(true);
  mReport->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The minimum size is about 90 average characters wide and 16 lines high. With a 7-pixel average
  // width and 16-pixel lines, that is 630 by 256 pixels, so most report lines fit without a
  // horizontal scroll.
  mReport->setMinimumSize(mReport->fontMetrics().averageCharWidth() * 90, mReport->fontMetrics().height() * 16);
  btnImport = new QPushButton(QStringLiteral("&Import"), this);
  btnImport->setObjectName(QStringLiteral("btnImport"));
  // As the default button, Import is what Enter triggers.
  btnImport->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lCount);
  layout->addWidget(lReport);
  layout->addWidget(lFile);
  // Stretch factor 1 lets the report take all extra height when the dialog is resized; the labels
  // keep their natural size.
  layout->addWidget(mReport, 1);
  auto* buttons = new QHBoxLayout;
  // The stretch pushes both buttons to the right edge.
  buttons->addStretch(1);
  buttons->addWidget(btnImport);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(btnImport, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // This runs only when LanguageIndex is above 0. At 0 or below, the built-in texts set above stay
  // as written.
  if (db.All.LanguageIndex > 0) LocaliseWindow(this, db.All, true);
}

}  // namespace kx7q
