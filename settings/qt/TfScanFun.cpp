/*
 * Builds the scan window: a visible frame with two lists and a hidden frame with the FM lower and
 * upper bound fields. The lists reach StoreChange through MakeList, and Store writes both back,
 * keeping a stored value whose list shows no entry. The bounds bypass Store: when editing of a
 * bound field finishes, StoreBound parses the text, lets the matching store function accept or
 * refuse it, and shows the resulting bound. Decode fills all four controls from the image.
 */
#include "settings/qt/TfScanFun.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/Numbers.h"
#include "settings/ScanInformation.h"
#include "settings/qt/FunctionWindowLayout.h"
#include "widgets/qt/Localise.h"

namespace kx7q {

TfScanFun::TfScanFun(Maindb& db, MainOps& main, QWidget* parent)
    : EditWindow(db, main, parent), layout_(new FunctionWindowLayout(*this)) {
  setObjectName(QStringLiteral("fScanFun"));
  setWindowTitle(QStringLiteral("Scan Information"));

  cxScanSpeed = MakeList(*this, ScanSpeedList());
  cxScanDely = MakeList(*this, DropoutDelayList());
  layout_->BeginFrame("L0", "Scan Information");
  layout_->AddRow("L1", "Scan Speed[ms]", cxScanSpeed);
  layout_->AddRow("L2", "Dropout Delay Time[s]", cxScanDely);

  cxFM_Min = MakeBoundField("cxFM_Min");
  cxFM_Max = MakeBoundField("cxFM_Max");
  // With a validator set, editingFinished is emitted only when the text is acceptable to it.
  connect(cxFM_Min, &QLineEdit::editingFinished, this, &TfScanFun::cxFM_MinExit);
  connect(cxFM_Max, &QLineEdit::editingFinished, this, &TfScanFun::cxFM_MaxExit);
  fmGroup_ = layout_->BeginFrame("L5", "FM Scan Information");
  layout_->AddRow("L6", "FM Scan bound[MHz]", {cxFM_Min, cxFM_Max});
  fmGroup_->hide();

  layout_->AddCloseButton();
}

QLineEdit* TfScanFun::MakeBoundField(const char* name) {
  auto* field = new QLineEdit(this);
  field->setObjectName(QString::fromLatin1(name));
  // A number of MHz, "." as the decimal point whatever the locale.
  field->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,3})?")), field));
  return field;
}

void TfScanFun::Decode() {
  const ScanInformation s = DecodeScanInformation(all());
  cxScanSpeed->setCurrentIndex(s.scanSpeed);
  cxScanDely->setCurrentIndex(s.dropoutDelay);
  cxFM_Min->setText(QString::fromStdString(FormatFmBound(FmLowerBound(all()))));
  cxFM_Max->setText(QString::fromStdString(FormatFmBound(FmUpperBound(all()))));
}

void TfScanFun::Store() {
  const ScanInformation stored = DecodeScanInformation(all());
  ScanInformation s;
  // The same fallback as in the other windows: a list at index -1 keeps the decoded byte.
  s.scanSpeed = SelectedOr(cxScanSpeed, stored.scanSpeed);
  s.dropoutDelay = SelectedOr(cxScanDely, stored.dropoutDelay);
  EncodeScanInformation(all(), s);  // sets Modified
}

std::optional<double> TfScanFun::Entered(QLineEdit* field, double stored) {
  const std::optional<double> mhz = ParseDecimal(field->text().toStdString());
  // Text that passes the validator but gives ParseDecimal no number is replaced by the stored
  // bound.
  if (!mhz) field->setText(QString::fromStdString(FormatFmBound(stored)));
  return mhz;
}

// The bounds are checked against each other through the image, which always
// holds what the fields show. A bound that would not make a band the radio
// keeps is refused and the stored one shown again.
void TfScanFun::StoreBound(QLineEdit* field, double (*stored)(const TALL&),
                           std::optional<double> (*store)(TALL&, double)) {
  // Text set while loading is not stored back.
  if (Loading()) return;
  auto step = RecordStep(field);
  const std::optional<double> mhz = Entered(field, stored(all()));
  if (!mhz) return;
  const std::optional<double> kept = store(all(), *mhz);
  // The field always ends showing what the image holds: the kept value, which the store function
  // returns and which can differ from the typed one, or the unchanged stored bound.
  field->setText(QString::fromStdString(FormatFmBound(kept ? *kept : stored(all()))));
  // The message appears only when the store function refuses the bound.
  if (!kept) Inform(db().Language, kFmBoundsMessage, this);
}

// Each slot pairs its field with its own read and store functions, so the two bounds share
// StoreBound.
void TfScanFun::cxFM_MinExit() { StoreBound(cxFM_Min, FmLowerBound, StoreFmLowerBound); }
void TfScanFun::cxFM_MaxExit() { StoreBound(cxFM_Max, FmUpperBound, StoreFmUpperBound); }

}  // namespace kx7q
