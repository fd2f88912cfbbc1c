#include "link/qt/LinkDialog.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/qt/VirtualRadioPort.h"
#include "widgets/qt/Localise.h"

namespace kx7q {

LinkDialog::LinkDialog(LinkDirection direction, Maindb& db, QWidget* parent)
    : QDialog(parent),
      db_(db),
      session_(direction, LinkContext{db.All, db.MacList, db.FrqList}, *this, QString::fromStdString(db.SettingsPath),
               Setup(direction), this) {
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  pBar = new QProgressBar(this);
  pBar->setObjectName("pBar");
  pBar->setRange(0, kProgressMaximum);
  pBar->setValue(0);
  pBar->setTextVisible(false);

  btnOk = new QPushButton(tr("&Ok"), this);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnCancel = new QPushButton(tr("&Cancel"), this);
  btnCancel->setObjectName("btnCancel");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pBar);
  layout->addLayout(buttons);
  setFixedSize(360, 90);

  connect(btnOk, &QPushButton::clicked, this, [this] { session_.Sequence().Ok(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

LinkDialog::~LinkDialog() { session_.Sequence().Close(); }

// The safeguards and the trace as Setup has them, for the session made next.
SequenceSetup LinkDialog::Setup(LinkDirection direction) {
  SequenceSetup setup;
  // The sequence composes its lines in UTF-8, as the message box reads them.
  setup.text = [this](std::string_view key) { return DecodeText(db_.Language.Text(key)).toStdString(); };
  setup.fields = LanguageFieldNames(db_.All, Utf8Text);
  if (direction == LinkDirection::Write) {
    setup.safe = {db_.All.SafeBackup, db_.All.SafeVerify};
    // Practice on Setup / Virtual Radio never costs the backup of a real radio.
    backups_ = std::make_unique<BackupFolder>(BackupsFor(IsPracticePort(parentWidget(), db_.All.PortName)));
    setup.keepBackup = [this](TALL& radio, std::string& path) { return backups_->Keep(radio, path); };
  }
  // A trace that cannot be made does not stop the transfer; its messages say
  // that the trace could not be written (a stream never opened takes nothing).
  if (db_.All.TraceLine) {
    std::string path;
    if (NewTracePath(DefaultTraceFolder(), path))
      traceFile_.open(path, std::ios::trunc);
    else
      path = DefaultTraceFolder();
    trace_ = std::make_unique<LinkTrace>(traceFile_);
    setup.trace = trace_.get();
    setup.tracePath = path;
  }
  return setup;
}

void LinkDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  if (db_.All.LanguageIndex > 0) LocaliseWindow(this, db_.All, false);
  session_.Sequence().Show(db_.All.PortName);
}

// Every way out (Cancel, the close box, Escape, the end of a transfer) comes
// here: the transfer is abandoned before the dialog goes.
void LinkDialog::done(int) {
  session_.Sequence().Cancel();  // a safe write says what the radio is left with
  const bool completed = session_.Sequence().Succeeded() || completed_;
  QDialog::done(completed ? QDialog::Accepted : QDialog::Rejected);
}

void LinkDialog::Progress(int position, int maximum) {
  pBar->setMaximum(maximum);
  pBar->setValue(position);
}

void LinkDialog::Message(const Status& message) {
  if (message.key == "WriteOk" || message.key == "WriteVerified") completed_ = true;
  InformFailure(db_.Language, message, this);
}

void LinkDialog::EnableOk(bool enabled) { btnOk->setEnabled(enabled); }

void LinkDialog::Finish() { done(QDialog::Rejected); }

void LinkDialog::Phase(LinkPhase phase, int, int count) {
  if (count < 2) return;  // a plain read or write shows a bare bar
  const char* key = phase == LinkPhase::Backup ? "PhaseBackup" : phase == LinkPhase::Write ? "PhaseWrite" : "PhaseVerify";
  pBar->setFormat(DecodeText(db_.Language.Text(key)) + "  %p%");
  pBar->setTextVisible(true);
}

// Another band of the same hardware: the user decides, No the default.
bool LinkDialog::AllowBandChange(const Status& question) { return AskAbout(db_.Language, question, this); }

}  // namespace kx7q
