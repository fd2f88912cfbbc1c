#pragma once
// The pair of drop-downs that chooses a model and one of its bands (the
// model dialog, the virtual radio dialog). Names and bands are the radio's
// own: no language file renames them.

#include <string>

#include "core/Registry.h"

class QComboBox;

namespace kx7q {

// Selects the entry with the text, or the first entry when none has it.
void SelectText(QComboBox* box, const std::string& text);

// Fills the models and the bands of the selected one, selecting model and band.
void FillModelBoxes(QComboBox* models, QComboBox* bands, const TMacList& registry, const std::string& model,
                    const std::string& band);

// The bands of the model now selected, its default band selected.
void FillBandBox(QComboBox* bands, const TMacList& registry, const QComboBox* models);

}  // namespace kx7q
