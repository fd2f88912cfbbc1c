#pragma once
// The texts of history steps in the current language: "RX Frequency,
// channel 3", and the menu entries made of them ("&Undo RX Frequency,
// channel 3").

#include <string>
#include <string_view>
#include <vector>

#include "core/EditHistory.h"

namespace kx7q {

class IniFile;
class TLanguage;

// The pattern with %1, %2, ... replaced by the arguments (a missing one by
// nothing; "%%" stays "%%").
std::string FillArguments(std::string_view pattern, const std::vector<std::string>& args);

// The step's text: its message with the arguments filled in, each argument
// that names a caption taken from the language file (or as recorded when the
// file does not have it).
std::string StepText(const StepLabel& label, const TLanguage& texts, const IniFile& languageFile);

// The menu entry that undoes (message "UndoStep") or redoes ("RedoStep") a step.
std::string StepMenuText(std::string_view message, const StepLabel& label, const TLanguage& texts,
                         const IniFile& languageFile);

}  // namespace kx7q
