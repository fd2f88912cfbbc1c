/*
 * Drives a FleetSession from a dialog. Start reads the serial-number and count choices into a
 * FleetSetup, makes a new session over the current port and starts its sequence; the sequence then
 * calls back through the FleetView methods here. State and Phase set the prompt and the bar's
 * caption, Progress moves the bar, RadioDone appends one coloured row per radio, and Ended unlocks
 * the choices and sums up. session_ outlives the run so Ended, Save Log and Fleet() can still read
 * its rows; only the next Start replaces it.
 */
#include "link/qt/TfFleet.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/AtomicFile.h"
#include "settings/RadioInformation.h"
#include "link/qt/VirtualRadioPort.h"
#include "widgets/qt/Localise.h"

namespace kx7q {
namespace {

// Row background for a verified radio; kFailed colours every other result.
const QColor kDone(0xC8, 0xF0, 0xC8);
const QColor kFailed(0xF8, 0xC8, 0xC0);

}  // namespace

// backups_ is made from the parent and the current port name before the body runs; Start later
// hands its Keep and Folder to each session.
TfFleet::TfFleet(Maindb& db, QWidget* parent)
    : QDialog(parent), db_(db), backups_(BackupsFor(IsPracticePort(parent, db.All.PortName))) {
  setObjectName("fFleet");
  setWindowTitle("Program Several Radios");
  // Sets the object name and, only for widget types that have setText and only when a text is
  // given, the caption. So the line edit keeps the "SN-0001" it was built with, and spin boxes,
  // bars and tables compile without any setText call.
  auto make = [this](auto* widget, const char* name, const QString& text = {}) {
    widget->setObjectName(name);
    if constexpr (requires { widget->setText(text); })
      if (!text.isEmpty()) widget->setText(text);
    return widget;
  };
  rbKeepSerial = make(new QRadioButton(this), "rbKeepSerial", "Each radio keeps its own serial number");
  rbNumberSerial = make(new QRadioButton(this), "rbNumberSerial", "Number the radios from:");
  eFirstSerial = make(new QLineEdit("SN-0001", this), "eFirstSerial");
  eFirstSerial->setMaxLength(kSerialNumberLength);
  rbPlugSerial = make(new QRadioButton(this), "rbPlugSerial", "Write the code plug's serial number");
  rbKeepSerial->setChecked(true);
  cbCount = make(new QCheckBox(this), "cbCount", "Stop after this many radios:");
  eCount = make(new QSpinBox(this), "eCount");
  eCount->setRange(1, 9999);
  eCount->setValue(10);
  lbPrompt = make(new QLabel(this), "lbPrompt");
  QFont bold = lbPrompt->font();
  bold.setBold(true);
  lbPrompt->setFont(bold);
  pBar = make(new QProgressBar(this), "pBar");
  gvRadios = make(new QTableWidget(0, 8, this), "gvRadios");
  gvRadios->setHorizontalHeaderLabels({"No.", "Serial Before", "Serial After", "Model and Band", "Result", "Seconds",
                                       "Backup", "What To Do"});
  gvRadios->verticalHeader()->hide();
  gvRadios->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gvRadios->setSelectionBehavior(QAbstractItemView::SelectRows);
  gvRadios->horizontalHeader()->setStretchLastSection(true);
  btnStart = make(new QPushButton(this), "btnStart", "&Start");
  btnStop = make(new QPushButton(this), "btnStop", "S&top");
  btnSaveLog = make(new QPushButton(this), "btnSaveLog", "Save &Log...");
  btnClose = make(new QPushButton(this), "btnClose", "&Close");
  btnStart->setDefault(true);

  auto* choices = new QGridLayout;
  choices->addWidget(rbKeepSerial, 0, 0, 1, 2);
  choices->addWidget(rbNumberSerial, 1, 0);
  choices->addWidget(eFirstSerial, 1, 1);
  choices->addWidget(rbPlugSerial, 2, 0, 1, 2);
  choices->addWidget(cbCount, 3, 0);
  choices->addWidget(eCount, 3, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnStart, btnStop, btnSaveLog}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(lbPrompt);
  layout->addWidget(pBar);
  layout->addWidget(gvRadios);
  layout->addLayout(buttons);
  resize(760, 480);

  if (db.All.LanguageIndex > 0) LocaliseWindow(this, db.All, false);
  connect(btnStart, &QPushButton::clicked, this, &TfFleet::Start);
  // Stop is asked first and the state read afterwards: only a sequence still Programming gets the
  // stopping prompt while it finishes the radio being written; otherwise the State callbacks set
  // the prompt.
  connect(btnStop, &QPushButton::clicked, this, [this] {
    if (session_) session_->Fleet().Stop();
    if (session_ && session_->Fleet().State() == FleetState::Programming) lbPrompt->setText(Text("FleetStopping"));
  });
  connect(btnSaveLog, &QPushButton::clicked, this, &TfFleet::SaveLog);
  // Close goes through the overridden done, so a running sequence is cancelled before the dialog
  // goes.
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  // textEdited fires only on typing, not on setText, so typing a first serial number selects
  // numbering by itself.
  connect(eFirstSerial, &QLineEdit::textEdited, this, [this] { rbNumberSerial->setChecked(true); });
  // No session yet: the choices and Start are enabled, Stop is not, and Save Log waits for the
  // first row.
  SetRunning(false);
  btnSaveLog->setEnabled(false);
}

// The session goes before the other members and the child widgets, while the dialog its callbacks
// and setup lambdas point at is still whole.
TfFleet::~TfFleet() { session_.reset(); }

QString TfFleet::Text(const char* key) const { return DecodeText(db_.Language.Text(key)); }

// The choices and Start are locked while a sequence runs, and Stop works only then; Close and Save
// Log are left as they are.
void TfFleet::SetRunning(bool running) {
  for (QWidget* w : std::initializer_list<QWidget*>{rbKeepSerial, rbNumberSerial, eFirstSerial, rbPlugSerial,
                                                     cbCount, eCount, btnStart})
    w->setEnabled(!running);
  btnStop->setEnabled(running);
}

void TfFleet::Start() {
  FleetSetup setup;
  // Numbering takes the typed first serial in upper case, so "sn-0001" is checked and used as
  // "SN-0001"; a problem is shown, the field focused and nothing started. With neither numbering
  // nor plug checked, setup.serial stays as FleetSetup makes it.
  if (rbNumberSerial->isChecked()) {
    setup.serial = {SerialChoice::Number, EncodeText(eFirstSerial->text().toUpper())};
    if (const std::string problem = SerialFirstProblem(setup.serial.first); !problem.empty()) {
      Inform(db_.Language, problem, this);
      eFirstSerial->setFocus();
      return;
    }
  } else if (rbPlugSerial->isChecked()) {
    setup.serial.choice = SerialChoice::Plug;
  }
  if (cbCount->isChecked()) setup.count = eCount->value();
  // Both callbacks capture this, so the session must not outlive the dialog; the destructor resets
  // it first.
  setup.keepBackup = [this](TALL& radio, std::string& path) { return backups_.Keep(radio, path); };
  setup.text = [this](std::string_view key) { return db_.Language.Text(key); };
  setup.logFolder = backups_.Folder();
  // The previous session is destroyed before the next is made, so only one exists at a time, and
  // the table is emptied with it.
  session_.reset();
  gvRadios->setRowCount(0);
  session_ = std::make_unique<FleetSession>(LinkContext{db_.All, db_.MacList, db_.FrqList}, *this,
                                            QString::fromStdString(db_.SettingsPath), std::move(setup));
  // Controls are locked before the sequence starts; should Start report Ended at once, Ended's
  // SetRunning(false) comes last and unlocks them again.
  SetRunning(true);
  session_->Fleet().Start(db_.All.PortName);
}

// Every way out: a radio being written is cancelled safely (its row says
// what it is left with) before the dialog goes.
void TfFleet::done(int result) {
  // Only an existing session is cancelled; QDialog::done then closes with the result.
  if (session_) session_->Fleet().Cancel();
  QDialog::done(result);
}

// Every state resets the bar to 0 with its text hidden until the next Phase gives it a caption;
// Idle and Ended leave the prompt as it is.
void TfFleet::State(FleetState state, int radio) {
  switch (state) {
    case FleetState::Waiting: lbPrompt->setText(Text("FleetWaiting")); break;
    case FleetState::Programming:
      // The radio number is filled into the FleetProgramming text, so the prompt names which radio
      // of the run is being written.
      lbPrompt->setText(DecodeText(FillArgs(db_.Language.Text("FleetProgramming"), {std::to_string(radio)})));
      break;
    case FleetState::TakingOff: lbPrompt->setText(Text("FleetTakeOff")); break;
    case FleetState::Idle:
    case FleetState::Ended: break;
  }
  pBar->setValue(0);
  pBar->setTextVisible(false);
}

// Index and count are not used. Backup and Write have their own captions and any other phase shows
// the verify caption; Qt replaces %p% with the percentage done.
void TfFleet::Phase(LinkPhase phase, int, int) {
  const char* key = phase == LinkPhase::Backup ? "PhaseBackup" : phase == LinkPhase::Write ? "PhaseWrite" : "PhaseVerify";
  pBar->setFormat(Text(key) + "  %p%");
  pBar->setTextVisible(true);
}

void TfFleet::Progress(int position, int maximum) {
  // The maximum is set first because QProgressBar ignores a value outside its current range: with
  // an old maximum of 100, position 150 of 300 would be dropped.
  pBar->setMaximum(maximum);
  pBar->setValue(position);
}

void TfFleet::RadioDone(const FleetRow& row) {
  QString result;
  switch (row.result) {
    case FleetResult::Verified: result = Text("FleetVerified"); break;
    case FleetResult::Refused: result = Text("FleetRefused"); break;
    // Failed and Cancelled fill the row's reason into their text; Verified and Refused have fixed
    // texts.
    case FleetResult::Failed: result = DecodeText(FillArgs(db_.Language.Text("FleetFailed"), {row.reason})); break;
    case FleetResult::Cancelled:
      result = DecodeText(FillArgs(db_.Language.Text("FleetCancelled"), {row.reason}));
      break;
  }
  // A null advice key leaves the What To Do cell empty.
  const char* advice = FleetAdviceKey(row.advice);
  // Cells follow the header order. Model and band are joined by a space and trimmed, so an empty
  // band gives just the model; seconds show one decimal, 12.34 as "12.3".
  const QStringList cells = {QString::number(row.radio),
                             QString::fromStdString(row.serialBefore),
                             QString::fromStdString(row.serialAfter),
                             QString::fromStdString(row.model + " " + row.band).trimmed(),
                             result,
                             QString::number(row.seconds, 'f', 1),
                             QString::fromStdString(row.backup),
                             advice ? Text(advice) : QString()};
  const int at = gvRadios->rowCount();
  gvRadios->insertRow(at);
  // Each cell gets the row's colour and its full text as tooltip, for columns too narrow to show
  // it.
  const QColor colour = row.result == FleetResult::Verified ? kDone : kFailed;
  for (int c = 0; c < cells.size(); ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    item->setBackground(colour);
    item->setToolTip(cells[c]);
    gvRadios->setItem(at, c, item);
  }
  // The new row is scrolled into view and the columns widened; Save Log becomes usable once a row
  // exists, and the desktop bell marks each finished radio.
  gvRadios->scrollToItem(gvRadios->item(at, 0));
  gvRadios->resizeColumnsToContents();
  btnSaveLog->setEnabled(true);
  QApplication::beep();
}

void TfFleet::Ended(const Status& why) {
  SetRunning(false);
  int verified = 0;
  // Each verified row adds 1 as a bool, so 3 verified out of 4 rows fills the summary with "3" and
  // "4".
  for (const FleetRow& row : session_->Fleet().Rows()) verified += row.result == FleetResult::Verified;
  lbPrompt->setText(DecodeText(FillArgs(db_.Language.Text("FleetEnded"),
                                        {std::to_string(verified), std::to_string(session_->Fleet().Rows().size())})));
  // A Status that tests false is a failure; the run's reason and the log file's status are
  // reported apart, so a failed log write shows even after a good run.
  if (!why) InformFailure(db_.Language, why, this);
  if (!session_->Fleet().LogStatus()) InformFailure(db_.Language, session_->Fleet().LogStatus(), this);
}

void TfFleet::SaveLog() {
  // With no session there are no rows to save.
  if (!session_) return;
  // The caption is the button text without its & and dots, so "Save &Log..." gives "Save Log"; an
  // empty path means the file dialog was cancelled.
  const QString path =
      QFileDialog::getSaveFileName(this, btnSaveLog->text().remove('&').remove("..."), QString(), "CSV (*.csv)");
  if (path.isEmpty()) return;
  // The CSV is the header plus one line per row of the session, handed whole to
  // WriteFileAtomically; a failure is shown in a message.
  std::string log = FleetLogHeader();
  for (const FleetRow& row : session_->Fleet().Rows()) log += FleetLogLine(row);
  if (const Status saved = WriteFileAtomically(path.toStdString(), log); !saved)
    InformFailure(db_.Language, saved, this);
}

}  // namespace kx7q
