/*
 * Builds the model-and-band dialog: one box lists the registry's model names, the other the bands
 * of the model shown, both preselected from the code plug's ModelName and BandText. Picking a
 * model refills the band box and selects that model's default band; OK sets Accepted before
 * closing, while Cancel leaves it false.
 */
#include "core/qt/TfModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "widgets/qt/Localise.h"

namespace kx7q {
namespace {

// Selects the entry with the text, or the first entry when none has it.
void SelectText(QComboBox* box, const std::string& text) {
  const int index = box->findText(DecodeText(text));
  // findText gives -1 for a missing text, so the first entry is taken instead; an empty box gets
  // -1, meaning nothing is selected.
  box->setCurrentIndex(index >= 0 ? index : (box->count() > 0 ? 0 : -1));
}

}  // namespace

TfModel::TfModel(Maindb& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName("fModel");
  setWindowTitle("Model Information");
  Label1 = new QLabel("Model Type: ", this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel("Frequency: ", this);
  Label2->setObjectName("Label2");
  cbCopmut = new QComboBox(this);
  cbCopmut->setObjectName("cbCopmut");
  cbPd = new QComboBox(this);
  cbPd->setObjectName("cbPd");
  // Model names and bands are the radio's own; no language file renames them.
  SetItemMode(cbCopmut, ItemMode::None);
  SetItemMode(cbPd, ItemMode::None);
  btnOk = new QPushButton("&Ok", this);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnCancel = new QPushButton("&Cancel", this);
  btnCancel->setObjectName("btnCancel");

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(cbCopmut, 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(cbPd, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  grid->addLayout(buttons, 2, 0, 1, 2);
  cbCopmut->setMinimumWidth(180);

  // Index 0 keeps the texts set above.
  if (db_.All.LanguageIndex > 0) LocaliseWindow(this, db_.All, false);

  std::vector<std::string> names;
  db_.MacList.FillNames(names);
  for (const auto& name : names) cbCopmut->addItem(DecodeText(name));
  SelectText(cbCopmut, db_.All.ModelName);
  // The band box must be filled before the current band can be selected; a BandText the model
  // lacks ends on its first band, not its default.
  cbCopmutChange();
  SelectText(cbPd, db_.All.BandText);
  Accepted = false;

  // activated fires only on a user's choice, so the setCurrentIndex calls above do not refill the
  // bands again.
  connect(cbCopmut, &QComboBox::activated, this, [this] { cbCopmutChange(); });
  connect(btnOk, &QPushButton::clicked, this, [this] {
    Accepted = true;
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfModel::cbCopmutChange() {
  cbPd->clear();
  const TMacType* model = db_.MacList.FindByName(cbCopmut->currentText().toStdString());
  // An unknown name, such as the text of an empty box, leaves the band list empty.
  if (model == nullptr) return;
  for (const auto& band : model->Bands) cbPd->addItem(DecodeText(band));
  SelectText(cbPd, model->DefaultBand);
}

}  // namespace kx7q
