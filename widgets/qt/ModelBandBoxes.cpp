/*
 * Fills a model drop-down and a band drop-down from the registry: models first, then the bands of
 * whichever model ends up selected. Both get ItemMode::None so localising never renames them.
 */
#include "widgets/qt/ModelBandBoxes.h"

#include <QComboBox>
#include <vector>

#include "widgets/qt/Localise.h"

namespace kx7q {

void SelectText(QComboBox* box, const std::string& text) {
  const int index = box->findText(DecodeText(text));
  // A missing text selects entry 0; an empty box gets -1.
  box->setCurrentIndex(index >= 0 ? index : (box->count() > 0 ? 0 : -1));
}

void FillModelBoxes(QComboBox* models, QComboBox* bands, const TMacList& registry, const std::string& model,
                    const std::string& band) {
  SetItemMode(models, ItemMode::None);
  SetItemMode(bands, ItemMode::None);
  std::vector<std::string> names;
  registry.FillNames(names);
  for (const auto& name : names) models->addItem(DecodeText(name));
  SelectText(models, model);
  // Bands are filled for the selected model and its default band chosen, then the requested band
  // replaces it if present.
  FillBandBox(bands, registry, models);
  SelectText(bands, band);
}

void FillBandBox(QComboBox* bands, const TMacList& registry, const QComboBox* models) {
  bands->clear();
  // Looked up by the shown name; no match leaves the band box empty.
  const TMacType* model = registry.FindByName(models->currentText().toStdString());
  if (model == nullptr) return;
  for (const auto& band : model->Bands) bands->addItem(DecodeText(band));
  SelectText(bands, model->DefaultBand);
}

}  // namespace kx7q
