/*
 * Collects what a virtual radio should be: model and band, a new code plug or one loaded from a
 * data file, the offered faults with their values, how many radios and whether to pace at 9600
 * baud. Choice and ShowChoice turn the controls into a VirtualRadioChoice and back. btnOkClick
 * checks the faults into a RadioFaults and builds one memory or several, which Radios then hands
 * out as a VirtualFleet.
 */
#include "link/qt/TfVirtualRadio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "widgets/qt/FileChoice.h"
#include "widgets/qt/Localise.h"
#include "widgets/qt/ModelBandBoxes.h"
#include "link/RadioFaultTable.h"
#include "link/VirtualRadioSetup.h"

namespace kx7q {
namespace {

// Upper limit of every block-count spin box.
constexpr int kMostBlocks = 1000;

// A spin box gives its number, a line edit its text; a null or other widget gives an empty string,
// as for faults without a value field.
QString ValueText(const QWidget* field) {
  if (const auto* spin = qobject_cast<const QSpinBox*>(field)) return QString::number(spin->value());
  if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
  return {};
}

}  // namespace

TfVirtualRadio::TfVirtualRadio(Maindb& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName("fVirtualRadio");
  setWindowTitle("Virtual Radio");
  // A replaceable member, so Browse need not open a real file dialog; an empty result changes
  // nothing.
  chooseFile = [this] {
    return QFileDialog::getOpenFileName(this, QString(), QString(), FilterText(&db_.Language, "DataFileFilter"));
  };

  lModel = new QLabel("Model Type: ", this);
  lModel->setObjectName("lModel");
  cbModel = new QComboBox(this);
  cbModel->setObjectName("cbModel");
  lBand = new QLabel("Frequency: ", this);
  lBand->setObjectName("lBand");
  cbBand = new QComboBox(this);
  cbBand->setObjectName("cbBand");

  gbMemory = new QGroupBox("Memory", this);
  gbMemory->setObjectName("gbMemory");
  rbNew = new QRadioButton("A new code plug with example channels", gbMemory);
  rbNew->setObjectName("rbNew");
  rbNew->setChecked(true);
  rbFile = new QRadioButton("The code plug of a data file:", gbMemory);
  rbFile->setObjectName("rbFile");
  eFile = new QLineEdit(gbMemory);
  eFile->setObjectName("eFile");
  btnBrowse = new QPushButton("...", gbMemory);
  btnBrowse->setObjectName("btnBrowse");
  auto* memory = new QGridLayout(gbMemory);
  memory->addWidget(rbNew, 0, 0, 1, 3);
  memory->addWidget(rbFile, 1, 0);
  memory->addWidget(eFile, 1, 1);
  memory->addWidget(btnBrowse, 1, 2);

  gbFaults = new QGroupBox("Faults", this);
  gbFaults->setObjectName("gbFaults");
  auto* faults = new QGridLayout(gbFaults);
  // Only offered faults get a row. Rows are numbered from faultRows_.size() before the push, so
  // they stay consecutive when faults are skipped.
  for (const RadioFaultDef& fault : RadioFaultTable()) {
    if (!fault.offered) continue;
    auto* check = new QCheckBox(QString::fromLatin1(fault.caption), gbFaults);
    check->setObjectName(QString::fromLatin1(fault.control));
    QWidget* value = nullptr;
    // Block counts get a spin box from 0 to kMostBlocks starting at the fault's default; model
    // codes a line edit of 4 characters, addresses 5; any other fault has a check box alone.
    if (fault.value == FaultValue::Blocks) {
      auto* spin = new QSpinBox(gbFaults);
      spin->setRange(0, kMostBlocks);
      spin->setValue(QString::fromLatin1(fault.defaultValue).toInt());
      value = spin;
    } else if (fault.value == FaultValue::ModelCode || fault.value == FaultValue::Address) {
      auto* edit = new QLineEdit(QString::fromLatin1(fault.defaultValue), gbFaults);
      edit->setMaxLength(fault.value == FaultValue::ModelCode ? 4 : 5);
      value = edit;
    }
    const int row = static_cast<int>(faultRows_.size());
    faults->addWidget(check, row, 0);
    if (value != nullptr) {
      value->setObjectName(QString::fromLatin1(fault.control) + "Value");
      value->setMaximumWidth(80);
      faults->addWidget(value, row, 1);
      // The value field follows its check box and starts disabled, like the unchecked box.
      connect(check, &QCheckBox::toggled, value, &QWidget::setEnabled);
      value->setEnabled(false);
    }
    // The row keeps a pointer to its table entry, whose apply turns the value into the fault on
    // Ok.
    faultRows_.push_back({&fault, check, value});
  }

  lRadios = new QLabel("Radios, one after another on the cable:", this);
  lRadios->setObjectName("lRadios");
  eRadios = new QSpinBox(this);
  eRadios->setObjectName("eRadios");
  eRadios->setRange(1, 999);
  eRadios->setValue(1);
  cbPace = new QCheckBox("As slow as a real radio (9600 baud)", this);
  cbPace->setObjectName("cbPace");
  cbPace->setChecked(true);

  btnOk = new QPushButton("&Ok", this);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnCancel = new QPushButton("&Cancel", this);
  btnCancel->setObjectName("btnCancel");

  auto* top = new QGridLayout;
  top->addWidget(lModel, 0, 0);
  top->addWidget(cbModel, 0, 1);
  top->addWidget(lBand, 1, 0);
  top->addWidget(cbBand, 1, 1);
  top->addWidget(lRadios, 2, 0);
  top->addWidget(eRadios, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(gbMemory);
  layout->addWidget(gbFaults);
  layout->addWidget(cbPace);
  layout->addLayout(buttons);

  if (db_.All.LanguageIndex > 0) LocaliseWindow(this, db_.All, false);

  // Filled after localising, with the settings' model and band selected.
  FillModelBoxes(cbModel, cbBand, db_.MacList, db_.All.ModelName, db_.All.BandText);
  UpdateEnabled();

  // activated fires only on a user's choice, so code that sets the model calls cbModelChange
  // itself.
  connect(cbModel, &QComboBox::activated, this, [this] { cbModelChange(); });
  connect(rbFile, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
  connect(eRadios, &QSpinBox::valueChanged, this, [this] { UpdateEnabled(); });
  connect(btnBrowse, &QPushButton::clicked, this, [this] {
    const QString path = chooseFile ? chooseFile() : QString();
    if (path.isEmpty()) return;
    eFile->setText(path);
    rbFile->setChecked(true);
  });
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfVirtualRadio::Pace() const { return cbPace->isChecked(); }

// Faults are keyed by their check box's object name; a checked fault without a value field maps to
// an empty string.
VirtualRadioChoice TfVirtualRadio::Choice() const {
  VirtualRadioChoice choice{cbModel->currentText(), cbBand->currentText(), rbFile->isChecked(), eFile->text(), {},
                            cbPace->isChecked()};
  for (const FaultControls& row : faultRows_)
    if (row.check->isChecked()) choice.faults.insert(row.check->objectName(), ValueText(row.value));
  return choice;
}

void TfVirtualRadio::ShowChoice(const VirtualRadioChoice& choice) {
  // An unknown model or band leaves its box as it was. The band list is refilled for a found model
  // before the band is looked up in it.
  if (const int model = cbModel->findText(choice.model); model >= 0) {
    cbModel->setCurrentIndex(model);
    cbModelChange();
  }
  if (const int band = cbBand->findText(choice.band); band >= 0) cbBand->setCurrentIndex(band);
  eFile->setText(choice.file);
  (choice.fromFile ? rbFile : rbNew)->setChecked(true);
  // A fault is checked exactly when its name is in the map; its value field is set only when both
  // exist, according to the field's type.
  for (const FaultControls& row : faultRows_) {
    const auto fault = choice.faults.constFind(row.check->objectName());
    row.check->setChecked(fault != choice.faults.constEnd());
    if (fault == choice.faults.constEnd() || row.value == nullptr) continue;
    if (auto* spin = qobject_cast<QSpinBox*>(row.value)) spin->setValue(fault->toInt());
    if (auto* edit = qobject_cast<QLineEdit*>(row.value)) edit->setText(*fault);
  }
  cbPace->setChecked(choice.pace);
  // Called last, so a choice from a file while more than one radio is set still ends on a new code
  // plug; eRadios is not part of the choice.
  UpdateEnabled();
}

VirtualFleet TfVirtualRadio::Radios() const {
  // memories_ holds more than one memory only after an Ok with several radios; otherwise the
  // single memory_ is used.
  if (memories_.size() > 1) return VirtualFleet(memories_, faults_, 0);
  return VirtualFleet(memory_, faults_);
}

void TfVirtualRadio::cbModelChange() { FillBandBox(cbBand, db_.MacList, cbModel); }

// A data file brings its own model and band; a fleet is made of new code plugs.
void TfVirtualRadio::UpdateEnabled() {
  // Checking rbNew unchecks rbFile, its sibling in the group box, which sends toggled back here
  // once more; the file choice is offered only for a single radio.
  if (eRadios->value() > 1) rbNew->setChecked(true);
  rbFile->setEnabled(eRadios->value() == 1);
  const bool file = rbFile->isChecked();
  cbModel->setEnabled(!file);
  cbBand->setEnabled(!file);
}

void TfVirtualRadio::btnOkClick() {
  // An unknown model returns without a message and leaves the dialog open.
  const TMacType* model = db_.MacList.FindByName(cbModel->currentText().toStdString());
  if (model == nullptr) return;
  RadioFaults faults;
  // The fault set starts from the chosen model's code; each checked fault then applies its value
  // text, and the first one refused is reported by its caption and stops the Ok.
  faults.modelCode = model->Code;
  for (const FaultControls& row : faultRows_) {
    if (!row.check->isChecked()) continue;
    if (!row.fault->apply(faults, ValueText(row.value).toStdString())) {
      InformFailure(db_.Language, Status::Fail("FaultValue", row.check->text().toStdString()), this);
      return;
    }
  }
  // memories_ is emptied only once the faults are accepted; a single radio leaves it empty so
  // Radios uses memory_.
  memories_.clear();
  if (eRadios->value() > 1) {
    const VirtualFleetSetup fleet{eRadios->value(), cbBand->currentText().toStdString()};
    // Radio k of n gets FleetRadioMemory for k from 1, so 3 radios give memories 1 to 3; memory_
    // also holds the first.
    for (int k = 1; k <= fleet.radios; ++k) memories_.push_back(FleetRadioMemory(db_.MacList, db_.FrqList, fleet, k));
    memory_ = memories_.front();
  } else if (rbFile->isChecked()) {
    // A failed load is shown and the dialog stays open, keeping the previous faults_.
    const Status loaded = LoadRadioMemory(eFile->text().toStdString(), memory_);
    if (!loaded) {
      InformFailure(db_.Language, loaded, this);
      return;
    }
  } else {
    memory_ = NewRadioMemory(db_.MacList, db_.FrqList, *model, cbBand->currentText().toStdString(), true);
  }
  // faults_ is set only once a memory has been made.
  faults_ = faults;
  accept();
}

}  // namespace kx7q
