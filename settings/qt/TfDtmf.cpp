/*
 * Builds the DTMF window and moves its values between the image and the controls. The constructor
 * lays out three frames with FunctionWindowLayout, the last one hidden, and wires the controls:
 * the lists reach StoreChange through MakeList, the side tone reaches StoreChange directly, and
 * the three code fields reach CodeChange. Decode fills every control from the decoded settings and
 * codes. Store rebuilds only the settings, while the codes are written by CodeChange on each edit.
 * EnableCodeFields ties the Begin-of-Tx and End-of-Tx fields to the PTT ID selection.
 */
#include "settings/qt/TfDtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>

#include "settings/Dtmf.h"
#include "settings/qt/FieldRules.h"
#include "settings/qt/FunctionWindowLayout.h"

namespace kx7q {

namespace {

// The ASCII test comes first because the cast keeps only the low byte; without it a character such
// as U+0131 would be tested as '1'.
bool IsDtmfKey(QChar c) { return c.unicode() < 0x80 && IsDtmfCharacter(static_cast<char>(c.unicode())); }

QLineEdit* MakeCodeField(QWidget* parent, const char* name, const DtmfCodeArea& area) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  ApplyFieldRule(field, {area.maxLength, IsDtmfKey, true});
  // No cut, copy or paste menu: codes are typed key by key.
  field->setContextMenuPolicy(Qt::PreventContextMenu);
  return field;
}

}  // namespace

TfDtmf::TfDtmf(Maindb& db, MainOps& main, QWidget* parent)
    : EditWindow(db, main, parent), layout_(new FunctionWindowLayout(*this)) {
  setObjectName(QStringLiteral("fDtmf"));
  setWindowTitle(QStringLiteral("DTMF"));

  cxPttID = MakeList(*this, DtmfPttIdList());
  cxEnt = MakeCodeField(this, "cxEnt", kBeginOfTxCode);
  cxEnd = MakeCodeField(this, "cxEnd", kEndOfTxCode);
  cxSideTone = new QCheckBox(QStringLiteral("DTMF Side Tone"), this);
  cxSideTone->setObjectName(QStringLiteral("cxSideTone"));
  QFrame* ptt = layout_->BeginFrame("L5", "PTT ID");
  layout_->AddRow("L4", "PTT ID", cxPttID);
  layout_->AddRow("L6", "Begin of Tx", cxEnt);
  layout_->AddRow("L7", "End of Tx", cxEnd);
  // The side tone is put into the PTT frame's own layout rather than through AddRow, so it sits
  // after the rows, and SetRowVisible has no row for it.
  cxSideTone->setParent(ptt);
  ptt->layout()->addWidget(cxSideTone);

  cxStunType = MakeList(*this, StunTypeList());
  cxStunCode = MakeCodeField(this, "cxStunCode", kStunCode);
  layout_->BeginFrame("L8", "Stun");
  layout_->AddRow("L9", "Stun Type", cxStunType);
  layout_->AddRow("LA", "Stun Code", cxStunCode);

  // The encoder timing is not shown; its lists still carry the bytes.
  cxSpeed = MakeList(*this, DtmfSpeedList());
  cxFirstTime = MakeList(*this, FirstDigitTimeList());
  cxFirstDelay = MakeList(*this, FirstDigitDelayList());
  QFrame* encode = layout_->BeginFrame("L0", "Encode");
  layout_->AddRow("L1", "DTMF Speed[digit/s]", cxSpeed);
  layout_->AddRow("L2", "First Digit Time[ms]", cxFirstTime);
  layout_->AddRow("L3", "First Digit Delay[ms]", cxFirstDelay);
  // Hiding the frame does not stop its lists from being decoded and stored, so their bytes pass
  // through Store unchanged.
  encode->hide();

  layout_->AddCloseButton();

  // MakeList sends every list's changes to StoreChange; the PTT ID also
  // decides which code fields can be edited, while loading too.
  connect(cxPttID, &QComboBox::currentIndexChanged, this, &TfDtmf::EnableCodeFields);
  connect(cxSideTone, &QCheckBox::toggled, this, &EditWindow::StoreChange);
  for (QLineEdit* field : {cxEnt, cxEnd, cxStunCode})
    connect(field, &QLineEdit::textChanged, this, &TfDtmf::CodeChange);

  // Before the first decode the PTT ID list shows "BOT".
  cxPttID->setCurrentIndex(0);
  // setCurrentIndex emits no signal when the list already shows its first entry, so the code
  // fields are enabled here explicitly.
  EnableCodeFields();
}

void TfDtmf::Decode() {
  const DtmfSettings s = DecodeDtmfSettings(all());
  cxSpeed->setCurrentIndex(s.speed);
  cxFirstTime->setCurrentIndex(s.firstDigitTime);
  cxFirstDelay->setCurrentIndex(s.firstDigitDelay);
  cxSideTone->setChecked(s.sideTone);
  cxPttID->setCurrentIndex(s.pttId);
  // Called directly for the same reason as in the constructor: a PTT ID equal to the one shown
  // emits no currentIndexChanged.
  EnableCodeFields();
  cxStunType->setCurrentIndex(s.stunType);
  const DtmfCodes codes = DecodeDtmfCodes(all());
  cxEnt->setText(QString::fromLatin1(codes.beginOfTx));
  cxEnd->setText(QString::fromLatin1(codes.endOfTx));
  cxStunCode->setText(QString::fromLatin1(codes.stun));
}

void TfDtmf::Store() {
  // The bytes are decoded first so that a list showing no entry keeps its stored value. For
  // example, a stored speed outside the list leaves cxSpeed at index -1, and SelectedOr then
  // writes stored.speed back.
  const DtmfSettings stored = DecodeDtmfSettings(all());
  DtmfSettings s;
  s.speed = SelectedOr(cxSpeed, stored.speed);
  s.firstDigitTime = SelectedOr(cxFirstTime, stored.firstDigitTime);
  s.firstDigitDelay = SelectedOr(cxFirstDelay, stored.firstDigitDelay);
  s.pttId = SelectedOr(cxPttID, stored.pttId);
  s.stunType = SelectedOr(cxStunType, stored.stunType);
  // The check box always shows a state, so it is written as shown with no stored fallback.
  s.sideTone = cxSideTone->isChecked();
  EncodeDtmfSettings(all(), s);  // marks the code plug modified
}

void TfDtmf::CodeChange() {
  if (Loading()) return;
  // The step object lives until the method returns, so the encode below falls within it.
  auto step = RecordStep(sender(), true);
  // All three codes are written together, so an edit in one field also rewrites the other two from
  // what their fields show.
  EncodeDtmfCodes(all(), {cxEnt->text().toStdString(), cxEnd->text().toStdString(),
                          cxStunCode->text().toStdString()});  // marks the code plug modified
}

void TfDtmf::EnableCodeFields() {
  // The index is -1 when the list shows no entry, and that value is passed on as is.
  const int pttId = cxPttID->currentIndex();
  cxEnt->setEnabled(BeginOfTxEnabled(pttId));
  cxEnd->setEnabled(EndOfTxEnabled(pttId));
}

}  // namespace kx7q
